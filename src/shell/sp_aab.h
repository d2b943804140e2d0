#pragma once
#include <QDialog>

class QPushButton;
class Tsp_main_frm;

// The reconnect prompt "提示信息", shown by the connection watchdog when the
// database can no longer be reached: "连接&O" opens the connection again and
// resumes the watchdog, "退出&Q" ends the program. It has no close box and
// Esc does not close it.
class Tsp_aab_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_aab_frm(Tsp_main_frm *owner);
    ~Tsp_aab_frm() override;

    QPushButton *SpeedButton1 = nullptr; // 连接&O
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void reject() override;

private:
    Tsp_main_frm *m_owner;
};

extern Tsp_aab_frm *sp_aab_frm;
