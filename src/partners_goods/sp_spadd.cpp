/*
 * Builds the goods add dialog on a shared edit base. The constructor lays out four rows of fields,
 * two price-list tabs and the confirm buttons, then loads the units and connects the look-ups and
 * buttons. A save runs in a fixed order: checkTabs refuses while a price tab still has an unsaved
 * row, the code is checked or drawn, checkFields validates the fields and fills empty number
 * boxes, and SaveHostRow appends the row that writeRow builds while prepare writes both tabs'
 * changes under the same code. ChosenCategoryCode and Edit12 change together only through the
 * category picker, and done() frees both pickers.
 */
#include "partners_goods/sp_spadd.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "partners_goods/PriceListTab.h"

#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_spselectadd.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"
#include "reference/NameLookup.h"
#include "engine/NextMasterCode.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_treeselect.h"

// ---------------------------------------------------------------- shared part

GoodsEditDialog::GoodsEditDialog(const QString &formName, const QString &caption, bool editDialog, DataSet *host,
                                 QWidget *parent)
    : FormDialog(parent), m_host(host)
{
    // The form name is the only thing that tells the list's dialog from the picker's twin
    // (sp_spadd_frm or sp_spselectadd_frm), which otherwise run the same code.
    setObjectName(formName);
    setWindowTitle(caption);

    auto edit = [this](const char *name) { return NewFilteredEdit(this, name); };
    // Required captions are red and optional ones blue, and each caption is created as a child of
    // the dialog.
    auto label = [this](const QString &text, bool required) {
        auto *l = new QLabel(text, this);
        l->setStyleSheet(required ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
        return l;
    };

    Label1 = label(QStringLiteral("商品编号"), true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    ComboBox1 = NewFilteredCombo(this, "ComboBox1");
    ComboBox1->setMaxVisibleItems(20);
    Edit12 = edit("Edit12");
    // Read-only, so the category name can only come from the picker, which sets ChosenCategoryCode
    // at the same time; a typed name would not match the stored code.
    Edit12->setReadOnly(true);
    SpeedButton4 = NewChooserButton(this, "SpeedButton4", 28);
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    Edit6 = edit("Edit6");
    Edit5 = edit("Edit5");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit15 = edit("Edit15");
    Edit16 = edit("Edit16");
    Edit17 = edit("Edit17");
    Edit9 = edit("Edit9");
    // The 停用 box exists only in the edit dialog; in the add dialog CheckBox1 stays null, and the
    // layout and the tab order check for that.
    if (editDialog) {
        CheckBox1 = new QCheckBox(QStringLiteral("停用"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        // Watched so that Enter on the check box confirms, as it does in the one-line boxes.
        CheckBox1->installEventFilter(this);
    }
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves focus out of the remark instead of inserting a tab character.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(48);

    LimitToColumns(QStringLiteral("sp_spb"), {{Edit1, "spbh"}, {Edit2, "spmc"}, {Edit3, "sptxm"}, {Edit4, "spgg"},
                                             {ComboBox1, "spdwmc"}, {Edit12, "spflmc"}, {Memo1, "spbz"}});

    // Four rows of captions and boxes.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    // Each pair takes two grid columns, the caption at pair*2 and the box at pair*2+1; with extra,
    // the box and its button share one cell with no gap. For example, place(1, 1, …, Edit12,
    // SpeedButton4) puts the caption in column 2 and Edit12 with ▼ in column 3.
    auto place = [fields](int row, int pair, QWidget *caption, QWidget *box, QWidget *extra = nullptr) {
        fields->addWidget(caption, row, pair * 2);
        if (extra) {
            auto *both = new QHBoxLayout;
            both->setSpacing(0);
            both->addWidget(box, 1);
            both->addWidget(extra);
            fields->addLayout(both, row, pair * 2 + 1);
        } else {
            fields->addWidget(box, row, pair * 2 + 1);
        }
    };
    place(0, 0, Label1, Edit1);
    place(0, 1, label(QStringLiteral("商品名称"), true), Edit2);
    place(0, 2, label(QStringLiteral("条形码"), false), Edit3);
    place(0, 3, label(QStringLiteral("商品规格"), false), Edit4);
    place(1, 0, label(QStringLiteral("单位"), true), ComboBox1);
    place(1, 1, label(QStringLiteral("分类名称"), false), Edit12, SpeedButton4);
    place(1, 2, label(QStringLiteral("库存下限"), false), Edit6);
    place(1, 3, label(QStringLiteral("库存上限"), false), Edit5);
    // The six prices get a row of their own spanning all eight columns, and each box stretches
    // equally beside its caption.
    auto *prices = new QHBoxLayout;
    const QVector<QPair<QString, QLineEdit *>> priceBoxes{
        {QStringLiteral("成本价"), Edit7},   {QStringLiteral("进价"), Edit8},
        {QStringLiteral("报价"), Edit15},    {QStringLiteral("最低报价"), Edit16},
        {QStringLiteral("批发价"), Edit17},  {QStringLiteral("零售价"), Edit9}};
    for (const auto &p : priceBoxes) {
        prices->addWidget(label(p.first, false));
        prices->addWidget(p.second, 1);
    }
    fields->addLayout(prices, 2, 0, 1, 8);
    auto *last = new QHBoxLayout;
    if (CheckBox1)
        last->addWidget(CheckBox1);
    last->addWidget(label(QStringLiteral("备注"), false));
    last->addWidget(Memo1, 1);
    fields->addLayout(last, 3, 0, 1, 8);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Both tabs are given PartnerPicker for their ▼, so one partner picker serves customers and
    // suppliers.
    customerTab = new PriceListTab(CustomerPrices(), PartnerPicker, PageControl1);
    customerTab->setObjectName(QStringLiteral("TabSheet1"));
    supplierTab = new PriceListTab(SupplierPrices(), PartnerPicker, PageControl1);
    supplierTab->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(customerTab, CustomerPrices().caption);
    PageControl1->addTab(supplierTab, SupplierPrices().caption);
    PageControl1->setCurrentIndex(0);
    PageControl1->setFixedHeight(220);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addWidget(PageControl1);
    main->addLayout(NewConfirmButtons(this, &SpeedButton1, &SpeedButton2));
    setFixedSize(860, 420);

    // Focus in the order of the rows.
    QVector<QWidget *> order{Edit1, Edit2, Edit3, Edit4, ComboBox1, Edit12, Edit6, Edit5,
                             Edit7, Edit8, Edit15, Edit16, Edit17, Edit9};
    if (CheckBox1)
        order << CheckBox1;
    order << Memo1;
    // The focus chain is set pair by pair from this vector, so a change of order only needs the
    // vector reordered.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The look-up lists see the keys first: while one is shown it takes Enter.
    m_nameLookup = new NameLookup(Edit2, QStringLiteral("sp_spb"), QStringLiteral("spmc"));
    m_nameLookup->setObjectName(QStringLiteral("DBGridEh1"));
    m_barcodeLookup = new NameLookup(Edit3, QStringLiteral("sp_spb"), QStringLiteral("sptxm"));
    m_barcodeLookup->setObjectName(QStringLiteral("DBGridEh7"));

    // The units are loaded once, in the constructor. If the query fails the list stays empty, and
    // checkFields then refuses any unit.
    loadUnits();

    connect(SpeedButton1, &QPushButton::clicked, this, &GoodsEditDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &GoodsEditDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &GoodsEditDialog::SpeedButton4Click);
}

void GoodsEditDialog::loadUnits()
{
    ComboBox1->clear();
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select dwmc from sp_dwb order by dwmc"), {}, &ok);
    while (ok && q.next())
        ComboBox1->addItem(q.value(0).toString());
    // This is the same reset that clearBoxes uses, so a new dialog and a cleared one start alike.
    ClearCombo(ComboBox1);
}

QVector<QLineEdit *> GoodsEditDialog::numberBoxes() const
{
    // The order must match GoodsNumbers(). checkFields and writeRow pair boxes and numbers by
    // index, and treat index 0 and 1 as the lower and upper stock limit.
    return {Edit6, Edit5, Edit7, Edit8, Edit15, Edit16, Edit17, Edit9};
}

void GoodsEditDialog::SpeedButton2Click()
{
    close();
}

void GoodsEditDialog::SpeedButton4Click()
{
    // Fills both ChosenCategoryCode and the name shown in Edit12 from one pick.
    PickTreeNodeInto(CategoryPicker, &ChosenCategoryCode, Edit12);
}

// These slots only forward to the matching PriceListTab: customer for 20 to 25, supplier for 30 to
// 35.
void GoodsEditDialog::SpeedButton20Click() { customerTab->AddClick(); }
void GoodsEditDialog::SpeedButton21Click() { customerTab->EditClick(); }
void GoodsEditDialog::SpeedButton22Click() { customerTab->DeleteClick(); }
void GoodsEditDialog::SpeedButton23Click() { customerTab->SaveClick(); }
void GoodsEditDialog::SpeedButton24Click() { customerTab->CancelClick(); }
void GoodsEditDialog::SpeedButton25Click() { customerTab->PickClick(); }
void GoodsEditDialog::SpeedButton30Click() { supplierTab->AddClick(); }
void GoodsEditDialog::SpeedButton31Click() { supplierTab->EditClick(); }
void GoodsEditDialog::SpeedButton32Click() { supplierTab->DeleteClick(); }
void GoodsEditDialog::SpeedButton33Click() { supplierTab->SaveClick(); }
void GoodsEditDialog::SpeedButton34Click() { supplierTab->CancelClick(); }
void GoodsEditDialog::SpeedButton35Click() { supplierTab->PickClick(); }

bool GoodsEditDialog::checkTabs()
{
    // The customer tab is checked first; only the first pending tab's message is shown, and the
    // save stops there.
    for (PriceListTab *tab : {customerTab, supplierTab})
        if (tab->isPending()) {
            Msg::Info(tab->side().msgPending);
            return false;
        }
    return true;
}

bool GoodsEditDialog::checkFields()
{
    // Each refusal shows its message, moves focus to the box at fault and returns false, so the
    // first failing check ends the run.
    auto refuse = [](const QString &message, QWidget *focus) {
        Msg::Info(message);
        focus->setFocus();
        return false;
    };
    if (Edit2->text().isEmpty())
        return refuse(GoodsMsg::NameEmpty, Edit2);
    const QString unit = ComboBox1->currentText();
    if (unit.isEmpty())
        return refuse(GoodsMsg::UnitEmpty, ComboBox1);
    // The unit must match a listed unit ignoring case. With a listed unit KG, typing kg passes,
    // but writeRow stores the typed text rather than the listed spelling.
    bool listed = false;
    for (int i = 0; i < ComboBox1->count() && !listed; ++i)
        listed = ComboBox1->itemText(i).compare(unit, Qt::CaseInsensitive) == 0;
    if (!listed)
        return refuse(GoodsMsg::UnitUnknown, ComboBox1);
    // The category is checked only when a name is shown. The query tests ChosenCategoryCode, so a
    // category deleted from sp_flb after it was picked is refused.
    if (!Edit12->text().isEmpty()) {
        bool ok = false;
        QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_flb where flbh = ? limit 1"), {ChosenCategoryCode}, &ok);
        if (!ok || !q.next())
            return refuse(GoodsMsg::CategoryUnknown, Edit12);
    }

    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    const QVector<QLineEdit *> boxes = numberBoxes();
    // lower keeps the first number, the lower limit, for the check against the second, the upper
    // limit.
    double lower = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        QLineEdit *box = boxes.at(i);
        // An empty box gets a visible 0, so that writeRow reads a number from every box.
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        double value = 0;
        if (!ParseDecimal(box->text(), &value))
            return refuse(GoodsMsg::NotNumber(numbers.at(i).label), box);
        if (value < 0)
            return refuse(GoodsMsg::Negative(numbers.at(i).label), box);
        if (i == 0)
            lower = value;
        // An upper limit of 0 counts as none. Lower 10 with upper 5 is refused with focus on the
        // lower box; lower 10 with upper 0 passes.
        if (i == 1 && lower > value && value > 0)
            return refuse(GoodsMsg::LowerAboveUpper, Edit6);
    }
    return true;
}

// checkFields must run first: the number boxes then all hold parseable decimals, which is why
// ParseDecimal's result is not checked here.
void GoodsEditDialog::writeRow(QVariantMap &row, const QString &code, bool deactivated) const
{
    row.insert(QStringLiteral("spbh"), code);
    row.insert(QStringLiteral("spmc"), StoredText(Edit2->text()));
    row.insert(QStringLiteral("sptxm"), StoredText(Edit3->text()));
    row.insert(QStringLiteral("spgg"), StoredText(Edit4->text()));
    row.insert(QStringLiteral("spdwmc"), StoredText(ComboBox1->currentText()));
    // spflbh comes from ChosenCategoryCode and not from Edit12, so the code and the name must both
    // come from the same pick.
    row.insert(QStringLiteral("spflbh"), StoredText(ChosenCategoryCode));
    row.insert(QStringLiteral("spflmc"), StoredText(Edit12->text()));
    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    const QVector<QLineEdit *> boxes = numberBoxes();
    for (int i = 0; i < numbers.size(); ++i) {
        double value = 0;
        ParseDecimal(boxes.at(i)->text(), &value);
        row.insert(numbers.at(i).field, RoundGoodsNumber(numbers.at(i), value));
    }
    row.insert(QStringLiteral("spbz"), StoredText(Memo1->toPlainText()));
    // spty is stored as Y or N; the add dialog passes false, so new goods start active.
    row.insert(QStringLiteral("spty"), deactivated ? QStringLiteral("Y") : QStringLiteral("N"));
}

void GoodsEditDialog::done(int result)
{
    // Closing frees the pickers this dialog may have opened.
    CategoryPicker.free();
    PartnerPicker.free();
    QDialog::done(result);
}

bool GoodsEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The order of these tests matters. The barcode box and the open name and unit lists must be
    // handled before the general confirm below.
    if (IsEnterKey(event)) {
        if (watched == Edit3)
            return true; // the barcode box never confirms (its look-up list took Enter first when shown)
        if (watched == Edit2 && m_nameLookup && m_nameLookup->isShown())
            return QDialog::eventFilter(watched, event);
        if (ComboListTakesEnter(watched, ComboBox1))
            return QDialog::eventFilter(watched, event); // the open list takes Enter
        // In the add dialog CheckBox1 is null, so watched == CheckBox1 is never true there.
        if (qobject_cast<QLineEdit *>(watched) || watched == CheckBox1 || watched == ComboBox1) {
            // Enter confirms through the same slot as 确定, and the key is consumed so the box never
            // receives it.
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- add

Tsp_spadd_frm::Tsp_spadd_frm(DataSet *goods, QWidget *parent)
    : Tsp_spadd_frm(QStringLiteral("sp_spadd_frm"), goods, parent)
{
}

// Protected so that the picker's twin can reuse the add dialog under its own form name. Both pass
// editDialog as false, so neither has a 停用 box.
Tsp_spadd_frm::Tsp_spadd_frm(const QString &formName, DataSet *goods, QWidget *parent)
    : GoodsEditDialog(formName, QStringLiteral("添加商品信息"), false, goods, parent)
{
}

void Tsp_spadd_frm::FormShow()
{
    // The category code is cleared on each showing, so a code left from an earlier showing cannot
    // be stored.
    ChosenCategoryCode.clear();
    const bool automatic = AutoNumberingOn();
    ShowCodeNumbering(Label1, Edit1, automatic, QStringLiteral("color: red;"));
    // Focus starts on the name when the code will be drawn, and on the code box otherwise.
    if (automatic)
        Edit2->setFocus();
    else
        Edit1->setFocus();
}

// Resets the dialog for the next goods item after a save. The price tabs also drop their lists,
// since their rows were already written under the previous item's code.
void Tsp_spadd_frm::clearBoxes()
{
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit4, Edit12})
        box->clear();
    for (QLineEdit *box : numberBoxes())
        box->clear();
    ClearCombo(ComboBox1);
    Memo1->clear();
    ChosenCategoryCode.clear();
    customerTab->clearList();
    supplierTab->clearList();
    if (AutoNumberingOn())
        Edit2->setFocus();
    else
        Edit1->setFocus();
}

void Tsp_spadd_frm::SpeedButton1Click()
{
    // Read once, so the code check below and the drawing inside prepare use the same setting.
    const bool autoNumbering = AutoNumberingOn();
    if (!checkTabs())
        return;
    // A typed code is checked only without automatic numbering: an empty code, or one already in
    // sp_spb, is refused before any other field.
    if (!autoNumbering
        && !CheckTypedCode(Edit1, QStringLiteral("select 1 from sp_spb where spbh = ? limit 1"), GoodsMsg::CodeEmpty,
                           GoodsMsg::CodeTaken, GoodsMsg::SaveFailed))
        return;
    if (!checkFields())
        return;

    // GoodsSeries' own failure message is GoodsMsg::CodeDrawFailed.
    QString code = Edit1->text();
    const auto prepare = [&]() -> QString {
        if (autoNumbering) {
            const QString failure = DrawCodeInto(GoodsSeries, Edit1, &code, GoodsMsg::SaveFailed);
            // DrawCodeInto returns an empty string on success and a message otherwise, and that
            // message becomes the save's failure.
            if (!failure.isEmpty())
                return failure;
        }
        // Each tab writes its pending price rows under the goods code; if either tab fails, the
        // save stops with the general message.
        if (!customerTab->writeChanges(code) || !supplierTab->writeChanges(code))
            return GoodsMsg::SaveFailed;
        return QString();
    };
    // committed() below runs on both tabs only after this returns true.
    if (!SaveHostRow(host(), HostRow::Append, GoodsMsg::SaveFailed, prepare, [&](QVariantMap &row) { writeRow(row, code, false); }, true))
        return;
    customerTab->committed();
    supplierTab->committed();
    // Answering yes clears the boxes for another item in the same showing; answering no accepts
    // and closes the dialog.
    if (Msg::Ask(GoodsMsg::AddMore))
        clearBoxes();
    else
        accept();
}

// ---------------------------------------------------------------- the picker's twin

Tsp_spselectadd_frm::Tsp_spselectadd_frm(DataSet *goods, QWidget *parent)
    : Tsp_spadd_frm(QStringLiteral("sp_spselectadd_frm"), goods, parent)
{
}
