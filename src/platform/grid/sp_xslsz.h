#pragma once
// The grid-column dialog "网格列": one check box per column of a grid, ticked
// when the column is shown; 確定&Y shows exactly the ticked columns (at least
// three) and keeps the first two frozen.
#include <QDialog>
#include <QPointer>
#include <QVector>

class DBGridEh;
class QCheckBox;
class QGroupBox;
class QPushButton;

class Tsp_xslsz_frm : public QDialog {
    Q_OBJECT
public:
    // The grid to edit (not owned), handed by the window that opens the
    // dialog.
    explicit Tsp_xslsz_frm(DBGridEh *grid, QWidget *parent = nullptr);

    // Horizontal step between the columns of check boxes; windows whose
    // column titles are long set it (180) before showing the dialog.
    int ColumnWidth = 125;

    // The table of boxes has room for this many; a grid with more columns
    // only offers its first 51 here (the others keep their visibility).
    static constexpr int MaxBoxes = 51;
    static constexpr int BoxesPerColumn = 13;

    QGroupBox *GroupBox1;
    QPushButton *BitBtn1; // 全选&B
    QPushButton *BitBtn2; // 反选&F
    QPushButton *BitBtn3; // 確定&Y
    QPushButton *BitBtn4; // 退出Q
    const QVector<QCheckBox *> &boxes() const { return m_boxes; }
    DBGridEh *grid() const;

public Q_SLOTS:
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<DBGridEh> m_grid;
    QVector<QCheckBox *> m_boxes;
    bool m_shown = false;
};
