#pragma once
// What the import dialogs share (the master lists' and the document lines'):
// "文件所在路径(Excel格式)" Label1 (red) over the path Edit20 and "▼"
// SpeedButton4 (chooses the workbook), the group "选项" GroupBox1 that the
// dialog fills with its options, the read-only note Memo1, "确定&Y"
// SpeedButton1 (runs the import, as Enter does in every box the dialog
// watches) and "退出&Q" SpeedButton2 (closes). The dialog stays open after an
// import.
#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSize;

class WorkbookImportDialog : public QDialog {
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;            // 文件所在路径(Excel格式)
    QLineEdit *Edit20 = nullptr;         // the path
    QPushButton *SpeedButton4 = nullptr; // ▼
    QGroupBox *GroupBox1 = nullptr;      // 选项
    QPlainTextEdit *Memo1 = nullptr;     // the note
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    virtual void SpeedButton1Click() = 0; // run the import
    void SpeedButton2Click();             // close
    void SpeedButton4Click();             // choose the file

protected:
    // Makes the path row and the empty group; the dialog then puts its
    // options into GroupBox1 and calls placeParts.
    WorkbookImportDialog(const QString &formName, const QString &caption, QWidget *parent);
    // Makes the note (its lines) and the buttons, lays the dialog out at
    // `size` and watches the path box for Enter.
    void placeParts(const QStringList &note, const QSize &size);
    // Enter in a watched box runs the import.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
