#pragma once
// One price-list tab of the goods dialogs ("客户--商品关联" or
// "供应商--商品关联"): a small editor beside a read-only grid over an
// in-memory list of price rows (partner code and name, unit price, the
// partner's part number, remark). Rows are checked against the partner table
// when they are saved into the list; nothing reaches the database until the
// goods dialog saves, which writes the list's change log (added rows
// inserted, changed rows updated and deleted rows deleted by id) inside its
// own transaction.
//
// States: browsing (添加/修改/删除 enabled; the boxes read-only), adding and
// changing a row (保存/取消/▼ enabled, the boxes editable, the grid
// disabled). The partner's name box is read-only in every state.
//
// Components, customer tab (supplier tab): list ClientDataSet5
// (ClientDataSet1), grid DBGridEh5 (DBGridEh2), boxes Edit13 (Edit10) code,
// Edit14 (Edit11) name, Memo3 (Memo2) remark, Edit81 (Edit91) price, Edit82
// (Edit92) part number; buttons SpeedButton20..25 (SpeedButton30..35):
// 添加&N, 修改&E, 删除&D, 保存&S, 取消&C, ▼.
#include <QWidget>

#include "partners_goods/GoodsRecords.h"
#include "reference/ReferencePicker.h"

class DBGridEh;
class DataSet;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tsp_wldwselect_frm;

class PriceListTab : public QWidget {
    Q_OBJECT
public:
    enum class State { Browsing, Adding, Changing };

    // "▼" opens the dialog's partner picker.
    PriceListTab(const PriceSide &side, KeptPicker<Tsp_wldwselect_frm> &partnerPicker, QWidget *parent = nullptr);

    const PriceSide &side() const { return m_side; }
    State state() const { return m_state; }
    // A row is being added or changed ("保存&S" enabled): the dialog may not save.
    bool isPending() const { return m_state != State::Browsing; }

    // The edit dialog's tabs store the goods code of this box into spbh of
    // every row they save; the add dialog's tabs have none.
    void setGoodsCodeBox(QLineEdit *box) { m_goodsCodeBox = box; }

    // The edit dialog: the list becomes a copy of the opener's price query
    // (same statement and values), its rows counting as stored.
    bool copyFrom(const DataSet *source, QString *error = nullptr);
    // Empties the list and the boxes, back to browsing (no change logged).
    void clearList();
    // Writes the list's changes; inside the caller's transaction. Rows added
    // get spbh = goodsCode. The log stays until committed() so that a save
    // that fails and is tried again writes everything again.
    bool writeChanges(const QString &goodsCode, QString *error = nullptr);
    void committed();

    DataSet *list = nullptr; // ClientDataSet5 / ClientDataSet1
    DBGridEh *grid = nullptr;
    QLabel *codeLabel = nullptr;
    QLineEdit *codeBox = nullptr;
    QLineEdit *nameBox = nullptr;
    QPlainTextEdit *remarkBox = nullptr;
    QLineEdit *priceBox = nullptr;
    QLineEdit *partNoBox = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *pickButton = nullptr;

public Q_SLOTS:
    void AddClick();
    void EditClick();
    void DeleteClick();
    void SaveClick();
    void CancelClick();
    void PickClick();
    // Leaving the code box while it is editable: the partner's name, or none.
    void CodeExit();
    // The list moved to another row: the boxes show it.
    void AfterScroll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setState(State state);
    void showCurrent();
    // Another row of the list (not the one being added or changed) names
    // this partner, letter case aside.
    bool partnerListed(const QString &code) const;

    const PriceSide &m_side;
    KeptPicker<Tsp_wldwselect_frm> &m_partnerPicker;
    State m_state = State::Browsing;
    QLineEdit *m_goodsCodeBox = nullptr;
};
