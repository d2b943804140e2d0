#pragma once
// The toolbar of a picker or browser: its commands (buttons, boxes) and its
// quick search (labelled boxes and their search button), each a row of its
// own layout. Both parts stand on one line while the width holds the
// commands and the quick search with its least width; a narrower window
// (a 1024-pixel screen) puts the quick search on a second line under the
// commands instead of squeezing its boxes or widening the window past the
// screen.
//
// On one line the commands get their preferred width and the quick search
// the rest; on two lines each gets the whole width. A part that wants its
// widgets kept together (left or right) says so with a stretch of its own.
// A quick search without widgets takes no room.
#include <QLayout>

class QLineEdit;

class WrappingToolbar : public QLayout {
public:
    // Takes both layouts, which must have no parent yet.
    WrappingToolbar(QLayout *commands, QLayout *search);
    ~WrappingToolbar() override;

    // Whether the quick search stands under the commands at that width.
    bool wrapsAt(int width) const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    bool hasSearch() const;
    int rowHeight(const QLayoutItem *part) const;

    QLayoutItem *m_commands;
    QLayoutItem *m_search;
};

// Gives a quick-search box room for a whole code as the automatic numbering
// makes it (two letters and six digits, "SP100018") and two characters more:
// its least width, so that no toolbar squeezes it below.
void KeepRoomForCode(QLineEdit *box);
// The same for the whole of a text in the box's font ("SP100018WW": a code
// with two wide characters to spare).
void KeepRoomForText(QLineEdit *box, const QString &text);
