#pragma once
// The shape every goods-line picker shares (the goods picker, the stock and
// stock-alarm pickers, the partner-goods and latest-trade pickers): a modal
// window with a toolbar of commands, the box "连续选择", optional quick-search
// boxes (each with room for a whole goods code; under the commands in a
// window too narrow for both on one line); on the left an optional status
// choice ("正常" / "停用" / "全部"), the goods-category tree and an optional
// tab "库存信息" with the stock of the current goods in every warehouse; the
// read-only list grid filling the rest.
//
// Common behaviour:
//  - creation builds the tree (root "商品分类信息", code "0000") once, selects
//    the root and expands everything;
//  - every showing sizes the window to the screen less 100 pixels each way,
//    centred, and (for a picker with a DezUD.ini section, while the box is
//    shown) reads the tick of "连续选择";
//  - every way of closing writes the tick back (same condition) and only
//    hides the window: the opener keeps it, with its list, filter and tick,
//    and frees it when the opener itself closes;
//  - rows of disabled goods (spty "Y") are drawn in red; title clicks sort
//    the list; Esc closes; Enter in a quick-search box searches;
//  - the list is windowed (DataSet::setWindowed): a list of every goods item
//    keeps only the rows in view in memory.
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "pickers_stock/PickedGoods.h"
#include "platform/dialogs/Messages.h"
#include "pickers_stock/StockPagesWindow.h"
#include "platform/grid/DataSetModel.h"

class DataSet;
class DBGridEh;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QGroupBox;
class QTabWidget;
class QTreeWidget;

class GoodsListPicker : public QDialog {
    Q_OBJECT
public:
    struct Definition {
        QString formName;      // "sp_spselect_frm"
        QString caption;       // "商品信息"
        QString listName = QStringLiteral("ADOQuery1"); // the list dataset
        QString gridName = QStringLiteral("DBGridEh1"); // its grid
        QString treeName = QStringLiteral("TreeView1");
        QString iniSection;    // DezUD.ini section of "连续选择"; empty: not kept
        QString pageCaption;   // a one-page PageControl1 around everything; empty: none
        bool statusChoice = false; // RadioGroup1 above the tree
        bool stockTab = false;     // "库存信息" with DBGridEh4 over ADOQuery4
        // Quick-search boxes (objectName, label), then "查询&Y" (SpeedButton20).
        QVector<QPair<QString, QString>> quickSearch;
    };

    ~GoodsListPicker() override;

    // The dialog this picker appends to and the caller code of that opening
    // (what the target's kind and mode make of this picker: 0 when it does
    // not serve the kind); the picker keeps both until its next opening.
    const LineSink &lineSink() const { return m_sink; }
    int callerCode() const { return m_callerCode; }
    void setTarget(const LineSink &sink, int callerCode)
    {
        m_sink = sink;
        m_callerCode = callerCode;
    }

    DataSet *listDataSet() const { return m_list; }
    DBGridEh *listGrid() const { return m_grid; }
    QTreeWidget *treeView() const { return m_tree; }
    QCheckBox *continuousBox() const { return CheckBox1; }
    DataSet *stockDataSet() const { return ADOQuery4; }
    DBGridEh *stockGrid() const { return DBGridEh4; }
    QPushButton *button(const QString &objectName) const;
    QLineEdit *quickEdit(const QString &objectName) const;

    // Status choice: 0 "正常", 1 "停用", 2 "全部".
    int statusIndex() const;
    void setStatusIndex(int index);
    // The code of the selected tree node ("0000" for the root).
    QString selectedNodeCode() const;
    // The selected node's condition on the category-code column `column`
    // ("b.spflbh"): none for the root, else its subtree.
    void addNodeCondition(const QString &column, QStringList *parts, QVariantList *params) const;
    bool selectNode(const QString &code);
    void selectRoot();

    QCheckBox *CheckBox1 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    DataSet *ADOQuery4 = nullptr; // stock of the current goods (stock tab)
    DBGridEh *DBGridEh4 = nullptr;

public Q_SLOTS:
    // Every showing: size and the tick of "连续选择". Subclasses adding to it
    // call the base.
    virtual void FormShow();

protected:
    GoodsListPicker(const Definition &definition, QWidget *parent);

    // Toolbar buttons, left to right, before the box "连续选择".
    QPushButton *addButton(const QString &objectName, const QString &caption);
    // The same, clicks calling the picker's slot.
    template <class Picker>
    QPushButton *addButton(const QString &objectName, const QString &caption, void (Picker::*onClick)())
    {
        QPushButton *b = addButton(objectName, caption);
        connect(b, &QPushButton::clicked, static_cast<Picker *>(this), onClick);
        return b;
    }
    void setColumns(const QVector<DBGridColumn> &columns, int frozen = 2);
    // Builds the category tree, selects its root and expands it; a failure
    // keeps the nodes built so far.
    void buildTree();

    // Closes the list, gives it the statement and opens it. On failure the
    // message (when not empty) is shown and the list stays closed.
    bool reopen(const QString &sql, const QVariantList &params, const QString &failureMessage);

    // What the subclasses add: a double-click on the list, Enter in a
    // quick-search box, a double-click on a tree node, a click on the status
    // choice.
    virtual void listDoubleClicked() {}
    virtual void quickSearch() {}
    virtual void treeDoubleClicked() {}
    virtual void statusClicked() {}

    // After "全部&A" reloaded the list: the root selected when it loaded,
    // else "查询过程中出现错误!".
    void allLoaded(bool loaded);

    // Reloads the stock tab for the current goods; errors keep the tab as it was.
    void reloadStock();
    // Whether "连续选择" is shown (not hidden by a mode) and ticked.
    bool continuousSelection() const;

    // "选中": whether `picked` is open with a current row; "没有选中数据!"
    // when not.
    static bool rowChosen(const DataSet *picked);
    // Appends the goods of `picked`'s current row to the sink by `rules`
    // (nothing without a sink: a picker opened only to browse); after an
    // append the picker closes unless "连续选择" is ticked.
    void appendChosen(const DataSet &picked, const AppendRules &rules = {});
    // appendChosen when the picker serves its target's kind (its caller code
    // is not 0).
    void appendForKind(const DataSet &picked, const AppendRules &rules = {});
    // Runs a search dialog of the picker modally and frees it afterwards;
    // nothing happens when `create` gives none.
    void runDialog(const std::function<QDialog *()> &create);

    void showEvent(QShowEvent *event) override;
    // Every way of closing: writes the tick of "连续选择" when the box is shown.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QHBoxLayout *buttonBar() const { return m_buttonBar; }
    const Definition &definition() const { return m_definition; }

private:
    Definition m_definition;
    LineSink m_sink;
    int m_callerCode = 0;
    DataSet *m_list = nullptr;
    DBGridEh *m_grid = nullptr;
    QTreeWidget *m_tree = nullptr;
    QHBoxLayout *m_buttonBar = nullptr;
    QVector<QRadioButton *> m_status;
    QVector<QLineEdit *> m_quick;
};

// Column helpers of the pickers' grids.
namespace PickerUi {
using StockUi::Column;
using StockUi::CountFooter; // "记录数" over the row count
// The goods columns a picker's grid opens with (商品编号 with the row count,
// 商品名称, 商品规格, 分类名称, 单位), and the limits, barcode, remark and
// status it ends with.
inline QVector<DBGridColumn> GoodsHeadColumns() { return StockUi::GoodsHeadColumns(90, 140, 80); }
using StockUi::LimitColumns;
// A label over the sum of another column: "总计" under ckmc, the sum under kcsl.
inline void SumFooter(DBGridColumn &column) { StockUi::SumFooter(column, QStringLiteral("总计")); }
} // namespace PickerUi

// The opening of a picker bound to one partner (the partner-goods pickers,
// OpenSupplierGoodsPicker and OpenCustomerGoodsPicker, and the latest-trade
// pickers) by an entry or edit dialog; Picker::PickerSide() names its side:
//  1. an empty partner code shows the kind's message ("供应商编号不能为空!",
//     "客户编号不能为空!", "往来单位编号不能为空!") and opens nothing;
//  2. a kept picker loaded for another partner gets that partner's first
//     100 rows;
//  3. the picker is created for the partner when the variable is empty,
//     handed the dialog as its target with the dialog's caller code
//     (Picker::PickerSide().targetCode) and shown modally.
// A failed reload in step 2 ends the opening quietly. False only for step 1.
template <class Picker>
bool OpenPartnerBoundPicker(QPointer<Picker> &picker, const LineSink &sink, const QString &partnerCode,
                            QWidget *parent)
{
    if (partnerCode.isEmpty()) {
        if (sink.kind)
            Msg::Info(sink.kind->partnerEmptyMessage());
        return false;
    }
    const auto side = Picker::PickerSide();
    if (picker && picker->partner() != partnerCode && !picker->LoadPartner(partnerCode))
        return true;
    if (!picker)
        picker = new Picker(partnerCode, parent);
    picker->setTarget(sink, side.targetCode(sink));
    picker->exec();
    return true;
}
