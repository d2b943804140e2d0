/*
 * Builds the partner-goods picker and its search dialog on the shared goods-list picker. The
 * constructor adds the buttons and columns, loads the partner's first 100 rows and builds the
 * category tree. Every later reload goes through Search, which adds conditions to the one select
 * and binds the partner first. The quick search, the status and tree filter, "全部" and the search
 * dialog each build a condition list and a parameter list in step and hand them to Search.
 * Choosing a row appends its goods priced from the row's spdj.
 */
#include "pickers_stock/PartnerGoodsPicker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/sp_public_unit.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/DataSet.h"
#include "reference/DialogParts.h"
#include "reference/TreeCode.h"
#include "reference/sp_treeselect.h"

namespace {

GoodsListPicker::Definition PickerDefinition(const PartnerGoodsPicker::Side &side)
{
    GoodsListPicker::Definition s;
    s.formName = side.formName;
    s.caption = side.caption;
    s.iniSection = side.iniSection;
    s.statusChoice = true;
    s.stockTab = true;
    // The fourth quick-search box filters the partner's part number, titled from the side, for
    // example "供应商料号%".
    s.quickSearch = {{QStringLiteral("Edit1"), QStringLiteral("商品编号")},
                     {QStringLiteral("Edit2"), QStringLiteral("商品名称%")},
                     {QStringLiteral("Edit3"), QStringLiteral("条形码%")},
                     {QStringLiteral("Edit4"), side.partNoTitle + QStringLiteral("%")}};
    return s;
}

QVector<DBGridColumn> PartnerGoodsColumns(const PartnerGoodsPicker::Side &side)
{
    using PickerUi::Column;
    const QString q = DisplaySettings.QuantityFormat;
    const QString p = DisplaySettings.PriceFormat;
    // After the shared goods head come the agreed price spdj in the price format, the side's
    // part-number column, then the limit columns in the quantity format.
    return PickerUi::GoodsHeadColumns() << Column(QStringLiteral("spdj"), QStringLiteral("单价"), 70, p, true)
                                        << Column(side.partNoColumn, side.partNoTitle, 90) << PickerUi::LimitColumns(q);
}

// Wraps text for a like match anywhere: "abc" becomes "%abc%"; a % or _ typed by the user keeps
// its wildcard meaning.
QString Contains(const QString &text)
{
    return QStringLiteral("%") + text + QStringLiteral("%");
}

} // namespace

PartnerGoodsPicker::PartnerGoodsPicker(const Side &side, const QString &partnerCode, QWidget *parent)
    : GoodsListPicker(PickerDefinition(side), parent), m_side(side)
{
    ADOQuery1 = listDataSet();
    using P = PartnerGoodsPicker;
    SpeedButton1 = addButton(QStringLiteral("SpeedButton1"), QStringLiteral("全部&A"), &P::SpeedButton1Click);
    SpeedButton55 = addButton(QStringLiteral("SpeedButton55"), QStringLiteral("选中&S"), &P::SpeedButton55Click);
    SpeedButton4 = addButton(QStringLiteral("SpeedButton4"), QStringLiteral("商品信息&B"), &P::SpeedButton4Click);
    SpeedButton2 = addButton(QStringLiteral("SpeedButton2"), QStringLiteral("查询&F"), &P::SpeedButton2Click);
    SpeedButton6 = addButton(QStringLiteral("SpeedButton6"), QStringLiteral("退出&Q"), &P::SpeedButton6Click);
    setColumns(PartnerGoodsColumns(side));

    LoadPartner(partnerCode);
    buildTree();
}

PartnerGoodsPicker::~PartnerGoodsPicker() = default;

QString PartnerGoodsPicker::selectFrom() const
{
    // Every reload starts from this select. The where test on the relation table b keeps only
    // goods with a row for the partner, and a goods with two such rows comes twice. Its one
    // placeholder is the partner code, so the partner must be the first bound value.
    return QStringLiteral("select a.*, b.spdj, b.%1, b.bz from sp_spb as a left join %2 as b on a.spbh=b.spbh "
                          "where b.%3 = ?")
        .arg(m_side.partNoColumn, m_side.table, m_side.partnerColumn);
}

bool PartnerGoodsPicker::LoadPartner(const QString &partnerCode)
{
    // Disabled goods too: the status choice is not applied here.
    m_partner = partnerCode;
    // The partner is stored before the query, so later searches filter by it even if this load
    // fails; the limit keeps the opening list to 100 rows, ordered by goods code, then part
    // number.
    return reopen(selectFrom() + QStringLiteral(" order by a.spbh, b.%1 limit 100").arg(m_side.partNoColumn),
                  {partnerCode}, QString());
}

bool PartnerGoodsPicker::Search(const QString &conditions, const QVariantList &params)
{
    QString sql = selectFrom();
    // Extra conditions follow the partner test; a name search gives "… where b.gysbh = ? and
    // a.spmc like ? order by a.spbh, b.gyslh" bound to the partner and "%name%". Empty conditions
    // list every row of the partner, with no 100 limit.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" and ") + conditions;
    sql += QStringLiteral(" order by a.spbh, b.%1").arg(m_side.partNoColumn);
    return reopen(sql, QVariantList{m_partner} + params, QString());
}

void PartnerGoodsPicker::showEvent(QShowEvent *event)
{
    GoodsListPicker::showEvent(event);
    if (QLineEdit *name = quickEdit(QStringLiteral("Edit2")))
        name->setFocus();
}

void PartnerGoodsPicker::SpeedButton1Click()
{
    // The status choice and the tree selection stay as they are.
    if (!Search(QString(), {}))
        Msg::Info(PickerMsg::SearchFailed);
}

void PartnerGoodsPicker::RadioGroup1Click()
{
    QStringList parts;
    QVariantList params;
    const int status = statusIndex();
    // Status 0 lists goods not disabled, 1 only disabled ones, any other index adds no status
    // test; parts and params go to addNodeCondition together so a category test keeps its value in
    // step with its placeholder.
    if (status == 0)
        parts << QStringLiteral("a.spty<>'Y'");
    else if (status == 1)
        parts << QStringLiteral("a.spty='Y'");
    addNodeCondition(QStringLiteral("a.spflbh"), &parts, &params);
    if (!Search(parts.join(QStringLiteral(" and ")), params))
        Msg::Info(PickerMsg::SearchFailed);
}

void PartnerGoodsPicker::SpeedButton20Click()
{
    // Status choice and tree are not applied.
    QStringList parts;
    QVariantList params;
    const QString code = quickEdit(QStringLiteral("Edit1"))->text();
    const QString name = quickEdit(QStringLiteral("Edit2"))->text();
    const QString barcode = quickEdit(QStringLiteral("Edit3"))->text();
    const QString partNo = quickEdit(QStringLiteral("Edit4"))->text();
    // Empty boxes add nothing, and with all four empty the partner's full list loads; the code
    // matches exactly, the other three anywhere in the text.
    if (!code.isEmpty()) {
        parts << QStringLiteral("a.spbh = ?");
        params << code;
    }
    if (!name.isEmpty()) {
        parts << QStringLiteral("a.spmc like ?");
        params << Contains(name);
    }
    if (!barcode.isEmpty()) {
        parts << QStringLiteral("a.sptxm like ?");
        params << Contains(barcode);
    }
    if (!partNo.isEmpty()) {
        parts << QStringLiteral("b.%1 like ?").arg(m_side.partNoColumn);
        params << Contains(partNo);
    }
    if (!Search(parts.join(QStringLiteral(" and ")), params))
        Msg::Info(PickerMsg::SearchFailed);
}

void PartnerGoodsPicker::SpeedButton4Click()
{
    // Goods changed in the goods picker show their new values afterwards.
    BrowseGoods(this);
    ADOQuery1->requery();
}

void PartnerGoodsPicker::SpeedButton2Click()
{
    runDialog([this] { return createFindDialog(); });
}

void PartnerGoodsPicker::SpeedButton6Click()
{
    reject();
}

void PartnerGoodsPicker::SpeedButton55Click()
{
    if (!rowChosen(ADOQuery1))
        return;
    // Disabled goods stay refused by the rules' default, and the line price is the row's agreed
    // price spdj, not one chosen by PriceSourceCode.
    AppendRules rules;
    rules.priceColumn = QStringLiteral("spdj");
    appendForKind(*ADOQuery1, rules);
}

// ---------------------------------------------------------------- search dialog

PartnerGoodsFindDialog::PartnerGoodsFindDialog(PartnerGoodsPicker *picker) : QDialog(picker), m_picker(picker)
{
    setObjectName(picker->side().findFormName);
    setWindowTitle(QStringLiteral("查询"));
    auto *grid = new QGridLayout;
    int row = 0;
    // Each call puts a label and a box on the next grid row and advances row, so boxes appear in
    // call order; the event filter lets Enter in any box run the search.
    auto box = [&](QLineEdit *&edit, const QString &name, const QString &label) {
        grid->addWidget(new QLabel(label, this), row, 0);
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->installEventFilter(this);
        grid->addWidget(edit, row++, 1);
    };
    box(Edit1, QStringLiteral("Edit1"), QStringLiteral("商品编号"));
    box(Edit2, QStringLiteral("Edit2"), QStringLiteral("商品名称%"));
    box(Edit3, QStringLiteral("Edit3"), QStringLiteral("条形码%"));
    // Here Edit4 filters the goods model spgg, while the picker's quick-search Edit4 filters the
    // part number; in this dialog the part number is Edit16.
    box(Edit4, QStringLiteral("Edit4"), QStringLiteral("商品规格%"));
    box(Edit12, QStringLiteral("Edit12"), QStringLiteral("分类名称"));
    Edit12->setReadOnly(true);
    QPalette aqua = Edit12->palette();
    aqua.setColor(QPalette::Base, Qt::cyan);
    Edit12->setPalette(aqua);
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("选择"));
    SpeedButton4->setAutoDefault(false);
    // row - 1 is the row Edit12 just took, so the button sits beside the category box.
    grid->addWidget(SpeedButton4, row - 1, 2);
    box(Edit13, QStringLiteral("Edit13"), QStringLiteral("备注%"));
    box(Edit16, QStringLiteral("Edit16"), picker->side().partNoTitle + QStringLiteral("%"));

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &PartnerGoodsFindDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &PartnerGoodsFindDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &PartnerGoodsFindDialog::SpeedButton4Click);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void PartnerGoodsFindDialog::setCategory(const QString &code, const QString &text)
{
    m_categoryCode = code;
    Edit12->setText(text);
}

void PartnerGoodsFindDialog::SpeedButton1Click()
{
    QStringList parts;
    QVariantList params;
    // A condition and its value are added only for non-empty text; for the category the test uses
    // the chosen code, not the shown name.
    auto add = [&](const QString &text, const QString &condition, const QString &value) {
        if (text.isEmpty())
            return;
        parts << condition;
        params << value;
    };
    add(Edit1->text(), QStringLiteral("a.spbh = ?"), Edit1->text());
    add(Edit2->text(), QStringLiteral("a.spmc like ?"), Contains(Edit2->text()));
    add(Edit3->text(), QStringLiteral("a.sptxm like ?"), Contains(Edit3->text()));
    add(Edit4->text(), QStringLiteral("a.spgg like ?"), Contains(Edit4->text()));
    // The category matches the chosen node and its subtree through the like pattern
    // TreeCode::SubtreePattern builds.
    add(m_categoryCode, QStringLiteral("a.spflbh like ?"),
        TreeCode::SubtreePattern(m_categoryCode));
    add(Edit13->text(), QStringLiteral("a.spbz like ?"), Contains(Edit13->text()));
    add(Edit16->text(), QStringLiteral("b.%1 like ?").arg(m_picker->side().partNoColumn), Contains(Edit16->text()));
    if (!m_picker->Search(parts.join(QStringLiteral(" and ")), params))
        Msg::Info(PickerMsg::SearchFailed);
}

void PartnerGoodsFindDialog::SpeedButton2Click()
{
    reject();
}

void PartnerGoodsFindDialog::SpeedButton4Click()
{
    if (const auto category = m_categoryPicker.pick(this))
        setCategory(category->NodeCode, category->NodeText);
}

void PartnerGoodsFindDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program, not one made by the window system, clears the category
    // code.
    if (!event->spontaneous())
        m_categoryCode.clear();
}

void PartnerGoodsFindDialog::done(int result)
{
    // The kept category picker is freed on every close, accepted or rejected, before the dialog
    // ends.
    m_categoryPicker.free();
    QDialog::done(result);
}

bool PartnerGoodsFindDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in a box runs the search and is consumed, so it goes no further to the box or the
        // dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
