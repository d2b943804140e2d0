#pragma once
// Internal to the sheet reader: collects cells in any order and hands them
// over to a SheetData, and the two format readers behind SheetReader.
#include <QString>
#include <QVector>

#include <algorithm>

#include "platform/sheet/SheetReader.h"

class SheetBuilder {
public:
    // Records a cell (1-based position, already checked against the limits).
    // Text is trimmed here; a later cell at the same position wins.
    void add(int row, int column, const QString &text);
    // Widens the used range to at least rows x columns (declared dimensions
    // that end in empty formatted cells).
    void extendTo(int rows, int columns)
    {
        m_rowCount = std::max(m_rowCount, rows);
        m_columnCount = std::max(m_columnCount, columns);
    }
    void setSheetName(const QString &name) { m_sheetName = name; }
    void finish(SheetData *out);

private:
    QVector<SheetData::Entry> m_cells;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QString m_sheetName;
};

// Each returns false with a short reason (for the user) when the file cannot
// be read.
bool ReadXlsxFirstSheet(const QString &path, SheetBuilder *builder, QString *reason);
bool ReadXlsFirstSheet(const QString &path, SheetBuilder *builder, QString *reason);
