#pragma once
// The parts the lists of documents share, the list windows and the pickers of
// source documents alike: the tool bar's buttons, the read-only grids and the
// colours of approved and void documents, the reading again of a list.
#include <QString>

class DataSet;
class DBGridEh;
class QPushButton;
class QWidget;

// The values of the yes/no flags of a document header (sfsh, sfzf ...).
namespace DocumentFlags {
inline const QString Yes = QStringLiteral("Y");
inline const QString No = QStringLiteral("N");
} // namespace DocumentFlags

// A bar button (BarButton: picture above a blue caption, flat) named
// SpeedButton<number> that Enter does not press by default; as wide as its
// caption (the list windows give theirs the drawn size).
QPushButton *NewListButton(QWidget *parent, int number, const QString &caption);
// A read-only grid over a dataset: blue titles, sorting by several title
// clicks.
void SetupListGrid(DBGridEh *grid, DataSet *rows);
// Footers written bold and blue, the labels and the row count centred in
// their cells and the sums as their columns, as the report windows write
// theirs: both grids of a document list and the lines of the entry and edit
// dialogs.
void BoldBlueFooters(DBGridEh *grid);
// Approved headers blue, void ones red (void wins); the grid draws the
// current row white on dark purple itself.
void ColourDocumentRows(DBGridEh *grid, const DataSet *headers);
// Reads the headers again with their statement and moves to the document
// `djbh` when it is still listed; false with the database's reason.
bool ReadHeadersAgain(DataSet *headers, const QString &djbh, QString *error);
