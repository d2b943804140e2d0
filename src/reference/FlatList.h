#pragma once
// The six flat reference lists (goods units, warehouses, settlement methods,
// payment methods, partner sources, accounts) share one list window and one
// set of add, edit and search dialogs, driven by a descriptor. Each member has
// thin classes carrying its form names (sp_dw.h, sp_ck.h, ...).
//
// The names are plain text keys that other rows copy; renaming or deleting a
// row here changes no copy. The dialogs refuse a second row with the same
// name; the name columns compare without regard to ASCII letter case, and so
// does the test.
#include <QDialog>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>
#include <functional>

class DBGridEh;
class DataSet;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class NameLookup;

struct FlatListField {
    QString column;      // "dwmc"
    QString label;       // "单位名称"
    bool memo = false;   // edited in a multi-line box (accounts' bz)
};

struct FlatListDescriptor {
    QString table;                 // "sp_dwb"
    QVector<FlatListField> fields; // the name first, then the other columns
    QString listForm, listCaption; // "sp_dw_frm", "商品单位信息"
    QString addForm, addCaption;
    QString editForm, editCaption;
    QString findForm, findCaption;
    QString rightsPrefix;          // "03b5": "03b5f1z" add ... "03b5f4z" all and search
    QString emptyNameMessage;
    QString nameTakenMessage;
    QString layoutName;            // grid layout kept in table/<name>; empty: none
    bool editWritesUnchanged = false; // an edit without a new name still writes
    bool editInTransaction = true;
    bool searchContains = false;   // every field a contains-match (accounts)
    QString forbiddenChars;        // characters a name may not hold
    QString forbiddenMessage;

    QString nameColumn() const { return fields.first().column; }
    QString nameLabel() const { return fields.first().label; }
};

const FlatListDescriptor &GoodsUnitList();
const FlatListDescriptor &WarehouseList();
const FlatListDescriptor &SettlementMethodList();
const FlatListDescriptor &PaymentMethodList();
const FlatListDescriptor &PartnerSourceList();
const FlatListDescriptor &AccountList();

// True when the list holds a row named `name` (letter case aside), other than
// the row whose rowid is `exceptRowId` (0: none). False too when the test
// fails; `ok` and `error` say so.
bool FlatListNameTaken(const FlatListDescriptor &d, const QString &name, qint64 exceptRowId = 0,
                       bool *ok = nullptr, QString *error = nullptr);

class FlatListAddDialog;
class FlatListEditDialog;
class FlatListFindDialog;
class QHBoxLayout;

// The toolbar of a simple list window (the flat lists, the company
// information): "全部&A" SpeedButton1, "添加&N" SpeedButton2, "修改&E"
// SpeedButton3, "删除&D" SpeedButton4, "查询&F" SpeedButton5 and "退出&Q"
// SpeedButton7, then a stretch.
struct ListToolbarButtons {
    QPushButton *SpeedButton1 = nullptr; // 全部&A
    QPushButton *SpeedButton2 = nullptr; // 添加&N
    QPushButton *SpeedButton3 = nullptr; // 修改&E
    QPushButton *SpeedButton4 = nullptr; // 删除&D
    QPushButton *SpeedButton5 = nullptr; // 查询&F
    QPushButton *SpeedButton7 = nullptr; // 退出&Q

    // Makes the buttons of `owner`, left to right; the layout holding them.
    QHBoxLayout *newListToolbar(QWidget *owner);
    QVector<QPushButton *> listButtons() const
    {
        return {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7};
    }
};

// Posts the row an add dialog appended to its list; on failure the row is
// cancelled and "保存数据时出现错误!" shown.
bool PostNewRow(DataSet *list);
// The end of an edit dialog's save: `dialog` closes when `saved`; else the
// row is cancelled, `undo` runs (a transaction's rollback), the list is
// requeried (it shows what is stored) and "保存数据时出现错误!" shown.
bool FinishEdit(QDialog *dialog, DataSet *list, bool saved, const std::function<void()> &undo = {});

// The list window: toolbar, one read-only grid over the list's query. Shows
// the first 100 rows by name; "全部&A" and searches show every matching row.
class FlatListWindow : public QWidget, public ListToolbarButtons {
    Q_OBJECT
public:
    explicit FlatListWindow(const FlatListDescriptor &d, QWidget *parent = nullptr);
    ~FlatListWindow() override;

    const FlatListDescriptor &descriptor() const { return m_d; }
    DataSet *ADOQuery1 = nullptr;
    DBGridEh *DBGridEh1 = nullptr;

    // Reopens the list: rows matching `where` (empty: every row) by name,
    // the first 100 only when `first100`. False with the error shown.
    bool OpenList(const QString &where, const QVariantList &params, bool first100);

public Q_SLOTS:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();

protected:
    // The dialogs of the member (thin classes override these).
    virtual FlatListAddDialog *createAddDialog();
    virtual FlatListEditDialog *createEditDialog();
    virtual FlatListFindDialog *createFindDialog();
    // Checked before the delete question; false refuses (after its message).
    virtual bool DeleteAllowed() { return true; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool allowed(const char *suffix) const;
    // Shows a dialog just made for this window modally, then frees it.
    void runDialog(QDialog *dialog);
    const FlatListDescriptor &m_d;
    bool m_shown = false;
};

// What the add and edit dialogs share: the fields, the name's look-up list,
// the checks of a name.
class FlatListEntryDialog : public QDialog {
    Q_OBJECT
public:
    FlatListEntryDialog(const FlatListDescriptor &d, FlatListWindow *host, const QString &formName,
                        const QString &caption);
    ~FlatListEntryDialog() override;

    QLineEdit *Edit1 = nullptr;      // the name
    QLineEdit *Edit2 = nullptr;      // accounts: 账号
    QLineEdit *Edit3 = nullptr;      // accounts: 开户人
    QLineEdit *Edit4 = nullptr;      // accounts: 开户行
    QPlainTextEdit *Memo1 = nullptr; // accounts: 备注
    NameLookup *DBGridEh1 = nullptr; // look-up list of the name (F1 / F2)
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    virtual bool SpeedButton1Click() = 0;
    void SpeedButton2Click();

protected:
    // Empty name, forbidden characters; false after the message, focus on
    // the name.
    bool nameAcceptable(const QString &name);
    // The duplicate test; false after the name-taken message (or a failure).
    bool nameFree(const QString &name, qint64 exceptRowId);
    QString fieldText(int i) const;
    void setFieldText(int i, const QString &text);
    void focusName();

    const FlatListDescriptor &m_d;
    FlatListWindow *m_host;
};

class FlatListAddDialog : public FlatListEntryDialog {
    Q_OBJECT
public:
    FlatListAddDialog(const FlatListDescriptor &d, FlatListWindow *host);
public Q_SLOTS:
    bool SpeedButton1Click() override;

protected:
    // Values a new row gets besides the fields (warehouses: the code). False
    // stops the add after its message.
    virtual bool newRowValues(QVariantMap *values);
};

class FlatListEditDialog : public FlatListEntryDialog {
    Q_OBJECT
public:
    FlatListEditDialog(const FlatListDescriptor &d, FlatListWindow *host);
public Q_SLOTS:
    void FormShow();
    bool SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    qint64 m_rowId = 0; // the list row being edited
    QString m_currentName;
};

class FlatListFindDialog : public QDialog {
    Q_OBJECT
public:
    FlatListFindDialog(const FlatListDescriptor &d, FlatListWindow *host);

    QVector<QLineEdit *> edits() const { return m_edits; } // Edit1, Edit2 ...
    QLineEdit *Edit1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    bool SpeedButton1Click();
    void SpeedButton2Click();

private:
    const FlatListDescriptor &m_d;
    FlatListWindow *m_host;
    QVector<QLineEdit *> m_edits;
};
