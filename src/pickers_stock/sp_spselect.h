#pragma once
// The goods picker "商品信息" of the whole system: goods by category, status,
// code, name and barcode, the stock of the current goods in every warehouse,
// goods added, edited, searched and deleted in place, and the command
// "选中&S" that hands the current goods to the opener.
//
// Every opener hands the picker its target and caller code just before it
// shows the picker (callerCode()); what "选中&S" does follows the opening:
//  - an entry or edit dialog (its LineSink given with openFor, the code
//    GoodsPickerCallerCode): the goods are appended to that dialog's lines
//    with AppendPickedGoods; disabled goods are refused. Opened by
//    "商品信息&A" the picker stays open for the next goods while "连续选择" is
//    ticked; opened by "增行&Y" it closes after one line;
//  - 5 without lines, value mode (PickGoodsValue, the "▼" beside the
//    goods-code box of a criteria dialog): the goods' code and name are
//    handed back and the picker closes; disabled goods are handed back too.
//    Every showing empties that choice first;
//  - 0, browse mode ("商品信息&B" of the partner-goods pickers): "选中&S" is
//    hidden for the rest of the instance's life.
//
// The picker only hides when it closes. Openers that keep it ("商品信息&A",
// criteria dialogs) show the same list, filter and tick next time and free
// it when they close; the "增行&Y" opener and browse mode free it at once.
// A window that frees the goods picker for every opener
// (FreePicker<Tsp_spselect_frm>(), ReferencePicker.h) makes each opener's
// next showing start with a new picker.
#include <QPointer>

#include "pickers_stock/GoodsListPicker.h"
#include "pickers_stock/GoodsValuePicker.h"
#include "reference/ReferencePicker.h"

class QPushButton;

class Tsp_spselect_frm : public GoodsListPicker, public GoodsValuePicking {
    Q_OBJECT
public:
    explicit Tsp_spselect_frm(QWidget *parent = nullptr);
    ~Tsp_spselect_frm() override;

    // The goods list (sp_spb rows; written through by the goods dialogs,
    // replaced by the search dialog and the "增行&Y" opener).
    DataSet *ADOQuery1 = nullptr;
    // Customer and supplier price rows of the current goods, loaded by
    // "修改&E" for the edit dialog, which writes back through them.
    DataSet *ADOQuery5 = nullptr;
    DataSet *ADOQuery3 = nullptr;

    QPushButton *SpeedButton1 = nullptr;  // 全部&A
    QPushButton *SpeedButton2 = nullptr;  // 添加&N  (03b6f1z)
    QPushButton *SpeedButton3 = nullptr;  // 修改&E  (03b6f2z)
    QPushButton *SpeedButton4 = nullptr;  // 删除&D  (03b6f3z)
    QPushButton *SpeedButton55 = nullptr; // 选中&S
    QPushButton *SpeedButton5 = nullptr;  // 查询&F
    QPushButton *SpeedButton7 = nullptr;  // 退出&Q

public Q_SLOTS:
    void SpeedButton1Click();  // every goods, the root selected
    void SpeedButton2Click();  // add goods (Tsp_spselectadd_frm on ADOQuery1)
    void SpeedButton3Click();  // edit the current goods (Tsp_spselectupdate_frm)
    void SpeedButton4Click();  // delete the current goods with its price rows
    void SpeedButton55Click(); // hand the current goods to the opener
    void SpeedButton5Click();  // goods search dialog (Tsp_spselectfind_frm)
    void SpeedButton7Click();  // close
    void SpeedButton20Click(); // quick search by code, name%, barcode%
    void RadioGroup1Click();   // category and status filter
    void FormShow() override;

public:
    // The dialog the goods go to, and whether "连续选择" is offered (the
    // "商品信息&A" opening, caller code GoodsPickerCallerCode(sink, false))
    // or not (the "增行&Y" opening, GoodsPickerCallerCode(sink, true)).
    void openFor(const LineSink &sink, bool continuousOffered)
    {
        setTarget(sink, GoodsPickerCallerCode(sink, !continuousOffered));
        m_continuousOffered = continuousOffered;
    }
    // Value mode: no lines, caller code 5.
    std::optional<Tsp> PickGoodsValue() override;
    // The goods chosen in value mode in the latest showing.
    const std::optional<Tsp> &valueChoice() const { return m_valueChoice; }
    // Whether the goods picker was freed for every opener since this one was
    // made (its opener then shows a new one).
    bool freedSinceMade() const override { return m_made.freedSince(); }

protected:
    void listDoubleClicked() override;
    void quickSearch() override { SpeedButton20Click(); }
    void treeDoubleClicked() override { RadioGroup1Click(); }
    void statusClicked() override { RadioGroup1Click(); }

private:
    bool m_browse = false; // opened once in browse mode: "选中&S" gone for good
    bool m_continuousOffered = true;
    std::optional<Tsp> m_valueChoice;
    FreedMark<Tsp_spselect_frm> m_made;
};

// ---------------------------------------------------------------- openers
// Each opener creates the picker into the caller's variable when it is
// empty, or when the goods picker was freed since the kept one was made
// (KeptOrNew), hands it its target and caller code and shows it modally. The
// caller frees what stays in its variable when it closes.

// "商品信息&A" of an entry or edit dialog: the dialog's odd code, the dialog
// as the target; the picker is kept.
void OpenGoodsPicker(QPointer<Tsp_spselect_frm> &picker, const LineSink &sink, QWidget *parent = nullptr);

// "增行&Y" when the barcode box text matches several goods: the dialog's even
// code; the list becomes the goods whose barcode contains the text, in code
// order; after the showing the picker is freed and the variable cleared.
void OpenGoodsPickerForBarcode(QPointer<Tsp_spselect_frm> &picker, const LineSink &sink, const QString &barcode,
                               QWidget *parent = nullptr);

// "商品信息&B" of the partner-goods pickers: browse mode in a fresh picker;
// after the showing the goods picker is freed for every opener, so that the
// dialog's next "商品信息&A" starts afresh.
void BrowseGoods(QWidget *parent = nullptr);

// Makes the "▼" buttons of the criteria dialogs (PickGoodsCode) open this
// picker in value mode. Called once at start-up.
void InstallGoodsPicker();
