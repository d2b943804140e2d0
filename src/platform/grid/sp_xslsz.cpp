/*
 * Dialog that shows a check box per grid column, ticked when the column is visible, and applies
 * the choice back to the grid. The boxes are built on the first show and laid out in columns of
 * BoxesPerColumn, and the dialog is sized to fit them and the button row. Buttons 1 and 2 tick all
 * the boxes or flip each one, button 3 checks that at least three are ticked and then sets column
 * visibility, and button 4 closes without changes.
 */
#include "platform/grid/sp_xslsz.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/grid/DBGridEh.h"

Tsp_xslsz_frm::Tsp_xslsz_frm(DBGridEh *grid, QWidget *parent) : QDialog(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("sp_xslsz_frm"));
    setWindowTitle(QStringLiteral("网格列"));
    GroupBox1 = new QGroupBox(QStringLiteral("列"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    const QString captions[] = {QStringLiteral("全选&B"), QStringLiteral("反选&F"), QStringLiteral("確定&Y"),
                                QStringLiteral("退出Q")};
    QPushButton **buttons[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(captions[i], this);
        (*buttons[i])->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
    }
    // Button 3 is the default button, so Enter applies the choice.
    BitBtn3->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Tsp_xslsz_frm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tsp_xslsz_frm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tsp_xslsz_frm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tsp_xslsz_frm::BitBtn4Click);
}

DBGridEh *Tsp_xslsz_frm::grid() const
{
    return m_grid.data();
}

void Tsp_xslsz_frm::showEvent(QShowEvent *event)
{
    // The boxes are built only on the first show; later shows keep their state.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void Tsp_xslsz_frm::FormShow()
{
    qDeleteAll(m_boxes);
    m_boxes.clear();
    DBGridEh *g = grid();
    // Every column, shown or not, in column order, filling columns of 13
    // boxes from top to bottom.
    const int n = g ? qMin(g->columnCount(), MaxBoxes) : 0;
    for (int k = 0; k < n; ++k) {
        const DBGridColumn col = g->column(k);
        // A literal '&' is doubled so the title is not read as a shortcut marker.
        auto *box = new QCheckBox(QString(col.title).replace(QLatin1Char('&'), QLatin1String("&&")), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        // Box k goes in box column k / BoxesPerColumn and row k % BoxesPerColumn. Example with 13
        // per column: k = 14 is the second box of the second column.
        box->setGeometry((k / BoxesPerColumn) * ColumnWidth + 8, (k % BoxesPerColumn) * 22 + 20,
                         ColumnWidth + 25, 17);
        box->setChecked(col.visible);
        box->show();
        m_boxes << box;
    }
    const int boxColumns = qMax(1, (n + BoxesPerColumn - 1) / BoxesPerColumn);
    const int boxRows = qBound(1, n, BoxesPerColumn);
    const int groupW = (boxColumns - 1) * ColumnWidth + 8 + ColumnWidth + 25 + 8;
    const int groupH = (boxRows - 1) * 22 + 20 + 17 + 12;
    const int buttonW = 80, buttonH = 25, gap = 8;
    // The dialog is at least as wide as the four buttons and their gaps. The buttons are placed
    // from the right edge.
    const int width = qMax(groupW + 16, 4 * buttonW + 3 * gap + 16);
    GroupBox1->setGeometry(8, 8, width - 16, groupH);
    const int buttonsY = 8 + groupH + 10;
    int x = width - 8 - (4 * buttonW + 3 * gap);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        b->setGeometry(x, buttonsY, buttonW, buttonH);
        x += buttonW + gap;
    }
    setFixedSize(width, buttonsY + buttonH + 10);
    PlaceOnScreen(this);
}

void Tsp_xslsz_frm::BitBtn1Click()
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(true);
}

void Tsp_xslsz_frm::BitBtn2Click()
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(!box->isChecked());
}

void Tsp_xslsz_frm::BitBtn3Click()
{
    int ticked = 0;
    for (QCheckBox *box : m_boxes)
        ticked += box->isChecked() ? 1 : 0;
    if (ticked < 3) {
        Msg::Info(QStringLiteral("显示的列至少要3项!"));
        return;
    }
    if (DBGridEh *g = grid()) {
        // Frozen columns are set to 0 before visibility changes, then set to 2 afterwards.
        g->setFrozenCols(0);
        // Bounded by both counts, in case the grid's column count changed while the dialog was
        // open.
        for (int k = 0; k < m_boxes.size() && k < g->columnCount(); ++k)
            g->setColumnVisible(k, m_boxes.at(k)->isChecked());
        g->setFrozenCols(2);
    }
    accept();
}

void Tsp_xslsz_frm::BitBtn4Click()
{
    reject();
}
