#pragma once
// The one button of the windows' command bars (the report windows, the
// document lists, the stock windows, the master lists, the pickers, the entry
// and edit dialogs): flat, the command's picture above its caption in blue,
// the pointing-hand cursor. At rest it draws no frame; under the mouse it
// stands out as a raised panel and sinks while pressed. A disabled button
// draws its picture and caption greyed.
//
// It is a QPushButton in every other respect: its caption keeps its
// accelerator ("查询&F" answers Alt+F), and it is clicked, enabled and named
// as any other button. Each window's bar decides the focus policy and the
// size; a button without a fixed size takes what its caption and picture need.
#include <QIcon>
#include <QPushButton>

class QHBoxLayout;

class BarButton : public QPushButton {
    Q_OBJECT
public:
    explicit BarButton(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The caption's colour while enabled.
    static QColor captionColour();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void syncPicture() const;
    mutable QString m_pictureFor;
};

// A bar button named `name`, never a default button.
QPushButton *NewBarButton(QWidget *parent, const QString &name, const QString &caption);

// The height of the command bars and of their buttons where the windows are
// drawn to size (the report windows, the document lists, the stock windows).
constexpr int BarHeight = 45;
// Gives a bar button the drawn size: 50 wide, 60 for 网格列&T and 设置&H, and
// BarHeight high.
void GiveDrawnBarSize(QPushButton *button);
// The row of such a bar: its buttons, added in order, stand edge to edge from
// the bar's left edge (no spacing, no margins). Laid out on `panel` when one
// is given, else to be placed in a layout of the window.
QHBoxLayout *NewDrawnBar(QWidget *panel = nullptr);

// The picture of a command, found by its caption with or without its
// accelerator ("查询&F", "查询&Y" and "查询" are one command); null for a
// caption that names no command with a picture. Pictures are built into the
// program: one per command, drawn for 24×24 pixels.
QIcon CommandPicture(const QString &caption);
// The size the pictures are drawn for.
constexpr int CommandPictureSize = 24;
// The command captions (without accelerators) that have a picture.
QStringList CommandsWithPictures();
