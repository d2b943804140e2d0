#pragma once
#include <QWidget>

#include "platform/db/DataSet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Failed password checks of this run: 0 at start, 1 once the database passed
// the version check, raised by 1 after every failed check; the third failure
// ends the program.
extern int LoginAttempt;

// The default company put into an empty company table.
inline const QString DefaultCompanyName = QStringLiteral("我的公司");
// The operator list's text for an operator: "管理员[00000]".
QString OperatorItemText(const QString &name, const QString &code);

// The login window "操作员登录": checks that the database belongs to this
// program, offers companies and operators, checks the password, gates the
// main menu, fills the login records, writes the log and hands over to the
// main window. Closing it ends the program; after a successful login it is
// only hidden.
class Tsp_userenter_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_userenter_frm(QWidget *parent = nullptr);
    ~Tsp_userenter_frm() override;

    QComboBox *ComboBox1 = nullptr;   // 公司名称
    QComboBox *username_CB = nullptr; // 操作员
    QLineEdit *password_EDT = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton3 = nullptr; // 退出&Q
    QLabel *Label5 = nullptr;            // version
    DataSet *ADOQuery1 = nullptr;        // the operators, for the password check

    // True once the database passed the version check on the last show.
    bool versionAccepted() const { return m_versionAccepted; }

public Q_SLOTS:
    void FormShow();
    // Logs in; true when the operator was let in and the main window shown.
    bool SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool CheckVersion();
    bool LoadCompanies();
    bool LoadOperators();
    bool ReadSettings();
    bool m_versionAccepted = false;
};

extern Tsp_userenter_frm *sp_userenter_frm;
