#pragma once
// The status choice lists and pickers put above their tree: "正常", "停用",
// "全部" in a group RadioGroup1 (buttons RadioGroup1_0 .. RadioGroup1_2), the
// first checked.
#include <QVector>

class QGroupBox;
class QRadioButton;
class QWidget;

// Builds the group; its buttons, in order, go to *buttons.
QGroupBox *NewStatusChoice(QWidget *parent, QVector<QRadioButton *> *buttons);
// The checked button's index; 0 when none is.
int CheckedIndex(const QVector<QRadioButton *> &buttons);
// Checks the button of that index; an index out of range changes nothing.
void SetCheckedIndex(const QVector<QRadioButton *> &buttons, int index);
