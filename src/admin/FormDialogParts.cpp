/*
 * Builds the boxes and the button row of the small administration form dialogs: a dialog makes its
 * fields with NewFormField, puts them in a QFormLayout, then calls AddConfirmButtons once, which
 * gives the dialog its outer layout, so the dialog must not have one already.
 */
#include "admin/FormDialogParts.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit *NewFormField(QWidget *parent, const char *name, bool password, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (password)
        e->setEchoMode(QLineEdit::Password);
    e->setReadOnly(readOnly);
    return e;
}

void AddConfirmButtons(QDialog *dialog, QFormLayout *form, QPushButton *&ok, QPushButton *&quit, bool fixedSize)
{
    ok = new QPushButton(QStringLiteral("确定&Y"), dialog);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    ok->setDefault(true);
    quit = new QPushButton(QStringLiteral("退出&Q"), dialog);
    quit->setObjectName(QStringLiteral("SpeedButton2"));
    // Keeps Enter going to the ok button even while the quit button has the focus.
    quit->setAutoDefault(false);
    QObject::connect(quit, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    if (fixedSize)
        layout->setSizeConstraint(QLayout::SetFixedSize);
}
