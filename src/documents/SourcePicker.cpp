/*
 * Implements the picker that copies an earlier source document into the entry or edit dialog of a
 * follow-on document. Free functions look up the target kind's route from the source kind to give
 * the caller code, the starting list query and the link field. The window lists headers in
 * ADOQuery1 and reloads ClientDataSet1 with the current header's lines whenever the current row
 * changes. Prepare must run before any pick: it stores the SourcePickTarget whose dataset and
 * callbacks every pick writes through. A pick runs its refusals in a fixed order, may copy the
 * source header, then appends lines one by one into the target's dataset.
 */
#include "documents/SourcePicker.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "pickers_stock/PickedGoods.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentListParts.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"

namespace {

// The target's route from the source kind, or null.
const SourceRoute *FindRoute(const DocumentKind &source, const DocumentKind &target)
{
    // Routes are declared on the follow-on kind and keyed by the source code. An unknown target
    // code gives null.
    const KindDefinition *definition = FindKindDefinition(target.code);
    return definition ? definition->routeFrom(source.code) : nullptr;
}

// The texts and numbers a picked line takes over from the source line.
const QString LineValues[] = {
    QStringLiteral("spbh"), QStringLiteral("spmc"), QStringLiteral("sptxm"), QStringLiteral("spgg"),
    QStringLiteral("spdwmc"), QStringLiteral("spflbh"), QStringLiteral("spflmc"), QStringLiteral("sl"),
    QStringLiteral("dj"), QStringLiteral("je"), QStringLiteral("bz"),
};

bool HasLineFor(const DataSet &lines, const QString &spbh)
{
    // A target dataset without an spbh column never reports a duplicate, so the duplicate question
    // is not asked for it.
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
    // of() picks the edit or the new-document code from the route. The result is 0 without a
    // route, which targetServed treats as not served.
    return r ? r->callerCodes.of(editMode) : 0;
}

QString SourcePickerCallerList(const DocumentKind &source, const DocumentKind &target)
{
    const SourceRoute *r = FindRoute(source, target);
    // Without a route the flag column falls back to sfone. Example: cgzh headers listed for a cghh
    // target use the route's flag sftwo, giving rows where sftwo='N' and sfzf='N', newest number
    // first, at most 100.
    const QString flag = r ? r->flag : QStringLiteral("sfone");
    return QStringLiteral("select * from %1 where %2='N' and sfzf='N' order by djbh desc limit 100")
        .arg(source.headerTable(), flag);
}

QString SourceLinkField(const DocumentKind &source, const DocumentKind &target)
{
    const SourceRoute *r = FindRoute(source, target);
    // An empty link field matches none of the target's links, so appendLine then copies every link
    // from the source line.
    return r ? r->linkField : QString();
}

// ------------------------------------------------------------------ the window

SourceDocumentPicker::SourceDocumentPicker(const DocumentKind &source, QWidget *parent)
    : DocumentListPicker(source, source.formName(QStringLiteral("glselect")), source.listCaption(),
                         source.approveCaption, parent),
      m_kind(source)
{
    ClientDataSet1 = new DataSet(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));

    QStringList headerFields;
    // The condition 1=2 returns no rows, and only the header table's field names are read from the
    // record.
    const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(source.headerTable())).record();
    for (int i = 0; i < rec.count(); ++i)
        headerFields << rec.fieldName(i);
    // The list's columns, but the operation date after the approval and void dates.
    QVector<DBGridColumn> headerColumns = DocumentHeaderColumns(source, headerFields);
    const auto indexOf = [&headerColumns](const char *field) {
        for (int i = 0; i < headerColumns.size(); ++i)
            if (headerColumns.at(i).fieldName == QLatin1String(field))
                return i;
        return -1;
    };
    const int czrq = indexOf("czrq"), zfrq = indexOf("zfrq");
    // Example: with czrq at index 3 and zfrq at index 8, move puts czrq at 8 and the columns
    // between shift left, so czrq follows zfrq. If either column is missing, or czrq already comes
    // later, the order is kept.
    if (czrq >= 0 && zfrq > czrq)
        headerColumns.move(czrq, zfrq);
    setListColumns(headerColumns);
    DBGridEh2 = new DBGridEh(this);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    SetupListGrid(DBGridEh2, ClientDataSet1);
    DBGridEh2->setColumns(DocumentLineColumns(source));
    DBGridEh2->setFrozenCols(2);
    DBGridEh2->setFixedHeight(213);
    // A double-click on a line picks the current line. A negative row is ignored.
    connect(DBGridEh2, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            SpeedButton55Click();
    });

    // Lines follow the current header, also after an approval changed it.
    connect(ADOQuery1, &DataSet::reset, this, &SourceDocumentPicker::DataSource1DataChange);
    connect(ADOQuery1, &DataSet::currentChanged, this, &SourceDocumentPicker::DataSource1DataChange);
    // An edit to a row other than the current one does not reload the lines.
    connect(ADOQuery1, &DataSet::rowChanged, this, [this](int row) {
        if (row == ADOQuery1->recNo())
            DataSource1DataChange();
    });

    frameLayout()->addWidget(DBGridEh2);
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
    // The caller code is recomputed on every opening. The ini section is taken from the route only
    // when one exists.
    m_callerCode = target.kind ? SourcePickerCallerCode(m_kind, *target.kind, target.editMode) : 0;
    if (const SourceRoute *r = route())
        m_iniSection = r->iniSection;
    // Without a target kind nothing is listed, and Open then does not show the window.
    if (!target.kind)
        return false;
    ADOQuery1->close();
    ADOQuery1->setSql(SourcePickerCallerList(m_kind, *target.kind));
    // The list query takes no parameters, so any left from an earlier search are cleared.
    ADOQuery1->setParams({});
    return ADOQuery1->open();
}

void SourceDocumentPicker::Open(const SourcePickTarget &target)
{
    if (Prepare(target))
        exec();
}

// ------------------------------------------------------------------ lists

void SourceDocumentPicker::SpeedButton3Click()
{
    // Drops the follow-on and void conditions and lists the newest 100 by opening date, with ties
    // ordered by number.
    setList(QStringLiteral("select * from %1 order by kdrq desc, djbh desc limit 100").arg(m_kind.headerTable()));
}

void SourceDocumentPicker::SpeedButton1Click()
{
    setList(QStringLiteral("select * from %1 order by djbh desc").arg(m_kind.headerTable()));
}

void SourceDocumentPicker::SpeedButton5Click()
{
    const QString select = QStringLiteral("select * from ") + m_kind.headerTable();
    // The search dialog supplies a where clause, its parameters and an order clause, which are
    // appended to a plain select of the header table. The flag condition is dropped here too.
    DocumentSearchDialog dialog(
        m_kind.formName(QStringLiteral("glselectfind")), DocumentSearchCriteria(m_kind),
        [this, select](const QString &where, const QVariantList &params, const QString &order) {
            return showFound(select + where + order, params);
        },
        this);
    dialog.exec();
}

void SourceDocumentPicker::DataSource1DataChange()
{
    // With no open list or no current row, the lines query is bound to an empty number.
    const QString djbh = ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh"))
                                                                         : QString();
    ClientDataSet1->close();
    ClientDataSet1->setSql(QStringLiteral("select * from %1 where djbh=? order by id").arg(m_kind.lineTable()));
    ClientDataSet1->setParams({djbh});
    if (!ClientDataSet1->open())
        Msg::Info(m_kind.linesLoadError());
}

// ------------------------------------------------------------------ picking

bool SourceDocumentPicker::pickAllowed() const
{
    // The frame's header checks come first; after them, a source with no loaded lines is refused.
    if (!currentHeaderPickable())
        return false;
    if (!ClientDataSet1->isOpen() || ClientDataSet1->isEmpty()) {
        Msg::Info(PickerMsg::NothingChosen);
        return false;
    }
    return true;
}

bool SourceDocumentPicker::partnerAllowed() const
{
    const SourceRoute *r = route();
    // A route that does not keep to the partner passes, and so does a dialog without a partner
    // box. A dialog whose partner is still empty also passes, because the pick will copy the
    // source's partner into it.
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
    // Checked on every pick against the stored target, since the caller code depends on its kind
    // and edit mode.
    return m_target.valid() && SourcePickerCallerCode(m_kind, *m_target.kind, m_target.editMode) != 0;
}

QVariantMap SourceDocumentPicker::headerRow() const
{
    QVariantMap row;
    // Every column of the current header row, by name, which is the form copyHeader expects.
    for (const QString &field : ADOQuery1->fieldNames())
        row.insert(field, ADOQuery1->value(field));
    return row;
}

bool SourceDocumentPicker::appendLine(int row) const
{
    // Callers run targetServed first, so the target's lines and kind are set.
    DataSet &lines = *m_target.lines;
    const QString ownLink = SourceLinkField(m_kind, *m_target.kind);
    lines.append();
    const auto put = [&lines](const QString &field, const QVariant &value) {
        if (lines.hasField(field))
            lines.setValue(field, value);
    };
    // Values are copied only where both datasets have the column, so a target with fewer columns
    // still takes the line.
    for (const QString &field : LineValues)
        if (ClientDataSet1->hasField(field))
            put(field, ClientDataSet1->valueAt(row, field));
    // The links the source line carries travel on; the link to this kind
    // names the source itself.
    for (const QString &link : m_target.kind->sourceLinks) {
        // Example: a purchase order picked into a receipt whose link to orders is dddh writes the
        // order's djbh into dddh. Other links the order line carries, such as sqdh, are copied
        // from the line.
        if (link == ownLink)
            put(link, ADOQuery1->value(QStringLiteral("djbh")));
        else if (ClientDataSet1->hasField(link))
            put(link, ClientDataSet1->valueAt(row, link));
    }
    QString error;
    if (lines.post(&error))
        return true;
    // A refused post cancels the half-made row, so the target keeps only posted lines. A message
    // is shown only when the post returned an error text.
    lines.cancel();
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}

void SourceDocumentPicker::SpeedButton55Click()
{
    // All refusals come before anything is changed. A line still being edited in the target is
    // posted first, and if that fails nothing is picked.
    if (!pickAllowed() || !targetServed() || !partnerAllowed() || !PostPendingLine(*m_target.lines))
        return;
    // The header is copied only while the target's partner box is empty, so once a partner is set,
    // later picks leave the header alone.
    if (m_target.partnerEmpty())
        m_target.copyHeader(headerRow());
    // With no current line, the first line is picked.
    const int row = ClientDataSet1->recNo() < 0 ? 0 : ClientDataSet1->recNo();
    const QString spbh = ClientDataSet1->valueAt(row, QStringLiteral("spbh")).toString();
    // Answering No to the duplicate question appends nothing.
    if (HasLineFor(*m_target.lines, spbh) && !Msg::Ask(m_target.kind->duplicateGoodsQuestion()))
        return;
    if (!appendLine(row))
        return;
    closeUnlessContinuous();
}

void SourceDocumentPicker::SpeedButton2Click()
{
    if (!pickAllowed() || !targetServed() || !partnerAllowed() || !PostPendingLine(*m_target.lines))
        return;
    // Lines are appended in id order, with no duplicate question. partnerEmpty is asked before
    // each row, so the header is copied again for as long as the partner box stays empty.
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row) {
        if (m_target.partnerEmpty())
            m_target.copyHeader(headerRow());
        // A refused post stops the run, and the lines appended before it stay in the target.
        if (!appendLine(row))
            return;
    }
    closeUnlessContinuous();
}
