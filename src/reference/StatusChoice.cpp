/*
 * Builds a three-button status radio group and reads or sets the checked button by its position in
 * the vector that NewStatusChoice filled. Index 0 is the first text, and that button starts
 * checked.
 */
#include "reference/StatusChoice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStringList>

QGroupBox *NewStatusChoice(QWidget *parent, QVector<QRadioButton *> *buttons)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(4, 2, 4, 2);
    const QStringList items{QStringLiteral("正常"), QStringLiteral("停用"), QStringLiteral("全部")};
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), group);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        layout->addWidget(r);
        *buttons << r;
    }
    // This checks the vector's first entry, which is this group's first button only when the
    // vector came in empty.
    buttons->first()->setChecked(true);
    return group;
}

int CheckedIndex(const QVector<QRadioButton *> &buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    // Index 0 is also the answer when no button is checked, so callers cannot tell that case from
    // the first button.
    return 0;
}

void SetCheckedIndex(const QVector<QRadioButton *> &buttons, int index)
{
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}
