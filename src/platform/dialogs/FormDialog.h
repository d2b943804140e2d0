#pragma once
// A dialog whose FormShow runs on every showing the program makes (show,
// exec), not on one the window system makes (a restore).
#include <QDialog>

class FormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

public Q_SLOTS:
    // What a showing fills in and where it puts the focus.
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent *event) override;
};
