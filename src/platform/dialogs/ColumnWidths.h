#pragma once
// The stored widths of the text columns, and the boxes that take them.
//
// Every text column holds 100 characters, except the wider ones of 250: the
// remarks (bz, rybz, spbz), the tree codes of goods categories, partner
// categories, regions, industries and departments (spflbh, flbh, dqbh,
// hybh, bmbh; the person's department code bmbh is 100) and the settled
// document's number of a money document's line (dh). The rights strings
// (czyqx, jsqx) have no width. SQLite does not enforce widths; the boxes do,
// so that what is typed or pasted is what is stored.
#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

// The width in characters of a text column; 0 for a column without one.
int TextColumnWidth(const QString &table, const QString &column);

// Limits a box to the width of the column it edits: a line edit (also the
// one of an editable combo) by its maximum length, a multi-line box by
// cutting what goes beyond. A width of 0 leaves the box alone.
void LimitToColumn(QWidget *box, const QString &table, const QString &column);

// The same for the boxes of one table.
void LimitToColumns(const QString &table, std::initializer_list<std::pair<QWidget *, const char *>> boxes);
