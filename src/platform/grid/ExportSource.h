#pragma once
// What an export needs of a grid: its visible columns in display order, the
// display text of every loaded row, the footer lines, and a way to step
// through the rows. The grid (DBGridEh) implements it; tests may use a plain
// implementation.
#include <QString>
#include <QStringList>

#include "platform/db/DataSet.h"

class ExportSource {
public:
    virtual ~ExportSource() = default;
    struct Column {
        QString title;     // the column's title caption
        QString fieldName; // the dataset field it shows
        DataSet::FieldKind kind = DataSet::FieldKind::Text;
    };
    virtual QVector<Column> exportColumns() const = 0;         // visible, display order
    virtual int exportRowCount() const = 0;                     // all loaded rows
    virtual QString exportText(int row, int column) const = 0;  // display text
    virtual int exportFooterLineCount() const = 0;
    virtual QString exportFooterText(int line, int column) const = 0;
    // The dataset behind the rows (may be null); the export moves its current
    // row and puts it back, and reads the spbh field for its failure message.
    virtual DataSet *exportDataSet() const = 0;
};
