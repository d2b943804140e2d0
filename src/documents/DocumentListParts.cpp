/*
 * Setup helpers that the document lists apply to their own buttons, grids and datasets. Only the
 * row-colour rule keeps anything: it captures the headers dataset pointer, so that dataset must
 * outlive the rule's use.
 */
#include "documents/DocumentListParts.h"

#include <QColor>
#include <QPushButton>

#include "platform/db/DataSet.h"
#include "platform/dialogs/BarButton.h"
#include "platform/grid/DBGridEh.h"

QPushButton *NewListButton(QWidget *parent, int number, const QString &caption)
{
    return NewBarButton(parent, QStringLiteral("SpeedButton%1").arg(number), caption);
}

void SetupListGrid(DBGridEh *grid, DataSet *rows)
{
    grid->setDataSource(rows);
    grid->setReadOnly(true);
    grid->setTitleColors(Qt::blue, QColor(166, 202, 240));
    grid->setMultiSortMarking(true);
}

void BoldBlueFooters(DBGridEh *grid)
{
    grid->setFooterStyle(Qt::blue, true, DBGridEh::FooterTexts::Centred);
}

void ColourDocumentRows(DBGridEh *grid, const DataSet *headers)
{
    // sfzf is tested before sfsh, so a document that is both void and approved shows red; every
    // other row returns an invalid QColor.
    grid->setRowFontColorRule([headers](int row) {
        if (headers->valueAt(row, QStringLiteral("sfzf")).toString() == DocumentFlags::Yes)
            return QColor(Qt::red);
        if (headers->valueAt(row, QStringLiteral("sfsh")).toString() == DocumentFlags::Yes)
            return QColor(Qt::blue);
        return QColor();
    });
}

bool ReadHeadersAgain(DataSet *headers, const QString &djbh, QString *error)
{
    // The dataset is closed and reopened so its statement runs again. When djbh is empty or no
    // longer listed, the current row stays where reopening left it.
    headers->close();
    if (!headers->open(error))
        return false;
    if (!djbh.isEmpty()) {
        const int row = headers->locate(QStringLiteral("djbh"), djbh);
        if (row >= 0)
            headers->moveTo(row);
    }
    return true;
}
