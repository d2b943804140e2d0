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

#include "common/sp_public_unit.h"
#include "partners_goods/PriceListTab.h"

#include "partners_goods/PartnerRecords.h"
#include "partners_goods/sp_spselectadd.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/NameLookup.h"
#include "reference/NextMasterCode.h"
#include "reference/ReferencePicker.h"
#include "reference/TreePickerVariables.h"

namespace {
// Empty boxes are stored as empty text, not as null.
QString Text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

bool IsEnter(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

// ---------------------------------------------------------------- shared part

GoodsEditDialog::GoodsEditDialog(const QString &formName, const QString &caption, bool editDialog, DataSet *host,
                                 QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(formName);
    setWindowTitle(caption);

    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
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
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->installEventFilter(this);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(this);
    Edit12 = edit("Edit12");
    Edit12->setReadOnly(true);
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("选择"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    SpeedButton4->setFixedWidth(28);
    Edit6 = edit("Edit6");
    Edit5 = edit("Edit5");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit15 = edit("Edit15");
    Edit16 = edit("Edit16");
    Edit17 = edit("Edit17");
    Edit9 = edit("Edit9");
    if (editDialog) {
        CheckBox1 = new QCheckBox(QStringLiteral("停用"), this);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->installEventFilter(this);
    }
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(48);

    // Four rows of captions and boxes.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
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
    customerTab = new PriceListTab(CustomerPrices(), PageControl1);
    customerTab->setObjectName(QStringLiteral("TabSheet1"));
    supplierTab = new PriceListTab(SupplierPrices(), PageControl1);
    supplierTab->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(customerTab, CustomerPrices().caption);
    PageControl1->addTab(supplierTab, SupplierPrices().caption);
    PageControl1->setCurrentIndex(0);
    PageControl1->setFixedHeight(220);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addWidget(PageControl1);
    main->addLayout(buttons);
    setFixedSize(860, 420);

    // Focus in the order of the rows.
    QVector<QWidget *> order{Edit1, Edit2, Edit3, Edit4, ComboBox1, Edit12, Edit6, Edit5,
                             Edit7, Edit8, Edit15, Edit16, Edit17, Edit9};
    if (CheckBox1)
        order << CheckBox1;
    order << Memo1;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The look-up lists see the keys first: while one is shown it takes Enter.
    m_nameLookup = new NameLookup(Edit2, QStringLiteral("sp_spb"), QStringLiteral("spmc"));
    m_nameLookup->setObjectName(QStringLiteral("DBGridEh1"));
    m_barcodeLookup = new NameLookup(Edit3, QStringLiteral("sp_spb"), QStringLiteral("sptxm"));
    m_barcodeLookup->setObjectName(QStringLiteral("DBGridEh7"));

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
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

QVector<QLineEdit *> GoodsEditDialog::numberBoxes() const
{
    return {Edit6, Edit5, Edit7, Edit8, Edit15, Edit16, Edit17, Edit9};
}

void GoodsEditDialog::SpeedButton2Click()
{
    close();
}

void GoodsEditDialog::SpeedButton4Click()
{
    if (OpenReferencePicker(sp_flselect_frm, GoodsCategoryPick.PickState)) {
        ChosenCategoryCode = GoodsCategoryPick.NodeCode;
        Edit12->setText(GoodsCategoryPick.NodeText);
    }
}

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
    for (PriceListTab *tab : {customerTab, supplierTab})
        if (tab->isPending()) {
            Msg::Info(tab->side().msgPending);
            return false;
        }
    return true;
}

bool GoodsEditDialog::checkFields()
{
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
    bool listed = false;
    for (int i = 0; i < ComboBox1->count() && !listed; ++i)
        listed = ComboBox1->itemText(i).compare(unit, Qt::CaseInsensitive) == 0;
    if (!listed)
        return refuse(GoodsMsg::UnitUnknown, ComboBox1);
    if (!Edit12->text().isEmpty()) {
        bool ok = false;
        QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_flb where flbh = ? limit 1"), {ChosenCategoryCode}, &ok);
        if (!ok || !q.next())
            return refuse(GoodsMsg::CategoryUnknown, Edit12);
    }

    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    const QVector<QLineEdit *> boxes = numberBoxes();
    double lower = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        QLineEdit *box = boxes.at(i);
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        double value = 0;
        if (!ParseDecimal(box->text(), &value))
            return refuse(GoodsMsg::NotNumber(numbers.at(i).label), box);
        if (value < 0)
            return refuse(GoodsMsg::Negative(numbers.at(i).label), box);
        if (i == 0)
            lower = value;
        if (i == 1 && lower > value && value > 0)
            return refuse(GoodsMsg::LowerAboveUpper, Edit6);
    }
    return true;
}

void GoodsEditDialog::writeRow(const QString &code, bool deactivated)
{
    m_host->setValue(QStringLiteral("spbh"), code);
    m_host->setValue(QStringLiteral("spmc"), Text(Edit2->text()));
    m_host->setValue(QStringLiteral("sptxm"), Text(Edit3->text()));
    m_host->setValue(QStringLiteral("spgg"), Text(Edit4->text()));
    m_host->setValue(QStringLiteral("spdwmc"), Text(ComboBox1->currentText()));
    m_host->setValue(QStringLiteral("spflbh"), Text(ChosenCategoryCode));
    m_host->setValue(QStringLiteral("spflmc"), Text(Edit12->text()));
    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    const QVector<QLineEdit *> boxes = numberBoxes();
    for (int i = 0; i < numbers.size(); ++i) {
        double value = 0;
        ParseDecimal(boxes.at(i)->text(), &value);
        m_host->setValue(numbers.at(i).field, RoundGoodsNumber(numbers.at(i), value));
    }
    m_host->setValue(QStringLiteral("spbz"), Text(Memo1->toPlainText()));
    m_host->setValue(QStringLiteral("spty"), deactivated ? QStringLiteral("Y") : QStringLiteral("N"));
}

void GoodsEditDialog::rereadHost()
{
    if (m_host->state() != DataSet::State::Browse)
        m_host->cancel();
    m_host->requery();
}

void GoodsEditDialog::done(int result)
{
    // Closing frees the pickers this dialog may have opened.
    FreeReferencePicker(sp_flselect_frm);
    FreePartnerPicker();
    QDialog::done(result);
}

bool GoodsEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && IsEnter(event)) {
        if (watched == Edit3)
            return true; // the barcode box never confirms (its look-up list took Enter first when shown)
        if (watched == Edit2 && m_nameLookup && m_nameLookup->isShown())
            return QDialog::eventFilter(watched, event);
        const bool inCombo = watched == ComboBox1 || watched == ComboBox1->lineEdit();
        if (inCombo && ComboBox1->view()->isVisible())
            return QDialog::eventFilter(watched, event); // the open list takes Enter
        if (qobject_cast<QLineEdit *>(watched) || watched == CheckBox1 || inCombo) {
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

Tsp_spadd_frm::Tsp_spadd_frm(const QString &formName, DataSet *goods, QWidget *parent)
    : GoodsEditDialog(formName, QStringLiteral("添加商品信息"), false, goods, parent)
{
}

void Tsp_spadd_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tsp_spadd_frm::FormShow()
{
    ChosenCategoryCode.clear();
    if (AutoNumberingOn()) {
        Label1->setStyleSheet(QStringLiteral("color: blue;"));
        Edit1->setStyleSheet(QStringLiteral("background-color: aqua;"));
        Edit1->setReadOnly(true);
        Edit2->setFocus();
    } else {
        Label1->setStyleSheet(QStringLiteral("color: red;"));
        Edit1->setStyleSheet(QString());
        Edit1->setReadOnly(false);
        Edit1->setFocus();
    }
}

void Tsp_spadd_frm::clearBoxes()
{
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit4, Edit12})
        box->clear();
    for (QLineEdit *box : numberBoxes())
        box->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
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
    const bool autoNumbering = AutoNumberingOn();
    if (!checkTabs())
        return;
    if (!autoNumbering) {
        const QString code = Edit1->text();
        if (code.isEmpty()) {
            Msg::Info(GoodsMsg::CodeEmpty);
            Edit1->setFocus();
            return;
        }
        bool ok = false;
        QSqlQuery q = Db::Exec(QStringLiteral("select 1 from sp_spb where spbh = ? limit 1"), {code}, &ok);
        if (!ok || q.next()) {
            Msg::Info(ok ? GoodsMsg::CodeTaken : GoodsMsg::SaveFailed);
            Edit1->setFocus();
            return;
        }
    }
    if (!checkFields())
        return;

    DataSet *goods = host();
    QString failure;
    bool appended = false;
    {
        Db::TransactionGuard tx;
        QString code = Edit1->text();
        if (!tx.started()) {
            failure = GoodsMsg::SaveFailed;
        } else if (autoNumbering) {
            const NumberDraw draw = NextMasterCode(GoodsSeries);
            if (!draw.ok) {
                failure = draw.firstDrawFailed ? GoodsMsg::CodeDrawFailed : GoodsMsg::SaveFailed;
            } else {
                code = draw.code;
                Edit1->setText(code);
            }
        }
        if (failure.isEmpty()
            && (!customerTab->writeChanges(code) || !supplierTab->writeChanges(code)))
            failure = GoodsMsg::SaveFailed;
        if (failure.isEmpty()) {
            goods->disableControls();
            goods->append();
            appended = true;
            writeRow(code, false);
            const bool posted = goods->post();
            goods->enableControls();
            if (!posted || !tx.commit())
                failure = GoodsMsg::SaveFailed;
        }
        if (!failure.isEmpty())
            tx.rollback();
    }
    if (!failure.isEmpty()) {
        Msg::Info(failure);
        if (appended)
            rereadHost();
        return;
    }
    customerTab->committed();
    supplierTab->committed();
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
