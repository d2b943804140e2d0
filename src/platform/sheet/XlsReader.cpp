// The first worksheet of an old binary .xls workbook, through FreeXL. FreeXL
// tells date, date-time and time cells from plain numbers by their format
// and gives them as text already.
#include <QFile>

#include <freexl.h>

#include "platform/sheet/SheetBuilder.h"

namespace {

// The binary format's own limits; a file claiming more is crafted.
constexpr unsigned MaxXlsRows = 65536;
constexpr unsigned MaxXlsColumns = 256;

const QString NotAWorkbook = QStringLiteral("文件已损坏或不是Excel工作簿。");

class Handle {
public:
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
    const void *h = nullptr;
};

QString Reason(int rc)
{
    return rc == FREEXL_INSUFFICIENT_MEMORY ? QStringLiteral("内存不足。") : NotAWorkbook;
}

// FreeXL sets aside room for every cell of every sheet's declared
// dimensions; check them first with the light-weight open.
bool DimensionsSane(const QByteArray &path, QString *reason)
{
    Handle info;
    const int rc = freexl_open_info(path.constData(), &info.h);
    if (rc != FREEXL_OK) {
        *reason = Reason(rc);
        return false;
    }
    unsigned sheets = 0;
    if (freexl_get_info(info.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        *reason = QStringLiteral("工作簿中没有工作表。");
        return false;
    }
    for (unsigned s = 0; s < sheets && s <= 0xFFFF; ++s) {
        unsigned rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(info.h, static_cast<unsigned short>(s)) != FREEXL_OK
            || freexl_worksheet_dimensions(info.h, &rows, &columns) != FREEXL_OK) {
            *reason = NotAWorkbook;
            return false;
        }
        if (rows > MaxXlsRows) {
            *reason = QStringLiteral("工作表超过%1行。").arg(MaxXlsRows);
            return false;
        }
        if (columns > MaxXlsColumns) {
            *reason = QStringLiteral("工作表超过%1列。").arg(MaxXlsColumns);
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadXlsFirstSheet(const QString &path, SheetBuilder *builder, QString *reason)
{
    const QByteArray localPath = QFile::encodeName(path);
    if (!DimensionsSane(localPath, reason))
        return false;

    Handle book;
    int rc = freexl_open(localPath.constData(), &book.h);
    if (rc != FREEXL_OK) {
        *reason = Reason(rc);
        return false;
    }
    unsigned password = 0;
    if (freexl_get_info(book.h, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        *reason = QStringLiteral("工作簿设有密码保护。");
        return false;
    }
    const char *name = nullptr;
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book.h, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(book.h, &rows, &columns) != FREEXL_OK || rows > MaxXlsRows
        || columns > MaxXlsColumns) {
        *reason = NotAWorkbook;
        return false;
    }
    if (freexl_get_worksheet_name(book.h, 0, &name) == FREEXL_OK && name)
        builder->setSheetName(QString::fromUtf8(name));

    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(book.h, r, c, &value);
            if (rc != FREEXL_OK) {
                *reason = NotAWorkbook;
                return false;
            }
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = SheetReader::NumberText(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(value.value.text_value);
                break;
            case FREEXL_CELL_DATETIME:
                text = QString::fromUtf8(value.value.text_value);
                if (text.endsWith(QLatin1String(" 00:00:00")))
                    text.chop(9); // a date-time format on a plain date
                break;
            default:
                continue;
            }
            builder->add(int(r) + 1, int(c) + 1, text);
        }
    }
    // The used range is what the workbook declares, empty formatted cells
    // included, as the spreadsheet itself counts it.
    builder->extendTo(int(rows), int(columns));
    return true;
}
