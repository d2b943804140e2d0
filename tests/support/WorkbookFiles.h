#pragma once
// Workbooks for the import tests, written with the export's library (.xlsx):
// the first worksheet holds the rows given, from its first row.
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <xlsxwriter.h>

#include "platform/sheet/SheetReader.h"

// A number as a user's sheet shows it through a number format: 12 in
// "0\"箱\"" shows "12箱".
struct ShownNumber {
    double value = 0;
    QString format;
};
Q_DECLARE_METATYPE(ShownNumber)

// A cell of a row: a double is a number, a ShownNumber a number in its
// format, any other value a text (an empty one no cell).
using WorkbookRow = QVector<QVariant>;

inline QVariant Shown(double value, const QString &format)
{
    return QVariant::fromValue(ShownNumber{value, format});
}

// A row of texts with the texts in a number's shortest form ("12", "2.5")
// as numbers, as a user's sheet holds them ("00000" stays a text).
inline WorkbookRow TypedCells(const QStringList &texts)
{
    WorkbookRow row;
    for (const QString &text : texts) {
        bool number = false;
        const double v = text.toDouble(&number);
        row << (number && SheetReader::NumberText(v) == text ? QVariant(v) : QVariant(text));
    }
    return row;
}

inline bool WriteWorkbook(const QString &path, const QVector<WorkbookRow> &rows)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            if (v.userType() == qMetaTypeId<ShownNumber>()) {
                const ShownNumber shown = v.value<ShownNumber>();
                lxw_format *format = workbook_add_format(book);
                format_set_num_format(format, shown.format.toUtf8().constData());
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), shown.value, format);
            } else if (v.typeId() == QMetaType::Double) {
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
            } else if (!v.toString().isEmpty()) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            }
        }
    return workbook_close(book) == LXW_NO_ERROR;
}
