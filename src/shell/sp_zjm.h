#pragma once
// The tile page "主界面": the menu's entries as clickable pictures and bold
// texts grouped on tabs (`cxPageControl1`, tabs on the left). A tile runs the
// menu entry of the same number (Image406 and Label406 run N406) and is gated
// by the same code; a disabled tile does not react to clicks. The page is a
// child window that cannot be closed and is maximised whenever it becomes the
// active child.
#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QColor;

// A label that reports a click (released inside it with the left button).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A square picture: a rounded tile in `color` with `glyph` in white.
QPixmap DrawTilePicture(const QString &glyph, const QColor &color, int size);

class Tsp_zjm_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_zjm_frm(QWidget *parent = nullptr);

    // Gates every coded tile for CurrentOperator (run on the first show).
    void GateTiles();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
};

// Opens the tile page by the child-window rule (the main window does this
// whenever it is activated).
Tsp_zjm_frm *ShowTilePage();
