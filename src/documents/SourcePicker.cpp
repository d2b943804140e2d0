#include "documents/SourcePicker.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
const QString NotApproved = QStringLiteral("此单据还没有审核!");
const QString IsVoid = QStringLiteral("此单据已经被作废!");

// The target's route from the source kind, or null.
const SourceRoute *FindRoute(const DocumentKind &source, const DocumentKind &target)
{
    const KindDefinition *definition = FindKindDefinition(target.code);
    return definition ? definition->routeFrom(source.code) : nullptr;
}

// The texts and numbers a picked line takes over from the source line.
const QString LineValues[] = {
    QStringLiteral("spbh"), QStringLiteral("spmc"), QStringLiteral("sptxm"), QStringLiteral("spgg"),
    QStringLiteral("spdwmc"), QStringLiteral("spflbh"), QStringLiteral("spflmc"), QStringLiteral("sl"),
    QStringLiteral("dj"), QStringLiteral("je"), QStringLiteral("bz"),
};

QPushButton *Button(QWidget *parent, int number, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    b->setAutoDefault(false);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("color: blue;"));
    return b;
}

void SetupGrid(DBGridEh *grid, DataSet *ds)
{
    grid->setDataSource(ds);
    grid->setReadOnly(true);
    grid->setTitleColors(Qt::blue, QColor(166, 202, 240));
    grid->setMultiSortMarking(true);
}

bool HasLineFor(const DataSet &lines, const QString &spbh)
{
    const int field = lines.fieldIndex(QStringLiteral("spbh"));
    if (field < 0)
        return false;
    for (int row = 0; row < lines.recordCount(); ++row)
        if (lines.valueAt(row, field).toString().compare(spbh, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int SourcePickerCallerCode(const DocumentKind &source, const DocumentKind &target, bool editMode)
{
    const SourceRoute *r = FindRoute(source, target);
    return r ? r->callerCodes.of(editMode) : 0;
}

QString SourcePickerCallerList(const DocumentKind &source, const DocumentKind &target)
{
    const SourceRoute *r = FindRoute(source, target);
    const QString flag = r ? r->flag : QStringLiteral("sfone");
    return QStringLiteral("select * from %1 where %2='N' and sfzf='N' order by djbh desc limit 100")
        .arg(source.headerTable(), flag);
}

QString SourceLinkField(const DocumentKind &source, const DocumentKind &target)
{
    const SourceRoute *r = FindRoute(source, target);
    return r ? r->linkField : QString();
}

// ------------------------------------------------------------------ the window

SourceDocumentPicker::SourceDocumentPicker(const DocumentKind &source, QWidget *parent)
    : QDialog(parent), m_kind(source)
{
    setObjectName(source.formName(QStringLiteral("glselect")));
    setWindowTitle(source.listCaption());

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    SpeedButton3 = Button(panel, 3, QStringLiteral("最近&U"));
    SpeedButton1 = Button(panel, 1, QStringLiteral("全部&A"));
    SpeedButton55 = Button(panel, 55, QStringLiteral("选中&S"));
    SpeedButton2 = Button(panel, 2, QStringLiteral("选中全部&C"));
    SpeedButton6 = Button(panel, 6, source.approveCaption);
    SpeedButton5 = Button(panel, 5, QStringLiteral("查询&F"));
    SpeedButton13 = Button(panel, 13, QStringLiteral("退出&Q"));
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    auto *bar = new QHBoxLayout(panel);
    bar->setContentsMargins(2, 2, 2, 2);
    for (QPushButton *b : {SpeedButton3, SpeedButton1, SpeedButton55, SpeedButton2, SpeedButton6, SpeedButton5,
                           SpeedButton13})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(CheckBox1);
    connect(SpeedButton3, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton1Click);
    connect(SpeedButton55, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton55Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton5Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &SourceDocumentPicker::SpeedButton13Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setWindowed(true); // 全部&A over years of documents stays out of memory
    ClientDataSet1 = new DataSet(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));

    QStringList headerFields;
    const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(source.headerTable())).record();
    for (int i = 0; i < rec.count(); ++i)
        headerFields << rec.fieldName(i);
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    SetupGrid(DBGridEh1, ADOQuery1);
    // The list's columns, but the operation date after the approval and void dates.
    QVector<DBGridColumn> headerColumns = DocumentHeaderColumns(source, headerFields);
    const auto indexOf = [&headerColumns](const char *field) {
        for (int i = 0; i < headerColumns.size(); ++i)
            if (headerColumns.at(i).fieldName == QLatin1String(field))
                return i;
        return -1;
    };
    const int czrq = indexOf("czrq"), zfrq = indexOf("zfrq");
    if (czrq >= 0 && zfrq > czrq)
        headerColumns.move(czrq, zfrq);
    DBGridEh1->setColumns(headerColumns);
    DBGridEh1->setFrozenCols(2);
    // Approved rows blue, void rows red (void wins).
    DBGridEh1->setRowFontColorRule([this](int row) {
        if (ADOQuery1->valueAt(row, QStringLiteral("sfzf")).toString() == Yes)
            return QColor(Qt::red);
        if (ADOQuery1->valueAt(row, QStringLiteral("sfsh")).toString() == Yes)
            return QColor(Qt::blue);
        return QColor();
    });
    DBGridEh2 = new DBGridEh(this);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    SetupGrid(DBGridEh2, ClientDataSet1);
    DBGridEh2->setColumns(DocumentLineColumns(source));
    DBGridEh2->setFrozenCols(2);
    DBGridEh2->setFixedHeight(213);
    connect(DBGridEh2, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            SpeedButton55Click();
    });

    // Lines follow the current header, also after an approval changed it.
    connect(ADOQuery1, &DataSet::reset, this, &SourceDocumentPicker::DataSource1DataChange);
    connect(ADOQuery1, &DataSet::currentChanged, this, &SourceDocumentPicker::DataSource1DataChange);
    connect(ADOQuery1, &DataSet::rowChanged, this, [this](int row) {
        if (row == ADOQuery1->recNo())
            DataSource1DataChange();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(DBGridEh1, 1);
    layout->addWidget(DBGridEh2);
}

SourceDocumentPicker::~SourceDocumentPicker() = default;

const SourceRoute *SourceDocumentPicker::route() const
{
    return m_target.kind ? FindRoute(m_kind, *m_target.kind) : nullptr;
}

QString SourceDocumentPicker::iniSection() const
{
    return m_iniSection;
}

bool SourceDocumentPicker::Prepare(const SourcePickTarget &target)
{
    m_target = target;
    GoodsPickerContext.OtherCallerCode =
        target.kind ? SourcePickerCallerCode(m_kind, *target.kind, target.editMode) : 0;
    if (const SourceRoute *r = route())
        m_iniSection = r->iniSection;
    if (!target.kind)
        return false;
    ADOQuery1->close();
    ADOQuery1->setSql(SourcePickerCallerList(m_kind, *target.kind));
    ADOQuery1->setParams({});
    return ADOQuery1->open();
}

void SourceDocumentPicker::Open(const SourcePickTarget &target)
{
    if (Prepare(target))
        exec();
}

void SourceDocumentPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void SourceDocumentPicker::FormShow()
{
    SpeedButton6->setEnabled(RightsAllow(m_kind.listRight(QStringLiteral("k5"))));
    if (!iniSection().isEmpty())
        CheckBox1->setChecked(ReadContinuousSelection(iniSection()));
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(qMax(200, area.width() - 100), qMax(200, area.height() - 100));
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

void SourceDocumentPicker::done(int result)
{
    if (!iniSection().isEmpty())
        WriteContinuousSelection(iniSection(), CheckBox1->isChecked()); // a failure does not keep it open
    QDialog::done(result);
}

// ------------------------------------------------------------------ lists

bool SourceDocumentPicker::setList(const QString &sql)
{
    ADOQuery1->close();
    ADOQuery1->setSql(sql);
    ADOQuery1->setParams({});
    QString error;
    if (!ADOQuery1->open(&error)) {
        Msg::Failure(error, Msg::ReadFailed);
        return false;
    }
    return true;
}

void SourceDocumentPicker::SpeedButton3Click()
{
    setList(QStringLiteral("select * from %1 order by kdrq desc, djbh desc limit 100").arg(m_kind.headerTable()));
}

void SourceDocumentPicker::SpeedButton1Click()
{
    setList(QStringLiteral("select * from %1 order by djbh desc").arg(m_kind.headerTable()));
}

void SourceDocumentPicker::SpeedButton5Click()
{
    DocumentSearchDialog dialog(m_kind.formName(QStringLiteral("glselectfind")), DocumentSearchCriteria(m_kind),
                                ADOQuery1, QStringLiteral("select * from ") + m_kind.headerTable(), this);
    dialog.exec();
}

void SourceDocumentPicker::SpeedButton13Click()
{
    close();
}

void SourceDocumentPicker::DataSource1DataChange()
{
    const QString djbh = ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh"))
                                                                         : QString();
    ClientDataSet1->close();
    ClientDataSet1->setSql(QStringLiteral("select * from %1 where djbh=? order by id").arg(m_kind.lineTable()));
    ClientDataSet1->setParams({djbh});
    if (!ClientDataSet1->open())
        Msg::Info(m_kind.linesLoadError());
}

// ------------------------------------------------------------------ approval

void SourceDocumentPicker::SpeedButton6Click()
{
    if (!RightsAllow(m_kind.listRight(QStringLiteral("k5"))))
        return;
    ApproveDocument(m_kind, ADOQuery1);
}

// ------------------------------------------------------------------ picking

bool SourceDocumentPicker::pickAllowed() const
{
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty() || ADOQuery1->recNo() < 0) {
        Msg::Info(PickerMsg::NothingChosen);
        return false;
    }
    if (ADOQuery1->text(QStringLiteral("sfsh")) == No) {
        Msg::Info(NotApproved);
        return false;
    }
    if (ADOQuery1->text(QStringLiteral("sfzf")) == Yes) {
        Msg::Info(IsVoid);
        return false;
    }
    if (!ClientDataSet1->isOpen() || ClientDataSet1->isEmpty()) {
        Msg::Info(PickerMsg::NothingChosen);
        return false;
    }
    return true;
}

bool SourceDocumentPicker::partnerAllowed() const
{
    const SourceRoute *r = route();
    if (!r || !r->samePartner || !m_target.partnerCode || m_target.partnerEmpty())
        return true;
    const QString source = ADOQuery1->text(QStringLiteral("wldwbh"));
    if (source.compare(m_target.partnerCode(), Qt::CaseInsensitive) == 0)
        return true;
    const QString partner = m_target.kind->partnerCodeTitle().chopped(2); // "供应商编号" -> "供应商"
    Msg::Info(QStringLiteral("此单据的") + partner + QStringLiteral("与") + m_target.kind->name + QStringLiteral("单的")
              + partner + QStringLiteral("不一致,不能选中!"));
    return false;
}

bool SourceDocumentPicker::targetServed() const
{
    return m_target.valid() && SourcePickerCallerCode(m_kind, *m_target.kind, m_target.editMode) != 0;
}

// A line the user is still editing in the dialog is posted by its own rules
// before the lines are compared and appended to.
bool SourceDocumentPicker::postPendingLine() const
{
    DataSet &lines = *m_target.lines;
    if (lines.state() != DataSet::State::Insert && lines.state() != DataSet::State::Edit)
        return true;
    QString error;
    if (lines.post(&error))
        return true;
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}

QVariantMap SourceDocumentPicker::headerRow() const
{
    QVariantMap row;
    for (const QString &field : ADOQuery1->fieldNames())
        row.insert(field, ADOQuery1->value(field));
    return row;
}

bool SourceDocumentPicker::appendLine(int row) const
{
    DataSet &lines = *m_target.lines;
    const QString ownLink = SourceLinkField(m_kind, *m_target.kind);
    lines.append();
    const auto put = [&lines](const QString &field, const QVariant &value) {
        if (lines.hasField(field))
            lines.setValue(field, value);
    };
    for (const QString &field : LineValues)
        if (ClientDataSet1->hasField(field))
            put(field, ClientDataSet1->valueAt(row, field));
    // The links the source line carries travel on; the link to this kind
    // names the source itself.
    for (const QString &link : m_target.kind->sourceLinks) {
        if (link == ownLink)
            put(link, ADOQuery1->value(QStringLiteral("djbh")));
        else if (ClientDataSet1->hasField(link))
            put(link, ClientDataSet1->valueAt(row, link));
    }
    QString error;
    if (lines.post(&error))
        return true;
    lines.cancel();
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}

void SourceDocumentPicker::SpeedButton55Click()
{
    if (!pickAllowed() || !targetServed() || !partnerAllowed() || !postPendingLine())
        return;
    if (m_target.partnerEmpty())
        m_target.copyHeader(headerRow());
    const int row = ClientDataSet1->recNo() < 0 ? 0 : ClientDataSet1->recNo();
    const QString spbh = ClientDataSet1->valueAt(row, QStringLiteral("spbh")).toString();
    if (HasLineFor(*m_target.lines, spbh) && !Msg::Ask(m_target.kind->duplicateGoodsQuestion()))
        return;
    if (!appendLine(row))
        return;
    if (!CheckBox1->isChecked())
        close();
}

void SourceDocumentPicker::SpeedButton2Click()
{
    if (!pickAllowed() || !targetServed() || !partnerAllowed() || !postPendingLine())
        return;
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row) {
        if (m_target.partnerEmpty())
            m_target.copyHeader(headerRow());
        if (!appendLine(row))
            return;
    }
    if (!CheckBox1->isChecked())
        close();
}
