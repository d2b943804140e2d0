#pragma once
// "添加角色": the name of a new role (up to 100 characters, unique; the
// built-in "管理员" counts as taken). The role is written with empty rights
// through the permissions window, added at the end of both its role lists
// and selected there, and the role page starts editing it. F1/F2 in the name
// box show and hide the names that contain the typed text.
#include <QDialog>

class NameLookup;
class QLineEdit;
class QPushButton;
class Tsp_qxsz_frm;

class Tsp_jsadd_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_jsadd_frm(Tsp_qxsz_frm *owner);

    QLineEdit *Edit1 = nullptr;          // 角色名称
    NameLookup *DBGridEh1 = nullptr;     // the name suggestions
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    bool SpeedButton1Click();

private:
    Tsp_qxsz_frm *m_owner;
};
