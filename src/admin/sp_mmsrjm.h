#pragma once
// "输入选中的操作员密码": the first password of a new operator, asked by the
// operator picker. It reports through the picker's EncodedPassword and
// PickState: PickState is 0 on show, raised by 1 on a confirmed password and
// by 1 on every close, so the picker reads 2 after a confirmation and 1
// after a cancel. No length limit; the empty password is accepted.
#include "platform/dialogs/FormDialog.h"

class QLineEdit;
class QPushButton;
class Tsp_ryselect02_frm;

class Tsp_mmsrjm_frm : public FormDialog {
    Q_OBJECT
public:
    explicit Tsp_mmsrjm_frm(Tsp_ryselect02_frm *picker);

    QLineEdit *Edit1 = nullptr; // 密码
    QLineEdit *Edit2 = nullptr; // 确认密码
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

public Q_SLOTS:
    void FormShow() override;
    bool SpeedButton1Click();

protected:
    void done(int result) override;

private:
    Tsp_ryselect02_frm *m_picker;
};
