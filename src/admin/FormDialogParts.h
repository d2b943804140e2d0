#pragma once
// The pieces of the small form dialogs of the administration (passwords,
// a new role): their boxes and their two buttons.
class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A box named `name`, showing dots for a password, read-only on request.
QLineEdit *NewFormField(QWidget *parent, const char *name, bool password, bool readOnly = false);

// "确定&Y" SpeedButton1 (the default button: Enter in a box presses it) and
// "退出&Q" SpeedButton2 (closes the dialog) at the right under the rows of
// `form`; with `fixedSize` the dialog keeps the size of its rows.
void AddConfirmButtons(QDialog *dialog, QFormLayout *form, QPushButton *&ok, QPushButton *&quit,
                       bool fixedSize = true);
