#pragma once
// The goods add and edit dialogs. Both work for their opener's goods query
// (the goods list window's, or the goods picker's for the picker's twins):
// they write the goods row to sp_spb, and the query then shows it as stored
// (SaveHostRow), the added row after its last one, the edited row in its
// place, either as the current row. Under
// the fields two price-list tabs (PriceListTab.h) hold the goods item's
// customer and supplier prices; the dialog's save writes them in the same
// transaction as the goods row.
//
// Fields, in four rows and in focus order: 商品编号 Edit1, 商品名称 Edit2
// (F1/F2 name look-up), 条形码 Edit3 (F1/F2 barcode look-up), 商品规格 Edit4 /
// 单位 ComboBox1 (the goods units), 分类名称 Edit12 (read-only, "▼"
// SpeedButton4 chooses), 库存下限 Edit6, 库存上限 Edit5 / 成本价 Edit7, 进价
// Edit8, 报价 Edit15, 最低报价 Edit16, 批发价 Edit17, 零售价 Edit9 / 停用
// CheckBox1 (edit dialog only), 备注 Memo1. Then the page control
// PageControl1 with the tabs "客户--商品关联" and "供应商--商品关联", then
// "确定&Y" SpeedButton1 and "退出&Q" SpeedButton2.
//
// Keys: Enter confirms in the one-line boxes and on "停用"; in the name box
// only while its look-up list is hidden; in the unit box only while its list
// is closed; in the barcode box never (a scanner ends what it types with
// Enter); in the remark it starts a new line. Esc closes the dialog, dropping
// whatever was not saved.
#include "platform/dialogs/FormDialog.h"
#include <QVariantMap>

#include "partners_goods/GoodsRecords.h"
#include "reference/ReferencePicker.h"

class DataSet;
class NameLookup;
class PriceListTab;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Tsp_flselect_frm;
class Tsp_wldwselect_frm;

class GoodsEditDialog : public FormDialog {
    Q_OBJECT
public:
    DataSet *host() const { return m_host; }

    // The category code to be stored (spflbh); the name shows in Edit12.
    QString ChosenCategoryCode;
    // The pickers the dialog keeps until it closes (the partner picker is
    // the price tabs' "▼").
    KeptPicker<Tsp_flselect_frm> CategoryPicker;
    KeptPicker<Tsp_wldwselect_frm> PartnerPicker;

    QLabel *Label1 = nullptr; // 商品编号
    QLineEdit *Edit1 = nullptr;  // code
    QLineEdit *Edit2 = nullptr;  // name
    QLineEdit *Edit3 = nullptr;  // barcode
    QLineEdit *Edit4 = nullptr;  // model (规格)
    QComboBox *ComboBox1 = nullptr; // unit
    QLineEdit *Edit12 = nullptr; // category name
    QPushButton *SpeedButton4 = nullptr; // ▼
    QLineEdit *Edit6 = nullptr;  // lower limit
    QLineEdit *Edit5 = nullptr;  // upper limit
    QLineEdit *Edit7 = nullptr;  // cost price
    QLineEdit *Edit8 = nullptr;  // purchase price
    QLineEdit *Edit15 = nullptr; // quoted price
    QLineEdit *Edit16 = nullptr; // lowest quoted price
    QLineEdit *Edit17 = nullptr; // wholesale price
    QLineEdit *Edit9 = nullptr;  // retail price
    QCheckBox *CheckBox1 = nullptr; // 停用 (edit dialog only)
    QPlainTextEdit *Memo1 = nullptr; // remark
    QTabWidget *PageControl1 = nullptr;
    PriceListTab *customerTab = nullptr; // "客户--商品关联"
    PriceListTab *supplierTab = nullptr; // "供应商--商品关联"
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    NameLookup *nameLookup() const { return m_nameLookup; }       // DBGridEh1
    NameLookup *barcodeLookup() const { return m_barcodeLookup; } // DBGridEh7
    // The box of each of the eight numbers, in GoodsNumbers() order.
    QVector<QLineEdit *> numberBoxes() const;

public Q_SLOTS:
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click(); // close
    void SpeedButton4Click(); // category picker
    // The price-list tabs' buttons: customer 20..25, supplier 30..35.
    void SpeedButton20Click();
    void SpeedButton21Click();
    void SpeedButton22Click();
    void SpeedButton23Click();
    void SpeedButton24Click();
    void SpeedButton25Click();
    void SpeedButton30Click();
    void SpeedButton31Click();
    void SpeedButton32Click();
    void SpeedButton33Click();
    void SpeedButton34Click();
    void SpeedButton35Click();

protected:
    GoodsEditDialog(const QString &formName, const QString &caption, bool editDialog, DataSet *host,
                    QWidget *parent);

    // Checks 1 and 2: no tab is adding or changing a row.
    bool checkTabs();
    // Checks 5 to 19: name, unit, category, the limits and the six prices.
    // Empty number boxes become "0" when their turn comes.
    bool checkFields();
    // The row's values as the boxes give them, by field name.
    void writeRow(QVariantMap &row, const QString &code, bool deactivated) const;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadUnits();

    DataSet *m_host;
    NameLookup *m_nameLookup = nullptr;
    NameLookup *m_barcodeLookup = nullptr;
};

// "添加商品信息": with automatic numbering the code box is locked and the
// code drawn when saving; several goods can be added in one showing.
class Tsp_spadd_frm : public GoodsEditDialog {
    Q_OBJECT
public:
    explicit Tsp_spadd_frm(DataSet *goods, QWidget *parent = nullptr);

public Q_SLOTS:
    void SpeedButton1Click() override;
    void FormShow() override;

protected:
    Tsp_spadd_frm(const QString &formName, DataSet *goods, QWidget *parent);

private:
    void clearBoxes();
};
