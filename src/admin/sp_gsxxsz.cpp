/*
 * Builds the company list window over sp_gsxxb and its add, edit and search dialogs, all driven by
 * the Columns table. The order of that table fixes the boxes, the grid columns, the values() lists
 * and the search clauses. The list window owns ADOQuery1, and the dialogs reach it through m_host:
 * add appends and posts a row, edit changes the current row in place, and search reopens the list
 * through OpenList. Each list command except close checks its CompanyRights right twice: once when
 * its button is enabled on first show, and again in its slot. Rows are written back by rowid, so a
 * renamed company still lands on its own row.
 */
#include "admin/sp_gsxxsz.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/WindowRegistry.h"
#include "platform/dialogs/ColumnWidths.h"
#include "common/sp_public_unit.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "reference/FlatList.h"
#include "reference/DialogParts.h"
#include "reference/NameLookup.h"

namespace {

// Every list statement here selects it first. The edit dialog reads it so that the duplicate-name
// check skips the edited row itself.
const QString RowId = QStringLiteral("rowid");

// One entry per column: the sp_gsxxb field name, its UTF-8 label for the grid and the forms, and
// the grid width. Index 0 (gsmc) is the company name: it carries the grid's count footer, the name
// lookup and the duplicate check. Index 7 (bz) is the memo in the edit dialogs.
struct Column {
    const char *field;
    const char *label;
    int width;
};
// Column order of the boxes, the grid and the search.
const Column Columns[8] = {
    {"gsmc", "公司名称", 150}, {"frdb", "法人代表", 60},  {"lxdh", "联系电话", 100},
    {"gscz", "公司传真", 100}, {"gsdz", "公司地址", 150}, {"yzbm", "公司邮编", 100},
    {"gswz", "公司网址", 100}, {"bz", "备注", 100},
};

// Field name of column i. Every caller's loop keeps i within 0 to 7.
QString Field(int i)
{
    return QString::fromLatin1(Columns[i].field);
}

} // namespace

// ---------------------------------------------------------------- list

Tsp_gsxxsz_frm::Tsp_gsxxsz_frm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sp_gsxxsz_frm"));
    setWindowTitle(QStringLiteral("公司信息设置"));

    // Called before the connects below, which use the toolbar's buttons.
    QHBoxLayout *toolbar = newListToolbar(this);
    // The toolbar buttons never take the keyboard focus, so clicking one leaves the focus where it
    // was.
    for (QPushButton *b : listButtons())
        b->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_gsxxsz_frm::SpeedButton7Click);

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    // Rows are written back by rowid: the name itself may change.
    ADOQuery1->setUpdateTable(QStringLiteral("sp_gsxxb"), {RowId}, RowId);

    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    QVector<DBGridColumn> columns;
    for (const Column &c : Columns)
        columns << DBGridColumn{QString::fromLatin1(c.field), QString::fromUtf8(c.label), c.width};
    // The name column's footer shows the label "记录数" and the row count of the list.
    columns[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    DBGridEh1->setColumns(columns);
    DBGridEh1->setDataSource(ADOQuery1);
    // A double-click on a row opens the edit dialog only for a user with the edit right. A row
    // index below zero does nothing.
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && RightsAllow(CompanyRights::Edit))
            SpeedButton3Click();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(toolbar);
    layout->addWidget(DBGridEh1, 1);
    resize(800, 500);
}

Tsp_gsxxsz_frm::~Tsp_gsxxsz_frm() = default;

void Tsp_gsxxsz_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FirstChildShow decides, with m_shown, whether this show runs FormShow.
    if (FirstChildShow(this, event, &m_shown))
        FormShow();
}

void Tsp_gsxxsz_frm::FormShow()
{
    // Listing and searching share one right, so SpeedButton1 and SpeedButton5 are enabled
    // together.
    SpeedButton1->setEnabled(RightsAllow(CompanyRights::ListAndSearch));
    SpeedButton5->setEnabled(RightsAllow(CompanyRights::ListAndSearch));
    SpeedButton2->setEnabled(RightsAllow(CompanyRights::Add));
    SpeedButton3->setEnabled(RightsAllow(CompanyRights::Edit));
    SpeedButton4->setEnabled(RightsAllow(CompanyRights::Delete));
    // The first opening shows at most 100 companies by name. SpeedButton1 lists them all.
    OpenList(QStringLiteral("select rowid, * from sp_gsxxb order by gsmc limit 100"));
}

bool Tsp_gsxxsz_frm::OpenList(const QString &sql, const QVariantList &params)
{
    return ReopenHostShown(ADOQuery1, sql, params);
}

void Tsp_gsxxsz_frm::SpeedButton1Click()
{
    if (RightsAllow(CompanyRights::ListAndSearch))
        OpenList(QStringLiteral("select rowid, * from sp_gsxxb order by gsmc"));
}

void Tsp_gsxxsz_frm::SpeedButton2Click()
{
    if (!RightsAllow(CompanyRights::Add))
        return;
    // The dialog is modal and writes into ADOQuery1 itself, so nothing is read back from it here.
    Tsp_gsxxszadd_frm dialog(this);
    dialog.exec();
}

void Tsp_gsxxsz_frm::SpeedButton3Click()
{
    if (!RightsAllow(CompanyRights::Edit))
        return;
    // The edit dialog copies the current row when it shows, so an empty list is refused before it
    // opens.
    if (ADOQuery1->isEmpty()) {
        Msg::Info(QStringLiteral("没有要修改的数据!"));
        return;
    }
    Tsp_gsxxszupdate_frm dialog(this);
    dialog.exec();
}

void Tsp_gsxxsz_frm::SpeedButton4Click()
{
    if (!RightsAllow(CompanyRights::Delete))
        return;
    DeleteCurrentRow(ADOQuery1);
}

void Tsp_gsxxsz_frm::SpeedButton5Click()
{
    if (!RightsAllow(CompanyRights::ListAndSearch))
        return;
    // exec() returns only when the dialog closes. Each search in between reopens the list behind
    // it.
    Tsp_gsxxszfind_frm dialog(this);
    dialog.exec();
}

void Tsp_gsxxsz_frm::SpeedButton7Click()
{
    close();
}

// ---------------------------------------------------------------- add and edit

CompanyEditDialog::CompanyEditDialog(const QString &formName, const QString &caption, Tsp_gsxxsz_frm *host)
    : QDialog(host), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);
    auto *form = new QFormLayout;
    // Pointers to the members, so the loop can create each box and store it in Columns order. The
    // seven one-line boxes are columns 0 to 6, and Memo1 is column 7.
    QLineEdit **lines[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int i = 0; i < 7; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        LimitToColumn(e, QStringLiteral("sp_gsxxb"), Field(i));
        // eventFilter sees this box's keys: Enter saves and Esc closes.
        e->installEventFilter(this);
        *lines[i] = e;
        form->addRow(QString::fromUtf8(Columns[i].label), e);
    }
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab leaves the memo instead of typing a tab. Enter still breaks a line there, because
    // eventFilter passes Memo1's Enter on.
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(this);
    LimitToColumn(Memo1, QStringLiteral("sp_gsxxb"), Field(7));
    form->addRow(QString::fromUtf8(Columns[7].label), Memo1);

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    // The lambda drops the bool result and reaches the add or the edit dialog's override.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, 360);

    DBGridEh1 = new NameLookup(Edit1, QStringLiteral("sp_gsxxb"), QStringLiteral("gsmc"));
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
}

QStringList CompanyEditDialog::values() const
{
    // The same order as Columns: indices 0 to 6 are Edit1 to Edit7, and 7 is the memo.
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(),
            Edit5->text(), Edit6->text(), Edit7->text(), Memo1->toPlainText()};
}

void CompanyEditDialog::setValues(const QStringList &values)
{
    QLineEdit *lines[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    // values.value(i) gives an empty string past the end of the list, so setValues({}) clears
    // every box and the memo.
    for (int i = 0; i < 7; ++i)
        lines[i]->setText(values.value(i));
    Memo1->setPlainText(values.value(7));
}

bool CompanyEditDialog::nameAcceptable(const QString &name, qint64 exceptRowId)
{
    if (name.isEmpty()) {
        Msg::Info(QStringLiteral("公司名称不能为空!"));
        Edit1->setFocus();
        return false;
    }
    bool ok = false;
    QString error;
    // rowid<>? leaves the edited row out of the count. The add dialog passes 0, so that no stored
    // row is excluded.
    const int taken = Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb where gsmc=? and rowid<>?"),
                                 {name, exceptRowId}, &ok, &error)
                          .toInt();
    // A failed query also counts as unacceptable: the save-failed message is shown and the focus
    // stays where it was.
    if (!ok) {
        Msg::Failure(error, Msg::SaveFailed);
        return false;
    }
    if (taken > 0) {
        Msg::Info(QStringLiteral("已经存在这个公司名称,请输入另外一个!"));
        Edit1->setFocus();
        return false;
    }
    return true;
}

bool CompanyEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in a one-line box saves (in the name box only while its
        // suggestions are hidden: the list takes Enter then).
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != Memo1) {
            SpeedButton1Click();
            return true;
        }
        // Esc closes the dialog from any box, the memo included.
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Tsp_gsxxszadd_frm::Tsp_gsxxszadd_frm(Tsp_gsxxsz_frm *host)
    : CompanyEditDialog(QStringLiteral("sp_gsxxszadd_frm"), QStringLiteral("添加公司信息"), host)
{
}

bool Tsp_gsxxszadd_frm::SpeedButton1Click()
{
    const QStringList v = values();
    if (!nameAcceptable(v.at(0), 0))
        return false;
    DataSet *list = m_host->ADOQuery1;
    // The values go into a new row appended to the host's list. If PostNewRow fails, the dialog
    // stays open with its entries.
    list->append();
    for (int i = 0; i < 8; ++i)
        list->setValue(Field(i), v.at(i));
    if (!PostNewRow(list))
        return false;
    // Yes clears every box for the next company and keeps the dialog open. No closes it. Either
    // way the row is already stored.
    if (Msg::Ask(QStringLiteral("还要添加数据吗?"))) {
        setValues({});
        Edit1->setFocus();
    } else {
        accept();
    }
    return true;
}

Tsp_gsxxszupdate_frm::Tsp_gsxxszupdate_frm(Tsp_gsxxsz_frm *host)
    : CompanyEditDialog(QStringLiteral("sp_gsxxszupdate_frm"), QStringLiteral("修改公司信息"), host)
{
}

void Tsp_gsxxszupdate_frm::showEvent(QShowEvent *event)
{
    // FormShow runs before the base show, so the boxes are filled before the dialog appears. It
    // runs again on every show event.
    FormShow();
    QDialog::showEvent(event);
}

void Tsp_gsxxszupdate_frm::FormShow()
{
    const DataSet *list = m_host->ADOQuery1;
    // The rowid taken here keeps this row out of the duplicate check. m_name is the name as it was
    // when the dialog opened.
    m_rowId = list->value(RowId).toLongLong();
    m_name = list->text(Field(0));
    QStringList v;
    for (int i = 0; i < 8; ++i)
        v << list->text(Field(i));
    setValues(v);
}

bool Tsp_gsxxszupdate_frm::SpeedButton1Click()
{
    const QStringList v = values();
    // The check is skipped for an unchanged name: editing only the phone of company "A" saves "A"
    // without a query. An empty name always reaches nameAcceptable and is refused there.
    if (v.at(0).isEmpty() || v.at(0) != m_name) {
        if (!nameAcceptable(v.at(0), m_rowId))
            return false;
    }
    DataSet *list = m_host->ADOQuery1;
    // The values are set only once edit() succeeds. FinishEdit gets the joint outcome of edit()
    // and post().
    bool ok = list->edit();
    if (ok) {
        for (int i = 0; i < 8; ++i)
            list->setValue(Field(i), v.at(i));
        ok = list->post();
    }
    return FinishEdit(this, list, ok);
}

// ---------------------------------------------------------------- search

Tsp_gsxxszfind_frm::Tsp_gsxxszfind_frm(Tsp_gsxxsz_frm *host) : QDialog(host), m_host(host)
{
    setObjectName(QStringLiteral("sp_gsxxszfind_frm"));
    setWindowTitle(QStringLiteral("查询公司信息"));
    auto *form = new QFormLayout;
    for (int i = 0; i < 8; ++i) {
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        LimitToColumn(Edit[i], QStringLiteral("sp_gsxxb"), Field(i));
        // The "%" after each label marks a contains-match for that box.
        form->addRow(QString::fromUtf8(Columns[i].label) + QLatin1Char('%'), Edit[i]);
    }
    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    SpeedButton1->setDefault(true); // Enter in a box searches
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_gsxxszfind_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

bool Tsp_gsxxszfind_frm::SpeedButton1Click()
{
    QStringList clauses;
    QVariantList params;
    // Empty boxes add no clause. For example, 公司名称 "abc" and 联系电话 "010" give "where gsmc like ?
    // and lxdh like ?" with "%abc%" and "%010%".
    for (int i = 0; i < 8; ++i) {
        const QString text = Edit[i]->text();
        if (text.isEmpty())
            continue;
        clauses << Field(i) + QStringLiteral(" like ?");
        params << QLatin1Char('%') + text + QLatin1Char('%');
    }
    QString sql = QStringLiteral("select rowid, * from sp_gsxxb ");
    // With every box empty, all companies are listed with no row limit.
    if (!clauses.isEmpty())
        sql += QStringLiteral(" where ") + clauses.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by gsmc");
    // The dialog stays open whatever OpenList returns, ready for another search.
    return m_host->OpenList(sql, params);
}
