/*
 * Builds the goods search dialog: sixteen boxes in six rows, three of them with pickers, whose
 * contents searchSql turns into one parameterized select over sp_spb that reopens the host query.
 * Goods are matched on their own columns and, through sp_sp_khb and sp_sp_gysb, on their customer
 * and supplier codes, part numbers and partner names. The dialog stays open after a search, so the
 * conditions can be changed and the search run again. Both pickers are freed when the dialog
 * closes.
 */
#include "partners_goods/sp_spfind.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "partners_goods/GoodsRecords.h"
#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_spselectfind.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"

Tsp_spfind_frm::Tsp_spfind_frm(DataSet *goods, QWidget *parent)
    : Tsp_spfind_frm(QStringLiteral("sp_spfind_frm"), goods, parent)
{
}

// The form name lets the picker's twin (sp_spselectfind_frm) reuse this dialog unchanged.
Tsp_spfind_frm::Tsp_spfind_frm(const QString &formName, DataSet *goods, QWidget *parent)
    : QDialog(parent), m_host(goods)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("查询商品信息"));
    auto edit = [this](const char *name) { return NewFilteredEdit(this, name); };
    auto button = [this](const char *name) {
        QPushButton *b = NewChooserButton(this, name, 28);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit6 = edit("Edit6");
    Edit5 = edit("Edit5");
    ComboBox1 = NewFilteredCombo(this, "ComboBox1");
    Edit12 = edit("Edit12");
    Edit12->setReadOnly(true);
    SpeedButton4 = button("SpeedButton4");
    // The 停用 combo offers Y and N, the two values the edit dialogs store in spty.
    ComboBox2 = NewFilteredCombo(this, "ComboBox2", {QStringLiteral("Y"), QStringLiteral("N")});
    Edit14 = edit("Edit14");
    SpeedButton3 = button("SpeedButton3");
    Edit15 = edit("Edit15");
    Edit82 = edit("Edit82");
    Edit10 = edit("Edit10");
    SpeedButton7 = button("SpeedButton7");
    Edit11 = edit("Edit11");
    Edit16 = edit("Edit16");
    Edit13 = edit("Edit13");
    LimitToColumns(QStringLiteral("sp_spb"), {{Edit1, "spbh"}, {Edit2, "spmc"}, {Edit3, "sptxm"}, {Edit4, "spgg"},
                                             {ComboBox1, "spdwmc"}, {Edit12, "spflmc"}, {Edit13, "spbz"}});
    // The customer and supplier code and part-number boxes are tied to the link tables' columns,
    // and both name boxes to the partner name column.
    LimitToColumns(QStringLiteral("sp_sp_khb"), {{Edit14, "khbh"}, {Edit82, "khlh"}});
    LimitToColumns(QStringLiteral("sp_sp_gysb"), {{Edit10, "gysbh"}, {Edit16, "gyslh"}});
    LimitToColumns(QStringLiteral("sp_wldwb"), {{Edit15, "wldwmc"}, {Edit11, "wldwmc"}});

    // The goods units; any other text may be typed too.
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select dwmc from sp_dwb order by dwmc"), {}, &ok);
    while (ok && q.next())
        ComboBox1->addItem(q.value(0).toString());
    ClearCombo(ComboBox1);

    // Six rows of three fields.
    auto *grid = new QGridLayout;
    // Captions go in even grid columns and boxes in odd ones; a picker button shares its box's
    // cell.
    auto place = [this, grid](int row, int column, const QString &caption, QWidget *box, QWidget *extra = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, column * 2);
        if (!extra) {
            grid->addWidget(box, row, column * 2 + 1);
            return;
        }
        auto *both = new QHBoxLayout;
        both->setSpacing(0);
        both->addWidget(box, 1);
        both->addWidget(extra);
        grid->addLayout(both, row, column * 2 + 1);
    };
    place(0, 0, QStringLiteral("商品编号"), Edit1);
    place(0, 1, QStringLiteral("商品名称%"), Edit2);
    place(0, 2, QStringLiteral("条形码%"), Edit3);
    place(1, 0, QStringLiteral("商品规格%"), Edit4);
    place(1, 1, QStringLiteral("库存下限"), Edit6);
    place(1, 2, QStringLiteral("库存上限"), Edit5);
    place(2, 0, QStringLiteral("单位"), ComboBox1);
    place(2, 1, QStringLiteral("分类名称"), Edit12, SpeedButton4);
    place(2, 2, QStringLiteral("停用"), ComboBox2);
    place(3, 0, QStringLiteral("客户编号"), Edit14, SpeedButton3);
    place(3, 1, QStringLiteral("客户名称%"), Edit15);
    place(3, 2, QStringLiteral("客户料号%"), Edit82);
    place(4, 0, QStringLiteral("供应商编号"), Edit10, SpeedButton7);
    place(4, 1, QStringLiteral("供应商名称%"), Edit11);
    place(4, 2, QStringLiteral("供应商料号%"), Edit16);
    place(5, 0, QStringLiteral("备注%"), Edit13);

    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));

    const QVector<QWidget *> order{Edit1, Edit2, Edit3, Edit4, Edit6, Edit5, ComboBox1, Edit12, ComboBox2,
                                   Edit14, Edit15, Edit82, Edit10, Edit11, Edit16, Edit13};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_spfind_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_spfind_frm::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_spfind_frm::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_spfind_frm::SpeedButton3Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_spfind_frm::SpeedButton7Click);
}

void Tsp_spfind_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only showings started by the program reset the dialog. A spontaneous show event from the
    // window system, such as restoring from minimized, leaves the category choice and focus alone.
    if (!event->spontaneous())
        FormShow();
}

void Tsp_spfind_frm::FormShow()
{
    // Each new showing starts with focus on the code box and no chosen category code.
    ChosenCategoryCode.clear();
    Edit1->setFocus();
}

QString Tsp_spfind_frm::searchSql(QVariantList *params) const
{
    // The customer and supplier boxes become spbh in (subquery) conditions on sp_sp_khb and
    // sp_sp_gysb. A name box joins the link rows to sp_wldwb on the partner code and matches
    // wldwmc with like.
    SearchConditions where;
    const auto contained = &SearchConditions::Contained;
    where.exact(QStringLiteral("spbh"), Edit1->text());
    where.contains(QStringLiteral("spmc"), Edit2->text());
    where.contains(QStringLiteral("sptxm"), Edit3->text());
    where.contains(QStringLiteral("spgg"), Edit4->text());
    // The limits are compared for equality, and only when they parse; SpeedButton1Click refuses
    // unparseable or negative limits before this runs.
    double limit = 0;
    if (!Edit5->text().isEmpty() && ParseDecimal(Edit5->text(), &limit))
        where.add(QStringLiteral("spkcsx = ?"), {limit});
    if (!Edit6->text().isEmpty() && ParseDecimal(Edit6->text(), &limit))
        where.add(QStringLiteral("spkcxx = ?"), {limit});
    where.exact(QStringLiteral("spdwmc"), ComboBox1->currentText());
    where.subtree(QStringLiteral("spflbh"), Edit12->text(), ChosenCategoryCode);
    where.when(Edit14->text(), QStringLiteral("spbh in (select spbh from sp_sp_khb where khbh = ?)"), Edit14->text());
    where.when(Edit15->text(),
               QStringLiteral("spbh in (select a.spbh from sp_sp_khb as a left join sp_wldwb as b "
                              "on a.khbh = b.wldwbh where b.wldwmc like ?)"),
               contained(Edit15->text()));
    where.when(Edit82->text(), QStringLiteral("spbh in (select spbh from sp_sp_khb where khlh like ?)"),
               contained(Edit82->text()));
    where.when(Edit10->text(), QStringLiteral("spbh in (select spbh from sp_sp_gysb where gysbh = ?)"), Edit10->text());
    where.when(Edit11->text(),
               QStringLiteral("spbh in (select a.spbh from sp_sp_gysb as a left join sp_wldwb as b "
                              "on a.gysbh = b.wldwbh where b.wldwmc like ?)"),
               contained(Edit11->text()));
    where.when(Edit16->text(), QStringLiteral("spbh in (select spbh from sp_sp_gysb where gyslh like ?)"),
               contained(Edit16->text()));
    where.exact(QStringLiteral("spty"), ComboBox2->currentText());
    where.contains(QStringLiteral("spbz"), Edit13->text());
    *params = where.params();
    // Conditions and parameters are collected in the same order, so params() lines up with the ?
    // marks of the statement built here.
    return where.statement(QStringLiteral("select * from sp_spb"));
}

void Tsp_spfind_frm::SpeedButton1Click()
{
    // Only the two limits are validated. For example, -3 gives the negative message and abc the
    // not-a-number message, and focus goes to that box.
    const QVector<QPair<QLineEdit *, QString>> limits{{Edit6, QStringLiteral("库存下限")},
                                                      {Edit5, QStringLiteral("库存上限")}};
    for (const auto &limit : limits) {
        const QString text = limit.first->text();
        if (text.isEmpty())
            continue;
        double value = 0;
        const bool number = ParseDecimal(text, &value);
        if (!number || value < 0) {
            Msg::Info(number ? GoodsMsg::Negative(limit.second) : GoodsMsg::NotNumber(limit.second));
            limit.first->setFocus();
            return;
        }
    }
    QVariantList params;
    const QString sql = searchSql(&params);
    // The host query is reopened with the new select; the dialog stays open, so the search can be
    // refined and run again.
    if (!ReopenHost(m_host, sql, params))
        Msg::Info(GoodsMsg::SearchFailed);
}

void Tsp_spfind_frm::SpeedButton2Click()
{
    close();
}

void Tsp_spfind_frm::SpeedButton4Click()
{
    PickTreeNodeInto(CategoryPicker, &ChosenCategoryCode, Edit12);
}

void Tsp_spfind_frm::SpeedButton3Click()
{
    // Customer and supplier codes share one partner picker. When pick yields nothing, the box
    // keeps its text.
    if (const auto partner = PartnerPicker.pick())
        Edit14->setText(partner->PartnerCode);
}

void Tsp_spfind_frm::SpeedButton7Click()
{
    if (const auto partner = PartnerPicker.pick())
        Edit10->setText(partner->PartnerCode);
}

void Tsp_spfind_frm::done(int result)
{
    // Frees both pickers on every way of closing, whether accept, reject or close().
    CategoryPicker.free();
    PartnerPicker.free();
    QDialog::done(result);
}

bool Tsp_spfind_frm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on any watched object runs the search, except while the unit list or the 停用 list is
    // open.
    if (IsEnterKey(event)) {
        if (ComboListTakesEnter(watched, ComboBox1) || ComboListTakesEnter(watched, ComboBox2))
            return QDialog::eventFilter(watched, event); // the open list takes Enter
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

Tsp_spselectfind_frm::Tsp_spselectfind_frm(DataSet *goods, QWidget *parent)
    : Tsp_spfind_frm(QStringLiteral("sp_spselectfind_frm"), goods, parent)
{
}
