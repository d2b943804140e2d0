#pragma once
// The criteria dialogs "查询" of the three stock windows share one shape:
// goods boxes (code with the goods picker "▼", name, barcode, model (规格),
// category with the category picker "▼", unit, remark), on some a warehouse
// box with the multi-warehouse chooser "多仓库" or the disabled flag, and
// "确定&Y" / "退出&Q". 确定&Y hands the typed conditions to the window, which
// runs its query; the dialog stays open for further searches. Enter in a box
// runs 确定&Y (in a combo box only while its list is closed), Esc closes.
//
// Conditions are bound values: typed text never becomes part of the SQL.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "reference/ReferencePicker.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class Tsp_find_ck_select_frm;
class Tsp_flselect_frm;

// One goods condition as typed: a column of the goods table and how the
// text matches it.
struct GoodsCriterion {
    enum Match { Equal, Contains, Prefix };
    QString column; // "spmc"
    Match match = Equal;
    QString value;
};

// "a.spbh = ? and b.spmc like ?": each condition on its qualified column, the
// values appended to params ("%text%" for Contains, "code%" for Prefix).
// Empty for no condition.
QString RenderCriteria(const QVector<GoodsCriterion> &criteria,
                       const std::function<QString(const QString &column)> &qualify, QVariantList *params);

// The condition of a category-tree node: none for the root, else the goods
// whose category code starts with the node's.
QVector<GoodsCriterion> CategoryCriteria(const QString &nodeCode);

class StockCriteriaDialog : public QDialog {
    Q_OBJECT
public:
    enum class Box { GoodsCode, Name, Barcode, Spgg, Category, Unit, Warehouse, Disabled, Remark };
    struct BoxDefinition {
        Box box;
        QString objectName; // "Edit21"
    };

    QPushButton *SpeedButton1 = nullptr;  // 确定&Y
    QPushButton *SpeedButton2 = nullptr;  // 退出&Q
    QPushButton *SpeedButton6 = nullptr;  // goods "▼"
    QPushButton *SpeedButton8 = nullptr;  // category "▼"
    QPushButton *SpeedButton81 = nullptr; // 多仓库 (dialogs with a warehouse box)

    QLineEdit *lineEdit(Box box) const;
    QComboBox *comboBox(Box box) const;
    // The category kept from the category picker and the text shown for it.
    QString categoryCode() const { return m_categoryCode; }
    void setCategory(const QString &code, const QString &text);

    // The goods conditions of the boxes that are not empty, in box order
    // (the warehouse box is read by warehouseText).
    QVector<GoodsCriterion> goodsCriteria() const;
    QString warehouseText() const;

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton81Click();
    // Forgets the kept category code; dialogs that fill their boxes on
    // every showing do it here.
    virtual void FormShow();

protected:
    StockCriteriaDialog(const QString &formName, const QVector<BoxDefinition> &boxes, QWidget *parent);
    // The goods boxes most of the stock searches share: code "Edit21", name
    // "Edit22", barcode "Edit23", model (规格) "Edit24", category "Edit25",
    // unit "ComboBox1"; then `more`; then the remark "Edit1".
    static QVector<BoxDefinition> GoodsBoxes(const QVector<BoxDefinition> &more = {});

    // Runs the window's query with the dialog's conditions. False with a
    // refusal to show (a malformed warehouse text) or an empty refusal for a
    // failed query ("查询过程中出现错误!").
    virtual bool RunSearch(QString *refusal) = 0;
    // Fills the unit box (and the warehouse box, when there is one) afresh.
    void fillBoxes();

    void showEvent(QShowEvent *event) override;
    // Every way of closing frees the pickers of the dialog's "▼" and 多仓库
    // (ReferencePicker.h).
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<int, QWidget *> m_boxes;
    QString m_categoryCode;
    QPointer<QDialog> m_goodsPicker;
    KeptPicker<Tsp_flselect_frm> m_categoryPicker;
    KeptPicker<Tsp_find_ck_select_frm> m_warehousePicker;
};
