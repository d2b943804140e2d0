/*
 * The goods picker over sp_spb, in one of three modes. With a valid sink it appends the chosen
 * goods as lines to the opener. In value mode (caller code 5) it hands the goods back as a Tsp. In
 * browse mode (caller code 0) it only lists. ADOQuery1 holds the list, with sp_spb as its update
 * table. ADOQuery5 and ADOQuery3 load the customer and supplier price lists for the edit dialog.
 * FormShow sets buttons by rights and mode at each showing. Most openers reuse a picker kept in a
 * QPointer; the barcode opener and browsing free it afterwards.
 */
#include "pickers_stock/sp_spselect.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/sp_public_unit.h"
#include "partners_goods/GoodsRecords.h"
#include "partners_goods/sp_spselectadd.h"
#include "partners_goods/sp_spselectfind.h"
#include "partners_goods/sp_spselectupdate.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "reference/TreeCode.h"

namespace {

// Each right is checked in FormShow to enable its button, and again inside the button's handler.
const QString AddRight = QStringLiteral("03b6f1z");
const QString EditRight = QStringLiteral("03b6f2z");
const QString DeleteRight = QStringLiteral("03b6f3z");


GoodsListPicker::Definition PickerDefinition()
{
    GoodsListPicker::Definition s;
    s.formName = QStringLiteral("sp_spselect_frm");
    s.caption = QStringLiteral("商品信息");
    s.iniSection = QStringLiteral("SP");
    s.statusChoice = true;
    s.stockTab = true;
    // SpeedButton20Click reads these boxes through quickEdit by the names given here.
    s.quickSearch = {{QStringLiteral("Edit1"), QStringLiteral("商品编号")},
                     {QStringLiteral("Edit2"), QStringLiteral("商品名称%")},
                     {QStringLiteral("Edit3"), QStringLiteral("条形码%")}};
    return s;
}

// The goods list's columns; cost and purchase prices are never shown in
// the picker.
QVector<DBGridColumn> PickerColumns()
{
    // The price columns are hidden, not removed, so they stay in the column list.
    QVector<DBGridColumn> columns = GoodsColumns();
    for (DBGridColumn &c : columns)
        if (c.fieldName == QLatin1String("spcbj") || c.fieldName == QLatin1String("spjj"))
            c.visible = false;
    return columns;
}

} // namespace

Tsp_spselect_frm::Tsp_spselect_frm(QWidget *parent) : GoodsListPicker(PickerDefinition(), parent)
{
    ADOQuery1 = listDataSet();
    // Changes made through ADOQuery1 are written to sp_spb, keyed on spbh.
    ADOQuery1->setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
    ADOQuery5 = new DataSet(this);
    ADOQuery5->setObjectName(QStringLiteral("ADOQuery5"));
    ADOQuery3 = new DataSet(this);
    ADOQuery3->setObjectName(QStringLiteral("ADOQuery3"));

    SpeedButton1 = addButton(QStringLiteral("SpeedButton1"), QStringLiteral("全部&A"));
    SpeedButton2 = addButton(QStringLiteral("SpeedButton2"), QStringLiteral("添加&N"));
    SpeedButton3 = addButton(QStringLiteral("SpeedButton3"), QStringLiteral("修改&E"));
    SpeedButton4 = addButton(QStringLiteral("SpeedButton4"), QStringLiteral("删除&D"));
    SpeedButton55 = addButton(QStringLiteral("SpeedButton55"), QStringLiteral("选中&S"));
    SpeedButton5 = addButton(QStringLiteral("SpeedButton5"), QStringLiteral("查询&F"));
    SpeedButton7 = addButton(QStringLiteral("SpeedButton7"), QStringLiteral("退出&Q"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton4Click);
    connect(SpeedButton55, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton55Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tsp_spselect_frm::SpeedButton7Click);
    CheckBox1->hide(); // shown for the "商品信息&A" codes only

    setColumns(PickerColumns());

    // First load: at most 100 goods that are not disabled, in the database's order.
    reopen(QStringLiteral("select * from sp_spb where spty<>'Y' limit 100"), {}, QString());
    // The tree is built after the first list is loaded.
    buildTree();
}

Tsp_spselect_frm::~Tsp_spselect_frm() = default;

// ---------------------------------------------------------------- showing

void Tsp_spselect_frm::FormShow()
{
    // Rights are read at every showing, because a kept picker can be shown again.
    SpeedButton2->setEnabled(RightsAllow(AddRight));
    SpeedButton3->setEnabled(RightsAllow(EditRight));
    SpeedButton4->setEnabled(RightsAllow(DeleteRight));
    if (QLineEdit *name = quickEdit(QStringLiteral("Edit2")))
        name->setFocus();
    // Any earlier value choice is cleared, so PickGoodsValue returns only a goods picked in this
    // showing.
    m_valueChoice.reset();

    const int code = callerCode();
    // Value mode hides continuous selection. With a sink, the box follows m_continuousOffered. In
    // any other case its visibility is left as it was.
    if (code == 5)
        CheckBox1->hide();
    else if (lineSink().valid())
        CheckBox1->setVisible(m_continuousOffered);
    if (code == 0)
        m_browse = true;
    if (m_browse) {
        // "查询&F" and "退出&Q" close up to where "选中&S" stood.
        SpeedButton55->hide();
        CheckBox1->hide();
    }
    GoodsListPicker::FormShow();
}

std::optional<Tsp> Tsp_spselect_frm::PickGoodsValue()
{
    // An empty sink with code 5 puts the picker in value mode. Closing without a choice returns an
    // empty optional.
    setTarget(LineSink{}, 5);
    exec();
    return m_valueChoice;
}

void Tsp_spselect_frm::listDoubleClicked()
{
    // A double-click picks when 选中&S is visible, otherwise edits if editing is enabled, and
    // otherwise does nothing.
    if (!SpeedButton55->isHidden())
        SpeedButton55Click();
    else if (SpeedButton3->isEnabled())
        SpeedButton3Click();
}

// ---------------------------------------------------------------- lists

void Tsp_spselect_frm::SpeedButton1Click()
{
    // Every goods is loaded, disabled ones included, with no limit; then the root node is
    // selected.
    reopen(QStringLiteral("select * from sp_spb"), {}, QString());
    selectRoot();
}

void Tsp_spselect_frm::RadioGroup1Click()
{
    const QString node = selectedNodeCode();
    QStringList parts;
    QVariantList params;
    if (!TreeCode::IsRoot(node)) {
        parts << QStringLiteral("spflbh like ?");
        params << TreeCode::SubtreePattern(node);
    }
    // Status 0 keeps goods that are not disabled, 1 keeps only disabled ones, and any other index
    // keeps both.
    const int status = statusIndex();
    if (status == 0)
        parts << QStringLiteral("spty<>'Y'");
    else if (status == 1)
        parts << QStringLiteral("spty='Y'");
    QString sql = QStringLiteral("select * from sp_spb");
    if (!parts.isEmpty())
        sql += QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
    reopen(sql, params, QString());
}

void Tsp_spselect_frm::SpeedButton20Click()
{
    // Code exact, name and barcode anywhere; status and tree not applied.
    QStringList parts;
    QVariantList params;
    const QString code = quickEdit(QStringLiteral("Edit1"))->text();
    const QString name = quickEdit(QStringLiteral("Edit2"))->text();
    const QString barcode = quickEdit(QStringLiteral("Edit3"))->text();
    if (!code.isEmpty()) {
        parts << QStringLiteral("spbh = ?");
        params << code;
    }
    if (!name.isEmpty()) {
        parts << QStringLiteral("spmc like ?");
        // The name and barcode are wrapped in % so that they match anywhere in the column.
        params << QStringLiteral("%") + name + QStringLiteral("%");
    }
    if (!barcode.isEmpty()) {
        parts << QStringLiteral("sptxm like ?");
        params << QStringLiteral("%") + barcode + QStringLiteral("%");
    }
    QString sql = QStringLiteral("select * from sp_spb");
    if (!parts.isEmpty())
        sql += QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
    reopen(sql, params, PickerMsg::SearchFailed);
}

// ---------------------------------------------------------------- goods

void Tsp_spselect_frm::SpeedButton2Click()
{
    if (!RightsAllow(AddRight))
        return;
    Tsp_spselectadd_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_spselect_frm::SpeedButton3Click()
{
    if (!RightsAllow(EditRight))
        return;
    // An unopened or empty list leaves nothing to edit.
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty()) {
        Msg::Info(GoodsMsg::NothingToEdit);
        return;
    }
    const QString spbh = ADOQuery1->text(QStringLiteral("spbh"));
    // Both price lists must load before the edit dialog opens. The first failure stops the edit
    // with that list's message.
    if (!LoadPriceList(ADOQuery5, CustomerPrices(), spbh)) {
        Msg::Info(CustomerPrices().msgLoadFailed);
        return;
    }
    if (!LoadPriceList(ADOQuery3, SupplierPrices(), spbh)) {
        Msg::Info(SupplierPrices().msgLoadFailed);
        return;
    }
    Tsp_spselectupdate_frm dialog(ADOQuery1, ADOQuery5, ADOQuery3, this);
    dialog.exec();
}

void Tsp_spselect_frm::SpeedButton4Click()
{
    if (!RightsAllow(DeleteRight))
        return;
    if (!ADOQuery1->isOpen() || ADOQuery1->isEmpty()) {
        Msg::Info(GoodsMsg::NothingToDelete);
        return;
    }
    if (!Msg::Ask(GoodsMsg::AskDelete))
        return;
    // The goods and its price rows go together; stock rows and document
    // lines that name the goods stay.
    if (!DeleteCurrentGoods(ADOQuery1))
        Msg::Info(GoodsMsg::DeleteFailed);
}

void Tsp_spselect_frm::SpeedButton5Click()
{
    Tsp_spselectfind_frm dialog(ADOQuery1, this);
    dialog.exec();
}

void Tsp_spselect_frm::SpeedButton7Click()
{
    reject();
}

// ---------------------------------------------------------------- select

void Tsp_spselect_frm::SpeedButton55Click()
{
    // rowChosen decides whether there is a current row to pick; nothing happens without one.
    if (!rowChosen(ADOQuery1))
        return;
    // An opener with lines appends to them; value mode hands the goods back.
    const LineSink &sink = lineSink();
    // Without a sink, only value mode takes the goods. In browse mode this returns without doing
    // anything.
    if (!sink.valid()) {
        if (callerCode() == 5) {
            m_valueChoice = Tsp{ADOQuery1->text(QStringLiteral("spbh")), ADOQuery1->text(QStringLiteral("spmc"))};
            accept();
        }
        return;
    }
    // Any result other than Appended keeps the picker open for another try.
    if (AppendPickedGoods(*ADOQuery1, sink) != AppendResult::Appended)
        return;
    // The picker closes unless continuous selection is both offered and ticked.
    if (!(m_continuousOffered && continuousSelection()))
        accept();
}

// ---------------------------------------------------------------- openers

void OpenGoodsPicker(QPointer<Tsp_spselect_frm> &picker, const LineSink &sink, QWidget *parent)
{
    Tsp_spselect_frm *shown = KeptOrNew(picker, parent);
    shown->openFor(sink, true);
    shown->exec();
}

void OpenGoodsPickerForBarcode(QPointer<Tsp_spselect_frm> &picker, const LineSink &sink, const QString &barcode,
                               QWidget *parent)
{
    // A kept picker is used as well (unless the goods picker was freed since
    // it was made); either way it is freed after the showing.
    const std::unique_ptr<Tsp_spselect_frm> owned(KeptOrNew(picker, parent));
    owned->openFor(sink, false);
    DataSet *list = owned->ADOQuery1;
    list->close();
    // The list is replaced by a search for the barcode anywhere in sptxm, in code order, before
    // the picker is shown.
    list->setSql(QStringLiteral("select * from sp_spb where sptxm like ? order by spbh"));
    list->setParams({QStringLiteral("%") + barcode + QStringLiteral("%")});
    list->open();
    owned->exec();
}

void BrowseGoods(QWidget *parent)
{
    {
        // The picker lives on the stack and is destroyed at the end of this block, before
        // FreePicker runs.
        Tsp_spselect_frm picker(parent); // no target, caller code 0
        picker.exec();
    }
    // Freed after use: every opener's next showing starts with a new picker.
    FreePicker<Tsp_spselect_frm>();
}

void InstallGoodsPicker()
{
    // Each call of the registered factory returns a new goods picker with the given parent.
    SetGoodsPickerFactory([](QWidget *parent) -> QDialog * { return new Tsp_spselect_frm(parent); });
}
