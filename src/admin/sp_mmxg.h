#pragma once
// The two change-password dialogs "修改密码". Passwords are stored as hashes
// (common/Password.h); a new password may be at most 20 bytes, a character
// outside ASCII counting as two. Enter in a field confirms, Esc and "退出&Q"
// close without change.
#include "platform/dialogs/FormDialog.h"

class QLineEdit;
class QPushButton;

// The most bytes a password set in a change dialog may have.
inline constexpr int MaxPasswordBytes = 20;

// Changing one's own password (menu "修改密码"): the operator who logged in,
// his old password, the new one twice.
class Tsp_mmxg_frm : public FormDialog {
    Q_OBJECT
public:
    explicit Tsp_mmxg_frm(QWidget *parent = nullptr);

    QLineEdit *Edit4 = nullptr; // 操作员编号 (read-only)
    QLineEdit *Edit5 = nullptr; // 操作员姓名 (read-only)
    QLineEdit *Edit1 = nullptr; // 旧密码
    QLineEdit *Edit3 = nullptr; // 新密码
    QLineEdit *Edit2 = nullptr; // 确认新密码
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void FormShow() override;
    // True when the password was changed (the dialog then closes).
    bool SpeedButton1Click();
};

// Setting another operator's password from the permissions window: no old
// password is asked; the administrator's can be set too.
class Tsp_mmxg03_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_mmxg03_frm(QWidget *parent = nullptr);

    QLineEdit *Edit4 = nullptr; // 操作员编号 (read-only, filled by the opener)
    QLineEdit *Edit5 = nullptr; // 操作员姓名 (read-only, filled by the opener)
    QLineEdit *Edit3 = nullptr; // 新密码
    QLineEdit *Edit2 = nullptr; // 确认新密码
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    bool SpeedButton1Click();
};
