#pragma once
// Data clearing: the window "数据清空设置" (a child window of the main
// window) shows the clearing catalogue sp_sjqkb as a tri-state tree, every
// item checked when it opens; "清空&A" empties, in one transaction, the tables
// of every checked item and resets what the item's caption names (number
// series, entry settings, operators and roles), through the executor
// Tsp_scjd_frm. Either all of it is done or nothing, and the window says
// which. Table names are taken from the catalogue only when they are tables
// of the program's database.
#include <QDialog>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QLabel;
class QTimer;
class QTreeWidgetItem;
class TriStateTree;

// One checked catalogue item: its caption and its "/"-separated tables.
struct ClearingItem {
    QString caption;
    QString tables;
};

struct ClearingStatement {
    QString sql;
    QVariantList params;
};

// What clearing an item resets besides its tables: the number series and
// entry settings of a document kind, the code series of persons, partners and
// goods, and for "权限设置" every operator but "00000" and every role but
// "管理员". Empty for any other caption.
QVector<ClearingStatement> ClearingResets(const QString &caption);

// Clears the items in order inside one transaction: "权限设置" resets first,
// then each of the item's tables is emptied, then its other resets run (when
// it named a table). A table name that is not one of the database's tables
// or a failing statement rolls everything back; error says why.
// `afterItem` runs after each item (progress).
bool RunDataClearing(const QVector<ClearingItem> &items, QString *error = nullptr,
                     const std::function<void()> &afterItem = {});

// "进度": runs the clearing when shown, then closes itself once its bar is
// full. Succeeded tells how it went.
class Tsp_scjd_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_scjd_frm(const QVector<ClearingItem> &items, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // "正在清空数据"
    QProgressBar *Animate1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTimer *Timer1 = nullptr; // 70 ms
    bool Succeeded = false;
    QString ErrorText;

public Q_SLOTS:
    void FormActivate();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QVector<ClearingItem> m_items;
    bool m_started = false;
};

class Tsp_sjqk_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_sjqk_frm(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr; // 注意事项
    TriStateTree *TreeView2 = nullptr; // 清空列表
    QPushButton *SpeedButton7 = nullptr;  // 全选&T
    QPushButton *SpeedButton8 = nullptr;  // 全空&W
    QPushButton *SpeedButton9 = nullptr;  // 展开&R
    QPushButton *SpeedButton10 = nullptr; // 收缩&M
    QPushButton *SpeedButton4 = nullptr;  // 清空&A
    QPushButton *SpeedButton11 = nullptr; // 退出&Q

    // The checked items in tree order.
    QVector<ClearingItem> CheckedItems() const;
    // The node of a caption (the first), or nullptr.
    QTreeWidgetItem *FindNode(const QString &caption) const;

public Q_SLOTS:
    void FormCreate();
    void TreeView2MouseDown(QTreeWidgetItem *node);
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton4Click();
    void SpeedButton11Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = false;
};
