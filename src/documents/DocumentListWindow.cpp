/*
 * Builds the main list window for one document kind: a tool bar of thirteen buttons and three
 * pop-up menus above a header grid (ADOQuery1) and a line grid (ClientDataSet1). The line grid
 * follows the current header through DataSource1DataChange, which reloads only when the current
 * djbh differs from m_linesFor or m_linesLoaded has been cleared. The first show applies rights,
 * restores saved grid layouts and opens the newest 100 headers; closing saves both layouts.
 * Commands check their right again, then run kind-specific dialogs or the shared document
 * commands, with m_ownCommand set so that their own notices are ignored. Notices from elsewhere
 * add, update or drop single rows.
 */
#include "documents/DocumentListWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/export/ExportGrid.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/sp_xslsz.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentListParts.h"
#include "documents/KindDefinition.h"
#include "engine/DocumentSaver.h"
#include "engine/DocumentNotices.h"

namespace {

using DocumentFlags::Yes;

// Adds the action and gives it an object name, so it can be found by that name.
QAction *Item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu *Popup(QWidget *parent, const char *name)
{
    // The menu is parented to the widget, which therefore owns and deletes it.
    auto *m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Money documents export their lines as "明细信息", goods documents as
// "商品信息".
QString LinesExportTitle(const DocumentKind &kind)
{
    // Settlement kinds title their lines export with the kind's name followed by "明细信息"; every
    // other line shape uses the goods export title.
    if (kind.lineShape == LineShape::Settlement)
        return kind.name + QStringLiteral("明细信息");
    return kind.goodsExportTitle();
}

} // namespace

DocumentListWindow::DocumentListWindow(const DocumentKind &kind, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_report(std::make_unique<TfrReport>())
{
    setObjectName(kind.formName(QStringLiteral("gl")));
    setWindowTitle(kind.listCaption());
    OmitWindowButtons(this);
    // frReport1 only borrows the report; m_report owns it and frees it together with the window.
    frReport1 = m_report.get();

    // ---- tool bar
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The bar's height is fixed, so only the two grids share the remaining space.
    Panel1->setFixedHeight(45);
    SpeedButton1 = NewListButton(Panel1, 1, QStringLiteral("全部&A"));
    SpeedButton2 = NewListButton(Panel1, 2, QStringLiteral("添加&N"));
    SpeedButton3 = NewListButton(Panel1, 3, QStringLiteral("修改&E"));
    SpeedButton4 = NewListButton(Panel1, 4, QStringLiteral("删除&D"));
    SpeedButton5 = NewListButton(Panel1, 5, QStringLiteral("查询&F"));
    SpeedButton6 = NewListButton(Panel1, 6, kind.approveCaption);
    SpeedButton7 = NewListButton(Panel1, 7, QStringLiteral("反审&X"));
    SpeedButton8 = NewListButton(Panel1, 8, QStringLiteral("作废&R"));
    SpeedButton9 = NewListButton(Panel1, 9, QStringLiteral("打印&P"));
    SpeedButton10 = NewListButton(Panel1, 10, QStringLiteral("导出&C"));
    SpeedButton11 = NewListButton(Panel1, 11, QStringLiteral("网格列&T"));
    SpeedButton12 = NewListButton(Panel1, 12, QStringLiteral("设置&H"));
    SpeedButton13 = NewListButton(Panel1, 13, QStringLiteral("退出&Q"));
    QHBoxLayout *bar = NewDrawnBar(Panel1);
    const QVector<QPushButton *> buttons = {SpeedButton1, SpeedButton2,  SpeedButton3,  SpeedButton4, SpeedButton5,
                                            SpeedButton6, SpeedButton7,  SpeedButton8,  SpeedButton9, SpeedButton10,
                                            SpeedButton11, SpeedButton12, SpeedButton13};
    for (QPushButton *b : buttons) {
        // Each button is sized for the drawn bar before it is added.
        GiveDrawnBarSize(b);
        bar->addWidget(b);
    }
    bar->addStretch();
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton10Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton12Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &DocumentListWindow::SpeedButton13Click);

    // ---- menus of 打印&P, 导出&C and 网格列&T
    PopupMenu1 = Popup(this, "PopupMenu1");
    N1 = Item(PopupMenu1, "N1", kind.printMenuCaption());
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    N3 = Item(PopupMenu1, "N3", kind.designMenuCaption());
    PopupMenu2 = Popup(this, "PopupMenu2");
    N4 = Item(PopupMenu2, "N4", kind.listExportTitle());
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N5"));
    N6 = Item(PopupMenu2, "N6", LinesExportTitle(kind));
    PopupMenu3 = Popup(this, "PopupMenu3");
    N7 = Item(PopupMenu3, "N7", QStringLiteral("上面网格"));
    PopupMenu3->addSeparator()->setObjectName(QStringLiteral("N8"));
    N9 = Item(PopupMenu3, "N9", QStringLiteral("下面网格"));
    connect(N1, &QAction::triggered, this, &DocumentListWindow::N1Click);
    connect(N3, &QAction::triggered, this, &DocumentListWindow::N3Click);
    connect(N4, &QAction::triggered, this, &DocumentListWindow::N4Click);
    connect(N6, &QAction::triggered, this, &DocumentListWindow::N6Click);
    connect(N7, &QAction::triggered, this, &DocumentListWindow::N7Click);
    connect(N9, &QAction::triggered, this, &DocumentListWindow::N9Click);

    // ---- datasets: headers written by djbh, lines by their autonumber id
    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setUpdateTable(kind.headerTable(), {QStringLiteral("djbh")});
    ADOQuery1->setWindowed(true); // 全部&A over years of documents stays out of memory
    ClientDataSet1 = new DataSet(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    ClientDataSet1->setUpdateTable(kind.lineTable(), {QStringLiteral("id")}, QStringLiteral("id"));
    // The "1=2" condition returns no rows, but the record still carries the table's column names.
    // Every column not in HiddenHeaderColumns (compared case-insensitively) goes into
    // m_headerFields. That list drives both the grid's columns and HeaderSelect, so the grid and
    // the select always name the same fields.
    QSqlQuery probe = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(kind.headerTable()));
    const QSqlRecord rec = probe.record();
    for (int i = 0; i < rec.count(); ++i)
        if (!HiddenHeaderColumns().contains(rec.fieldName(i), Qt::CaseInsensitive))
            m_headerFields << rec.fieldName(i);

    // ---- grids
    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    SetupListGrid(DBGridEh1, ADOQuery1);
    BoldBlueFooters(DBGridEh1);
    // A kind without a definition gets a default-constructed ListShape.
    const ListShape shape = FindKindDefinition(kind.code) ? FindKindDefinition(kind.code)->listShape : ListShape();
    QVector<DBGridColumn> headerColumns = DocumentHeaderColumns(kind, m_headerFields);
    for (DBGridColumn &c : headerColumns)
        c.width = shape.headerWidths.value(c.fieldName, c.width);
    DBGridEh1->setColumns(headerColumns);
    DBGridEh1->setFrozenCols(2);
    ColourDocumentRows(DBGridEh1, ADOQuery1);
    // A double-click opens the edit only on a real row (row >= 0) and only while the edit button
    // is enabled, so it obeys the same rights and dialog checks as the button.
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && SpeedButton3->isEnabled())
            SpeedButton3Click();
    });
    DBGridEh2 = new DBGridEh(this);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    SetupListGrid(DBGridEh2, ClientDataSet1);
    BoldBlueFooters(DBGridEh2);
    QVector<DBGridColumn> lineColumns = DocumentLineColumns(kind);
    if (shape.quantityBeforeUnit) {
        int unit = -1, quantity = -1;
        for (int i = 0; i < lineColumns.size(); ++i) {
            if (lineColumns.at(i).fieldName == QLatin1String("spdwmc"))
                unit = i;
            else if (lineColumns.at(i).fieldName == QLatin1String("sl"))
                quantity = i;
        }
        // The quantity column is moved in front of the unit only when both exist and quantity
        // comes later. Example: [spbh, spmc, spdwmc, sl] gives unit 2 and quantity 3, and move(3,
        // 2) yields [spbh, spmc, sl, spdwmc].
        if (unit >= 0 && quantity > unit)
            lineColumns.move(quantity, unit);
    }
    DBGridEh2->setColumns(lineColumns);
    DBGridEh2->setFrozenCols(2);
    // The line grid keeps a fixed height; the header grid, added with stretch 1, takes the rest.
    DBGridEh2->setFixedHeight(213);

    // ---- lines follow the header
    connect(ADOQuery1, &DataSet::reset, this, [this] {
        // After a reset the current djbh may be the same as before, so clearing the flag forces
        // the lines to be read again.
        m_linesLoaded = false;
        DataSource1DataChange();
    });
    connect(ADOQuery1, &DataSet::currentChanged, this, &DocumentListWindow::DataSource1DataChange);
    // Only a change to the current row can change its lines; changes to other rows are ignored.
    connect(ADOQuery1, &DataSet::rowChanged, this, [this](int row) {
        if (row == ADOQuery1->recNo())
            DataSource1DataChange();
    });
    // A removed row can move the current row; DataSource1DataChange reloads only if the current
    // djbh actually changed.
    connect(ADOQuery1, &DataSet::rowRemoved, this, &DocumentListWindow::DataSource1DataChange);
    connect(&DocumentNotices::instance(), &DocumentNotices::changed, this, &DocumentListWindow::noticed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGridEh1, 1);
    layout->addWidget(DBGridEh2);
    // This is only the starting size; the first show maximizes the window in its host.
    resize(755, 453);
}

DocumentListWindow::~DocumentListWindow() = default;

bool DocumentListWindow::allowed(const char *key) const
{
    // The key is turned into this kind's list right before it is checked.
    return RightsAllow(m_kind.listRight(QString::fromLatin1(key)));
}

QString DocumentListWindow::layoutName(int grid) const
{
    // A kind code K gives "Kgl1" for the header grid and "Kgl2" for the lines.
    return m_kind.code + QStringLiteral("gl%1").arg(grid);
}

QString DocumentListWindow::HeaderSelect() const
{
    // The column list comes from m_headerFields, so hidden header columns are never selected.
    return QStringLiteral("select %1 from %2").arg(m_headerFields.join(QLatin1Char(',')), m_kind.headerTable());
}

bool DocumentListWindow::OpenHeaders(const QString &where, const QVariantList &params, int limit)
{
    // Example: where "sfsh=?" and limit 100 give "select … from T where sfsh=? order by djbh desc
    // limit 100". An empty where or a limit of 0 or less leaves that part out.
    QString sql = HeaderSelect();
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    sql += QStringLiteral(" order by djbh desc");
    if (limit > 0)
        sql += QStringLiteral(" limit %1").arg(limit);
    ADOQuery1->close();
    ADOQuery1->setSql(sql);
    ADOQuery1->setParams(params);
    QString error;
    if (!ADOQuery1->open(&error)) {
        Msg::Failure(error, Msg::ReadFailed);
        return false;
    }
    return true;
}

bool DocumentListWindow::showFound(const QString &where, const QVariantList &params, const QString &order)
{
    ADOQuery1->close();
    // where and order are appended exactly as given, so each must carry its own leading space and
    // keyword. A refused statement gives false without a message and leaves the list closed.
    ADOQuery1->setSql(HeaderSelect() + where + order);
    ADOQuery1->setParams(params);
    return ADOQuery1->open();
}

QString DocumentListWindow::currentNumber() const
{
    // Gives an empty string when the list is closed or has no current row.
    return ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh")) : QString();
}

void DocumentListWindow::noticed(const DocumentNotice &notice)
{
    // Notices of other kinds are ignored, and so are those raised while this window's own command
    // runs.
    if (notice.kindCode != m_kind.code || m_ownCommand)
        return;
    // Only a save that created the document adds a row; every other change rereads the matching
    // row.
    if (notice.change == DocumentNotice::Change::Saved && notice.created)
        showNewDocument(notice.number);
    else
        readDocumentAgain(notice.number);
}

void DocumentListWindow::readDocumentAgain(const QString &djbh)
{
    // While a row is being inserted or edited, a notice is skipped so the unposted edit is not
    // overwritten.
    if (!ADOQuery1->isOpen() || ADOQuery1->state() != DataSet::State::Browse)
        return;
    const int row = ADOQuery1->locate(QStringLiteral("djbh"), djbh);
    if (row < 0)
        return; // not shown: a notice adds no row
    QString error;
    // A non-empty error means the read failed; an empty map means the document is no longer
    // stored.
    const QVariantMap stored = ADOQuery1->storedRow({djbh}, &error);
    if (!error.isEmpty()) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    if (stored.isEmpty()) {
        ADOQuery1->removeShownRowAt(row); // the current row moves on only when it was this one
        return;
    }
    // The shown row is overwritten in place. Lines are reloaded only when they belong to this
    // document.
    ADOQuery1->setShownValuesAt(row, stored);
    if (djbh == m_linesFor) {
        m_linesLoaded = false;
        DataSource1DataChange();
    }
}

void DocumentListWindow::showNewDocument(const QString &djbh)
{
    // If the list was never opened, an empty list ("1=2") is opened so the new row has a dataset
    // to go into. If that open fails, it has already shown its message.
    if (!ADOQuery1->isOpen() && !OpenHeaders(QStringLiteral("1=2")))
        return;
    QSqlQuery q = Db::Exec(QStringLiteral("select * from %1 where djbh=?").arg(m_kind.headerTable()), {djbh});
    // A document that can no longer be read is not added.
    if (!q.next())
        return;
    const QSqlRecord rec = q.record();
    const bool cached = ADOQuery1->cachedUpdates();
    // With cached updates on, append and post stay in the dataset and do not write the already
    // stored row again.
    ADOQuery1->setCachedUpdates(true);
    ADOQuery1->append();
    ADOQuery1->setValue(QStringLiteral("djbh"), djbh);
    for (int i = 0; i < rec.count(); ++i)
        ADOQuery1->setValue(rec.fieldName(i), q.value(i));
    ADOQuery1->post();
    if (!cached) {
        // When cached updates were off before, merging the change log drops the appended row from
        // it, so it is never written later.
        ADOQuery1->mergeChangeLog();
        ADOQuery1->setCachedUpdates(false);
    }
}

void DocumentListWindow::refresh()
{
    // Without a statement the list was never opened, so the first 100 headers are opened instead
    // of rereading.
    if (ADOQuery1->sql().isEmpty()) {
        OpenHeaders(QString(), {}, 100);
        return;
    }
    const QString djbh = ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh")) : QString();
    // A pending insert or edit is cancelled so that the reread can take place; its unposted values
    // are lost.
    if (ADOQuery1->state() == DataSet::State::Insert || ADOQuery1->state() == DataSet::State::Edit)
        ADOQuery1->cancel();
    QString error;
    if (!ReadHeadersAgain(ADOQuery1, djbh, &error)) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    // The lines are reloaded even when the current djbh did not change, since they may have
    // changed too.
    m_linesLoaded = false;
    DataSource1DataChange();
}

// ------------------------------------------------------------------ showing and closing

void DocumentListWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show maximizes the window and runs FormShow, so later shows keep the list and
    // its row.
    if (m_shown)
        return;
    m_shown = true;
    MaximizeInHost(this);
    FormShow();
}

void DocumentListWindow::FormShow()
{
    // Rights are applied before the list opens, so the buttons are correct from the start.
    applyRights();
    // A layout that cannot be read leaves the designed columns.
    for (DBGridEh *grid : {DBGridEh1, DBGridEh2}) {
        const QString name = layoutName(grid == DBGridEh1 ? 1 : 2);
        if (QFile::exists(DBGridEh::LayoutPath(name))) {
            // Freezing is cleared while a saved layout loads and set back to 2 afterwards, so the
            // first two columns of the loaded order are the frozen ones.
            grid->setFrozenCols(0);
            grid->LoadLayout(name);
            grid->setFrozenCols(2);
        }
    }
    // Opens the 100 highest numbers, since OpenHeaders sorts by djbh in descending order.
    OpenHeaders(QString(), {}, 100);
}

void DocumentListWindow::closeEvent(QCloseEvent *event)
{
    DBGridEh1->SaveLayout(layoutName(1)); // failures are ignored
    DBGridEh2->SaveLayout(layoutName(2));
    QWidget::closeEvent(event);
}

void DocumentListWindow::applyRights()
{
    // Buttons that need a kind dialog are also disabled when the kind has no factory for it. The
    // print, export, columns and exit buttons stay enabled, and the rights are set on their menu
    // items instead.
    SpeedButton1->setEnabled(allowed("k4"));
    SpeedButton2->setEnabled(allowed("k1") && HasDialog(DocumentDialogRole::Add));
    SpeedButton3->setEnabled(allowed("k2") && HasDialog(DocumentDialogRole::Edit));
    SpeedButton4->setEnabled(allowed("k3"));
    SpeedButton5->setEnabled(allowed("k4") && HasDialog(DocumentDialogRole::Search));
    SpeedButton6->setEnabled(allowed("k5"));
    SpeedButton7->setEnabled(allowed("k6"));
    SpeedButton8->setEnabled(allowed("k7"));
    SpeedButton12->setEnabled(allowed("l2") && HasDialog(DocumentDialogRole::Settings));
    N1->setEnabled(allowed("k8"));
    N3->setEnabled(allowed("k9"));
    N4->setEnabled(allowed("l1"));
    N6->setEnabled(allowed("l1"));
}

// ------------------------------------------------------------------ lines

void DocumentListWindow::DataSource1DataChange()
{
    // With no current row the lines are queried with an empty number.
    const QString djbh = ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0 ? ADOQuery1->text(QStringLiteral("djbh"))
                                                                         : QString();
    // The same document with its lines already loaded needs no new read.
    if (m_linesLoaded && djbh == m_linesFor)
        return;
    m_linesFor = djbh;
    m_linesLoaded = true;
    ClientDataSet1->close();
    ClientDataSet1->setSql(QStringLiteral("select * from %1 where djbh=? order by id").arg(m_kind.lineTable()));
    ClientDataSet1->setParams({djbh});
    // A failed read shows the kind's own lines error message.
    if (!ClientDataSet1->open())
        Msg::Info(m_kind.linesLoadError());
}

// ------------------------------------------------------------------ commands

QDialog *DocumentListWindow::CreateDialog(DocumentDialogRole role)
{
    return DocumentDialogs::create(m_kind.code, role, this);
}

bool DocumentListWindow::HasDialog(DocumentDialogRole role) const
{
    return DocumentDialogs::hasFactory(m_kind.code, role);
}

void DocumentListWindow::runDialog(DocumentDialogRole role)
{
    // A kind without this dialog simply ends the command.
    const std::unique_ptr<QDialog> dialog(CreateDialog(role));
    if (dialog)
        dialog->exec();
}

bool DocumentListWindow::unapprovedForChange(const QString &emptyMessage, const QString &approvedMessage,
                                             const QString &readFailedMessage)
{
    // Checks the shown row first, then the stored header.
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty() || ADOQuery1->recNo() < 0) {
        Msg::Info(emptyMessage);
        return false;
    }
    if (ADOQuery1->text(QStringLiteral("sfsh")) == Yes) {
        Msg::Info(approvedMessage);
        return false;
    }
    // The stored header decides: the row may be stale. A failed read stops.
    bool ok = false;
    // Example: the row shows sfsh as not approved but another user has approved it since; the
    // stored value is Yes, so approvedMessage is shown. A header that is no longer stored gives
    // emptyMessage.
    QSqlQuery q = Db::Exec(QStringLiteral("select sfsh from %1 where djbh=? limit 1").arg(m_kind.headerTable()),
                           {ADOQuery1->text(QStringLiteral("djbh"))}, &ok);
    if (!ok) {
        Msg::Info(readFailedMessage);
        return false;
    }
    if (!q.next()) {
        Msg::Info(emptyMessage);
        return false;
    }
    if (q.value(0).toString() == Yes) {
        Msg::Info(approvedMessage);
        return false;
    }
    return true;
}

void DocumentListWindow::SpeedButton1Click()
{
    if (!allowed("k4"))
        return;
    OpenHeaders();
}

void DocumentListWindow::SpeedButton2Click()
{
    if (!allowed("k1"))
        return;
    runDialog(DocumentDialogRole::Add);
}

void DocumentListWindow::SpeedButton3Click()
{
    // The dialog check is repeated here because a double-click also calls this handler.
    if (!allowed("k2") || !HasDialog(DocumentDialogRole::Edit))
        return;
    // For editing, a failed stored read reports the kind's lines error message.
    if (!unapprovedForChange(QStringLiteral("没有要修改的数据!"), QStringLiteral("审核过的单据不能修改!"),
                             m_kind.linesLoadError()))
        return;
    runDialog(DocumentDialogRole::Edit);
}

void DocumentListWindow::SpeedButton4Click()
{
    if (!allowed("k3"))
        return;
    const QString failed = QStringLiteral("删除数据时出现错误!");
    if (!unapprovedForChange(QStringLiteral("没有要删除的数据!"), QStringLiteral("审核过的单据不能删除!"), failed))
        return;
    if (!Msg::Ask(QStringLiteral("真的要删除这条数据吗?")))
        return;
    // Lines and header in one transaction (DocumentSaver::DeleteDocument).
    const QString djbh = ADOQuery1->text(QStringLiteral("djbh"));
    bool done = false;
    {
        // The scope ends before DropStoredRow, so only the notice raised by the delete itself is
        // ignored; the shown row is then dropped here.
        const QScopedValueRollback<bool> own(m_ownCommand, true);
        done = DocumentSaver::DeleteDocument(m_kind, djbh);
    }
    if (!done) {
        Msg::Info(failed);
        return;
    }
    // Removes the deleted document's row from the shown list without reading it again.
    DropStoredRow(ADOQuery1);
}

void DocumentListWindow::SpeedButton5Click()
{
    if (!allowed("k4"))
        return;
    runDialog(DocumentDialogRole::Search);
}

void DocumentListWindow::SpeedButton6Click()
{
    if (allowed("k5")) {
        // The command shows the stored result in the current row itself.
        const QScopedValueRollback<bool> own(m_ownCommand, true);
        ApproveDocument(m_kind, ADOQuery1);
    }
}

void DocumentListWindow::SpeedButton7Click()
{
    if (allowed("k6")) {
        // The command shows the stored result in the current row itself.
        const QScopedValueRollback<bool> own(m_ownCommand, true);
        // The right is checked again here, since the handler can run whatever the button's state.
        UnapproveDocument(m_kind, ADOQuery1);
    }
}

void DocumentListWindow::SpeedButton8Click()
{
    if (allowed("k7")) {
        // The command shows the stored result in the current row itself.
        const QScopedValueRollback<bool> own(m_ownCommand, true);
        VoidDocument(m_kind, ADOQuery1);
    }
}

void DocumentListWindow::popUp(QMenu *menu, QPushButton *below)
{
    // The menu opens at the button's lower-left corner, mapped to screen coordinates.
    menu->popup(below->mapToGlobal(QPoint(0, below->height())));
}

void DocumentListWindow::SpeedButton9Click()
{
    popUp(PopupMenu1, SpeedButton9);
}

void DocumentListWindow::SpeedButton10Click()
{
    popUp(PopupMenu2, SpeedButton10);
}

void DocumentListWindow::SpeedButton11Click()
{
    popUp(PopupMenu3, SpeedButton11);
}

void DocumentListWindow::SpeedButton12Click()
{
    if (!allowed("l2"))
        return;
    runDialog(DocumentDialogRole::Settings);
}

void DocumentListWindow::SpeedButton13Click()
{
    close();
}

// ------------------------------------------------------------------ print, design, export, columns

void DocumentListWindow::FillReport(TfrReport *report)
{
    // Each object on its own: a missing object or field skips only that one.
    if (ADOQuery1->isOpen() && ADOQuery1->recNo() >= 0) {
        // Each pair names a report object and the header field whose text fills it.
        for (const auto &object : DocumentPrintObjects(m_kind)) {
            TfrObject *o = report->FindObject(object.first);
            if (o && ADOQuery1->hasField(object.second))
                o->SetText(ADOQuery1->text(object.second));
        }
    }
    // The extras are filled even when there is no current header.
    FillPrintExtras(m_kind, report);
    // The total of the shown lines, rounded as the amount mask shows it.
    if (TfrObject *o = report->FindObject(QStringLiteral("Memo88"))) {
        const QString field = DocumentCapitalsField(m_kind);
        // A field missing from the lines gives f < 0, so the loop never runs and the capitals show
        // a total of 0.
        const int f = ClientDataSet1->fieldIndex(field);
        double sum = 0;
        // Sums every loaded line; for example, lines of 10 and 2.5 give 12.5 before rounding.
        for (int row = 0; f >= 0 && row < ClientDataSet1->recordCount(); ++row)
            sum += ClientDataSet1->valueAt(row, f).toDouble();
        o->SetText(AmountToChineseCapitals(RoundAmount(sum)));
    }
}

void DocumentListWindow::N1Click()
{
    if (!allowed("k8"))
        return;
    // The template path is taken relative to the application directory.
    if (!frReport1->LoadFromFile(AppPath(m_kind.printTemplate())))
        return; // no template: nothing to show
    // The lines dataset is bound before filling, so the report's band reads the current document's
    // lines.
    frReport1->setDataSet(QStringLiteral("frDBDataSet1"), ClientDataSet1);
    // The company name is set before FillReport, whose objects and extras are filled afterwards.
    SetReportCompanyName(frReport1, CurrentCompany.CompanyName);
    FillReport(frReport1);
    // Shows the filled report in a preview owned by this window.
    frReport1->ShowReport(this);
}

void DocumentListWindow::N3Click()
{
    if (!allowed("k9"))
        return;
    if (!frReport1->LoadFromFile(AppPath(m_kind.printTemplate())))
        return;
    // Design mode needs only the template; no data is filled.
    frReport1->DesignReport(this);
}

void DocumentListWindow::N4Click()
{
    if (allowed("l1"))
        ExportGrid(m_kind.listExportTitle(), DBGridEh1);
}

void DocumentListWindow::N6Click()
{
    if (allowed("l1"))
        ExportGrid(LinesExportTitle(m_kind), DBGridEh2);
}

void DocumentListWindow::showColumns(DBGridEh *grid)
{
    // The column dialog works directly on the given grid and runs modally.
    Tsp_xslsz_frm dialog(grid, this);
    dialog.exec();
}

void DocumentListWindow::N7Click()
{
    showColumns(DBGridEh1);
}

void DocumentListWindow::N9Click()
{
    showColumns(DBGridEh2);
}
