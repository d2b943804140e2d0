#pragma once
// What the partner list window and the partner picker share, on top of the
// master browser: the partner-category tree with the status choice, the
// partner grid (33 columns, rows coloured by trade status and "停用"), the
// contacts of the current partner on the tab "联系人" under it, the quick
// search right of the toolbar, and the guarded delete.
//
//  - Contacts follow the partner (DataSource1DataChange): every move, reload
//    or posted change of the partner query reloads the contact query with
//    the current partner's contacts by name.
//  - Quick search "查询&Y" (Enter in either edit too): code exact, name
//    contained, neither filter nor status applied; both empty lists every
//    partner. A failing search says "查询过程中出现错误!" and leaves the list
//    empty.
//  - Delete: refused while the partner has customer or supplier goods prices;
//    otherwise, after "真的要删除这条数据吗?", the partner and its contacts go
//    in one transaction. Documents naming the partner are not looked at.
#include "reference/MasterBrowser.h"

class QLineEdit;
class QTabWidget;

class PartnerBrowser : public MasterBrowser {
    Q_OBJECT
public:
    DataSet *ADOQuery3 = nullptr;       // contacts of the current partner
    QTabWidget *PageControl1 = nullptr; // tab "联系人"
    DBGridEh *DBGridEh2 = nullptr;      // contact grid
    QLineEdit *Edit1 = nullptr;         // quick search: 往来单位编号
    QLineEdit *Edit2 = nullptr;         // quick search: 往来单位名称%
    QPushButton *SpeedButton20 = nullptr; // 查询&Y

    // The contact query's statement for a partner.
    static QString ContactSql();

    // The browser's memory with the quick search's two boxes and the contact
    // grid's title sort.
    Memory remember() const override;
    void recall(const Memory &memory) override;

public Q_SLOTS:
    void SpeedButton20Click(); // quick search
    void DataSource1DataChange(); // reload the contacts
    void FormShow() override;

protected:
    PartnerBrowser(const Definition &definition, QWidget *parent);
    void DeleteCommand() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void partnerRowChanged(int row);
};

// The master browser description both partner windows start from.
MasterBrowser::Definition PartnerBrowserDefinition(MasterBrowser::Mode mode);
