#pragma once
// The frame the document pickers share: the source-document pickers
// (SourcePicker.h) and the open-amount pickers of the money documents. A
// modal window over a list of one kind's headers (DBGridEh1 over ADOQuery1,
// kept out of memory when long; approved rows blue, void rows red, the first
// two columns frozen) under a tool bar Panel1:
//   "最近&U" SpeedButton3, "全部&A" SpeedButton1, "选中&S" SpeedButton55,
//   "选中全部&C" SpeedButton2, the approve button SpeedButton6, "查询&F"
//   SpeedButton5, "退出&Q" SpeedButton13 and "连续选择" CheckBox1.
// Showing enables the approve button by the listed kind's list right k5,
// reads the tick of "连续选择" from DezUD.ini (the picker's section, key BS)
// and sizes the window to the screen less 100 pixels each way; every way of
// closing writes the tick back and only hides the picker. The approve button
// approves the current header in place (the kind's own approval; the handler
// refuses without the right). A picker puts in its lists, its picks, its
// search and the target it is handed when opened.
// The picker learns of committed changes from the engine's notices
// (engine/DocumentNotices.h): a document of the listed kind saved, approved,
// unapproved, voided or deleted elsewhere, or any other change the picker
// says concerns its list (concerns()), has the open list read again with
// the statement it has, staying on the document it stood on. Its own
// approval shows the stored result in place instead.
#include <QDialog>
#include <QString>
#include <QVariantList>
#include <QVector>

#include "common/DocumentKind.h"

class DataSet;
class DBGridEh;
class QCheckBox;
class QPushButton;
class QVBoxLayout;
struct DBGridColumn;
struct DocumentNotice;

class DocumentListPicker : public QDialog {
    Q_OBJECT
public:
    ~DocumentListPicker() override;

    // The kind whose headers are listed (and approved in place).
    const DocumentKind &listedKind() const { return m_listed; }
    // Shows what the picker's search dialog found (DocumentSearchTarget):
    // the list reopened with `sql`; false without a message when the
    // database refused it, the list then closed.
    bool showFound(const QString &sql, const QVariantList &params);

    DataSet *ADOQuery1 = nullptr; // the headers
    DBGridEh *DBGridEh1 = nullptr;
    QPushButton *SpeedButton3 = nullptr;  // 最近&U
    QPushButton *SpeedButton1 = nullptr;  // 全部&A
    QPushButton *SpeedButton55 = nullptr; // 选中&S
    QPushButton *SpeedButton2 = nullptr;  // 选中全部&C
    QPushButton *SpeedButton6 = nullptr;  // the approval
    QPushButton *SpeedButton5 = nullptr;  // 查询&F
    QPushButton *SpeedButton13 = nullptr; // 退出&Q
    QCheckBox *CheckBox1 = nullptr;       // 连续选择

public Q_SLOTS:
    void FormShow();
    virtual void SpeedButton3Click() = 0;
    virtual void SpeedButton1Click() = 0;
    virtual void SpeedButton55Click() = 0;
    virtual void SpeedButton2Click() = 0;
    void SpeedButton6Click();
    virtual void SpeedButton5Click() = 0;
    void SpeedButton13Click();

protected:
    DocumentListPicker(const DocumentKind &listed, const QString &formName, const QString &caption,
                       const QString &approveCaption, QWidget *parent);

    // DezUD.ini section of "连续选择"; empty: the tick is neither read nor written.
    virtual QString iniSection() const = 0;
    // Whether a committed change alters what the list shows: a change of a
    // document of the listed kind; a picker adds the kinds its rows depend on.
    virtual bool concerns(const DocumentNotice &notice) const;
    // Reads the open list again with its statement and stays on the document
    // it stood on (when still listed); the rest follows the list's current
    // row as after any move. A failure shows its message.
    void readListAgain();

    // The list's columns (the first two frozen).
    void setListColumns(const QVector<DBGridColumn> &columns);
    // The window's layout: the tool bar, then the list; a picker adds below.
    QVBoxLayout *frameLayout() const { return m_layout; }
    // Reopens the list with a statement; a failure shows its message and
    // gives false.
    bool setList(const QString &sql, const QVariantList &params = {});
    // The current header may be picked: refuses "没有选中数据!" (no current
    // header), "此单据还没有审核!" and "此单据已经被作废!", as the row is listed.
    bool currentHeaderPickable() const;
    // After a successful pick: closes unless "连续选择" is ticked.
    void closeUnlessContinuous();
    // A line the user is still editing in the target dialog is posted by its
    // own rules before the lines are compared and appended to; false (its
    // message shown) when the post is refused.
    static bool PostPendingLine(DataSet &lines);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void noticed(const DocumentNotice &notice);

    const DocumentKind &m_listed;
    QVBoxLayout *m_layout = nullptr;
    bool m_ownCommand = false; // the picker's own approval is running
};
