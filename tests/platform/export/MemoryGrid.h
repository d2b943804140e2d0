#pragma once
// A plain ExportSource over an in-memory dataset: the columns shown, their
// display texts (floats with two decimals, as a "0.00" mask shows them) and
// fixed footer lines.
#include <QStringList>
#include <QVector>

#include "platform/db/DataSet.h"
#include "platform/grid/ExportSource.h"

class MemoryGrid : public ExportSource {
public:
    DataSet data;
    QVector<Column> columns;
    QVector<QStringList> footers;

    void addRow(const QVariantList &values)
    {
        data.append();
        for (int i = 0; i < values.size(); ++i)
            data.setValue(i, values.at(i));
        data.post();
    }

    QVector<Column> exportColumns() const override { return columns; }
    int exportRowCount() const override { return data.recordCount(); }
    QString exportText(int row, int column) const override
    {
        const Column &c = columns.at(column);
        const QVariant v = data.valueAt(row, c.fieldName);
        if (c.kind == DataSet::FieldKind::Float && !v.isNull())
            return QString::number(v.toDouble(), 'f', 2);
        return v.toString();
    }
    int exportFooterLineCount() const override { return int(footers.size()); }
    QString exportFooterText(int line, int column) const override { return footers.at(line).value(column); }
    DataSet *exportDataSet() const override { return const_cast<DataSet *>(&data); }
};
