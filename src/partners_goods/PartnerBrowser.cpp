/*
 * Builds the partner browser on top of MasterBrowser: the browser definition for sp_wldwb, the
 * quick-search boxes, and the contact tab under the grid. The constructor connects the partner
 * query's move, reset and row signals to DataSource1DataChange, which reopens ADOQuery3 with the
 * current partner's code, so the contacts follow the partner. The quick search reopens the host
 * query with conditions built from the two boxes. Delete checks both goods-price tables before it
 * asks the user, and removes the contacts together with the partner. remember and recall carry the
 * search texts and the contact sort across sessions.
 */
#include "partners_goods/PartnerBrowser.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialogs/BarButton.h"
#include "common/TypedValues.h"
#include "partners_goods/PartnerRecords.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WrappingToolbar.h"
#include "platform/grid/DBGridEh.h"
#include "reference/DialogParts.h"

MasterBrowser::Definition PartnerBrowserDefinition(MasterBrowser::Mode mode)
{
    // frozenCols 2 pins the first two columns of PartnerColumns, the code and the name, while the
    // grid scrolls sideways.
    MasterBrowser::Definition s;
    s.mode = mode;
    s.caption = QStringLiteral("往来单位信息");
    s.table = QStringLiteral("sp_wldwb");
    s.keyField = QStringLiteral("wldwbh");
    s.inactiveField = QStringLiteral("ty");
    s.treeField = QStringLiteral("flbh");
    s.tree = TreeListKind::PartnerCategories;
    s.columns = PartnerColumns();
    s.frozenCols = 2;
    return s;
}

QString PartnerBrowser::ContactSql()
{
    // The one placeholder is bound to the current partner's code in DataSource1DataChange.
    return QStringLiteral("select * from sp_wldw_lxrb where wldwbh = ? order by xm");
}

PartnerBrowser::PartnerBrowser(const Definition &definition, QWidget *parent) : MasterBrowser(definition, parent)
{
    DataSet *partners = ADOQuery1;
    // The lambda captures the query pointer rather than this, and the grid asks it for a colour
    // row by row.
    DBGridEh1->setRowFontColorRule([partners](int row) { return PartnerRowColor(partners, row); });

    // Quick search at the right end of the toolbar (under its buttons in a
    // window too narrow for both).
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SpeedButton20 = NewBarButton(this, QStringLiteral("SpeedButton20"), QStringLiteral("查询&Y"));
    SpeedButton20->setFocusPolicy(Qt::NoFocus);
    // Each box stacks a caption above its edit with no spacing, so the edits line up at the bottom
    // next to the button.
    auto labelled = [this](const QString &caption, QLineEdit *edit) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        box->addWidget(new QLabel(caption, this));
        box->addWidget(edit);
        return box;
    };
    KeepRoomForCode(Edit1);
    KeepRoomForCode(Edit2);
    QHBoxLayout *search = searchLayout();
    search->addStretch(1); // at the right end
    search->addLayout(labelled(QStringLiteral("往来单位编号"), Edit1));
    search->addLayout(labelled(QStringLiteral("往来单位名称%"), Edit2));
    search->addWidget(SpeedButton20, 0, Qt::AlignBottom);
    // The filter sends the keys that SearchBoxKeys recognises in either box either to the search
    // or to closing the window.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    connect(SpeedButton20, &QPushButton::clicked, this, &PartnerBrowser::SpeedButton20Click);

    // Contacts under the grid.
    ADOQuery3 = new DataSet(this);
    ADOQuery3->setObjectName(QStringLiteral("ADOQuery3"));
    // The condition 1=2 opens the query with the table's columns but no rows, so the contact grid
    // has its fields before any partner is loaded.
    ADOQuery3->setSql(QStringLiteral("select * from sp_wldw_lxrb where 1=2 order by xm"));
    ADOQuery3->setUpdateTable(QStringLiteral("sp_wldw_lxrb"), {QStringLiteral("id")}, QStringLiteral("id"));
    ADOQuery3->open();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGridEh2 = new DBGridEh(PageControl1);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setDataSource(ADOQuery3);
    DBGridEh2->setColumns(ContactColumns());
    PageControl1->addTab(DBGridEh2, QStringLiteral("联系人"));
    PageControl1->setMaximumHeight(170);
    gridAreaLayout()->addWidget(PageControl1);

    connect(partners, &DataSet::currentChanged, this, &PartnerBrowser::DataSource1DataChange);
    connect(partners, &DataSet::reset, this, &PartnerBrowser::DataSource1DataChange);
    connect(partners, &DataSet::rowChanged, this, &PartnerBrowser::partnerRowChanged);
    // This first call loads the contacts for whichever partner is current once the constructor is
    // done.
    DataSource1DataChange();
}

// rowChanged also fires while a row is being edited. Only the current row in Browse state triggers
// a reload. For example, while the current row 3 is in edit no reload happens, and after it is
// posted, which returns it to Browse, the contacts reload.
void PartnerBrowser::partnerRowChanged(int row)
{
    // Values typed into a row being edited do not count; a posted row does.
    if (row == ADOQuery1->recNo() && ADOQuery1->state() == DataSet::State::Browse)
        DataSource1DataChange();
}

void PartnerBrowser::DataSource1DataChange()
{
    // Closing first lets the statement and parameters be replaced on a query that may already be
    // open.
    ADOQuery3->close();
    ADOQuery3->setSql(ContactSql());
    ADOQuery3->setParams({StoredText(ADOQuery1->text(QStringLiteral("wldwbh")))});
    ADOQuery3->open(); // a failure leaves the contact grid empty
}

MasterBrowser::Memory PartnerBrowser::remember() const
{
    // The order Edit1, then Edit2, must match the indexes 0 and 1 that recall reads back.
    Memory m = MasterBrowser::remember();
    m.searchTexts = {Edit1->text(), Edit2->text()};
    m.gridSorts = {DBGridEh2->sortMarkers()};
    return m;
}

void PartnerBrowser::recall(const Memory &memory)
{
    // value(i) gives an empty string for a missing entry, so a memory saved without these texts
    // clears both boxes.
    Edit1->setText(memory.searchTexts.value(0));
    Edit2->setText(memory.searchTexts.value(1));
    // Before the partner row: the contacts read for it are sorted so.
    DBGridEh2->setSortMarkers(memory.gridSorts.value(0));
    SortByGridMarkers(DBGridEh2);
    MasterBrowser::recall(memory);
}

void PartnerBrowser::FormShow()
{
    MasterBrowser::FormShow();
    // The base show runs first, and then the name box takes the focus.
    Edit2->setFocus();
}

void PartnerBrowser::SpeedButton20Click()
{
    SearchConditions where;
    where.exact(QStringLiteral("wldwbh"), Edit1->text());
    where.contains(QStringLiteral("wldwmc"), Edit2->text());
    // The statement and the parameters come from the same SearchConditions, so the placeholders
    // and the values match in count and order.
    if (!ReopenHost(ADOQuery1, where.statement(QStringLiteral("select * from sp_wldwb")), where.params()))
        Msg::Info(PartnerMsg::SearchFailed);
}

void PartnerBrowser::DeleteCommand()
{
    // The partner code is read once and bound at the placeholder of both existence checks.
    const QString code = ADOQuery1->text(QStringLiteral("wldwbh"));
    bool ok = true;
    // Any query error stops with DeleteFailed, and a hit in either price table stops with
    // UsedInGoods; both happen before the user is asked, and limit 1 is enough to prove that a row
    // exists.
    for (const char *sql : {"select 1 from sp_sp_khb where khbh = ? limit 1",
                            "select 1 from sp_sp_gysb where gysbh = ? limit 1"}) {
        QSqlQuery q = Db::Exec(QString::fromLatin1(sql), {code}, &ok);
        if (!ok) {
            Msg::Info(PartnerMsg::DeleteFailed);
            return;
        }
        if (q.next()) {
            Msg::Info(PartnerMsg::UsedInGoods);
            return;
        }
    }
    if (!Msg::Ask(PartnerMsg::AskDelete))
        return;

    // The contacts of the partner go with the host row through DeleteHostRow.
    if (!DeleteHostRow(ADOQuery1, {QStringLiteral("delete from sp_wldw_lxrb where wldwbh = ?")}))
        Msg::Info(PartnerMsg::DeleteFailed);
}

bool PartnerBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two search edits are filtered here; every other object and any key SearchBoxKeys
    // does not take goes on to the base filter.
    if ((watched == Edit1 || watched == Edit2)
        && SearchBoxKeys(event, [this] { SpeedButton20Click(); }, [this] { close(); }))
        return true;
    return MasterBrowser::eventFilter(watched, event);
}
