#pragma once
// The pieces the master-data dialogs (goods, partners, personnel: add, edit,
// search) share: their boxes and buttons, the Enter handling around open
// combo lists, the typed-code check, the save of the host's row in one
// transaction, and the search statement built from filled boxes.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class DataSet;
class QComboBox;
class QEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;
struct MasterSeries;

// ---------------------------------------------------------------- widgets

// A one-line box named `name` whose keys `owner` filters first. A read-only
// box shows aqua.
QLineEdit *NewFilteredEdit(QWidget *owner, const char *name, bool readOnly = false);
// An editable combo offering `offers` only (typed text is not added), shown
// empty, whose keys (and its line edit's) `owner` filters first.
QComboBox *NewFilteredCombo(QWidget *owner, const char *name, const QStringList &offers = {});
// A "▼" button (tool tip "选择") that opens a picker.
QPushButton *NewChooserButton(QWidget *owner, const char *name, int width);
// A push button that Enter does not press by default.
QPushButton *NewButton(QWidget *owner, const char *name, const QString &caption);
// "确定&Y" SpeedButton1 and "退出&Q" SpeedButton2 at the right of a row.
QHBoxLayout *NewConfirmButtons(QWidget *owner, QPushButton **ok, QPushButton **quit);
// An editable combo shown empty.
void ClearCombo(QComboBox *combo);

// ---------------------------------------------------------------- keys

// A key press of Return or Enter.
bool IsEnterKey(const QEvent *event);
// The combo (or its line edit) is `watched` and its list is open: the list
// takes Enter.
bool ComboListTakesEnter(const QObject *watched, const QComboBox *combo);

// ---------------------------------------------------------------- saving

// The code box of an add dialog: with automatic numbering locked (aqua, its
// caption blue), otherwise open for typing (caption in `typedCaptionStyle`).
void ShowCodeNumbering(QLabel *caption, QLineEdit *codeBox, bool automatic, const QString &typedCaptionStyle);
// A typed code must be given and new in the table (`existsSql` finds it).
// Shows the message (`failed` when the look-up fails) and focuses the box.
bool CheckTypedCode(QLineEdit *codeBox, const QString &existsSql, const QString &empty, const QString &taken,
                    const QString &failed);
// Inside the save transaction: draws the series' next code into *code and
// the box. Returns the failure (the series' own message when the first draw
// fails, `saveFailed` otherwise), or empty.
QString DrawCodeInto(const MasterSeries &series, QLineEdit *codeBox, QString *code, const QString &saveFailed);

enum class HostRow { Append, Edit };
// One save of the host's row in a transaction: `prepare` runs first and
// returns a failure or empty (drawing codes, writing dependent rows); then
// `write` gives the row's values by field name, which go straight to the
// host's update table (a new row, or the host's current row changed), and
// the transaction is committed. Only then does the host show the row as the
// table holds it (ShowStoredRow), so that a big list stays out of memory;
// `quiet` keeps the host's views still meanwhile. A failure rolls back and
// shows its message; the host shows what it showed. True when saved.
bool SaveHostRow(DataSet *host, HostRow row, const QString &saveFailed, const std::function<QString()> &prepare,
                 const std::function<void(QVariantMap &)> &write, bool quiet = false);
// After a committed save: the host shows the stored row of these key values
// after its last row, as the current row (Append), or as its current row's
// new values (Edit).
void ShowStoredRow(DataSet *host, HostRow row, const QVariantList &key);
// Deletes the host's current row from its update table in a transaction,
// after the statements deleting its dependent rows (each bound to the row's
// key); once committed the host no longer shows the row. False (with the
// reason) when anything failed: nothing is deleted then and the host is
// untouched.
bool DeleteHostRow(DataSet *host, const QStringList &dependants = {}, QString *error = nullptr);

// "删除&D" of a list: "没有要删除的数据!" when it is empty; else, once
// `allowed` agrees (it shows its own refusal) and the user confirms "真的要
// 删除这条数据吗?", the current row is removed ("删除数据时出现错误!" when that
// fails).
void DeleteCurrentRow(DataSet *rows, const std::function<bool()> &allowed = {});

// ---------------------------------------------------------------- searching

// The conditions of a search dialog, joined with "and", with their values
// in order (every value bound).
class SearchConditions {
public:
    void add(const QString &condition, const QVariantList &values);
    // `condition` with its value, when the box's text is filled.
    void when(const QString &text, const QString &condition, const QVariant &value);
    void exact(const QString &field, const QString &text);    // skipped when empty
    void contains(const QString &field, const QString &text); // "%text%"
    // A tree reference: the subtree of `code`, when its name box is filled.
    void subtree(const QString &field, const QString &boxText, const QString &code);

    static QString Contained(const QString &text); // "%text%"

    // `select` followed by " where ..." (nothing when no condition).
    QString statement(const QString &select) const;
    const QVariantList &params() const { return m_params; }

private:
    QString m_clauses;
    QVariantList m_params;
};

// Rewrites and reopens the host; false (with the reason) when it fails.
bool ReopenHost(DataSet *host, const QString &sql, const QVariantList &params, QString *error = nullptr);
// The same, a failure shown as a read failure.
bool ReopenHostShown(DataSet *host, const QString &sql, const QVariantList &params);
