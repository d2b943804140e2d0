#include "platform/sheet/SheetReader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/sheet/SheetBuilder.h"

namespace {

quint64 CellKey(int row, int column)
{
    return quint64(row) * 32768u + quint64(column);
}

enum class Kind { None, Xlsx, Xls };

Kind KindByExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return Kind::Xlsx;
    if (suffix == QLatin1String("xls"))
        return Kind::Xls;
    return Kind::None;
}

// A workbook saved under the other extension (an .xlsx renamed .xls, as
// happens with templates) is recognised by its first bytes.
Kind KindBySignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::None;
    const QByteArray head = file.read(8);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return Kind::Xlsx;
    if (head == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Kind::Xls;
    return Kind::None;
}

} // namespace

QString SheetData::cell(int row, int column) const
{
    if (row < 1 || column < 1 || row > m_rowCount || column > m_columnCount)
        return QString();
    const quint64 key = CellKey(row, column);
    const auto it = std::lower_bound(m_cells.cbegin(), m_cells.cend(), key,
                                     [](const Entry &e, quint64 k) { return e.key < k; });
    return it != m_cells.cend() && it->key == key ? it->text : QString();
}

void SheetData::clear()
{
    m_cells.clear();
    m_rowCount = 0;
    m_columnCount = 0;
    m_sheetName.clear();
}

void SheetBuilder::add(int row, int column, const QString &text)
{
    m_rowCount = std::max(m_rowCount, row);
    m_columnCount = std::max(m_columnCount, column);
    const QString trimmed = text.trimmed();
    // An empty cell still counts for the used range, and still replaces an
    // earlier cell at its position.
    m_cells.append({CellKey(row, column), trimmed});
}

void SheetBuilder::finish(SheetData *out)
{
    const auto byKey = [](const SheetData::Entry &a, const SheetData::Entry &b) { return a.key < b.key; };
    if (!std::is_sorted(m_cells.cbegin(), m_cells.cend(), byKey)) // writers keep sheet order
        std::stable_sort(m_cells.begin(), m_cells.end(), byKey);
    // Keep the last cell of each position, and only cells with text.
    QVector<SheetData::Entry> cells;
    cells.reserve(m_cells.size());
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        if (i + 1 < m_cells.size() && m_cells[i + 1].key == m_cells[i].key)
            continue;
        if (!m_cells[i].text.isEmpty())
            cells.append(std::move(m_cells[i]));
    }
    m_cells.clear();
    out->m_cells = std::move(cells);
    out->m_rowCount = m_rowCount;
    out->m_columnCount = m_columnCount;
    out->m_sheetName = m_sheetName;
}

bool SheetReader::ReadFirstSheet(const QString &path, SheetData *out, QString *error)
{
    out->clear();
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (path.trimmed().isEmpty())
        return fail(QStringLiteral("文件所在路径不能为空!"));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("路径所指向的文件不存在!"));
    Kind kind = KindByExtension(path);
    if (kind == Kind::None)
        return fail(QStringLiteral("路径所指向的文件不是Excel表!"));
    const Kind content = KindBySignature(path);
    if (content != Kind::None)
        kind = content;

    SheetBuilder builder;
    QString reason;
    const bool ok = kind == Kind::Xlsx ? ReadXlsxFirstSheet(path, &builder, &reason)
                                       : ReadXlsFirstSheet(path, &builder, &reason);
    if (!ok)
        return fail(QStringLiteral("无法读取Excel表“%1”:%2").arg(info.fileName(), reason));
    builder.finish(out);
    if (error)
        error->clear();
    return true;
}

QString SheetReader::NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    char buf[400];
    char *const end = buf + sizeof buf;
    // A workbook holds 15 significant digits; what lies beyond them is the
    // noise of binary arithmetic (0.1+0.2 gives 0.30000000000000004).
    auto rounded = std::to_chars(buf, end, value, std::chars_format::general, 15);
    double v = 0;
    std::from_chars(buf, rounded.ptr, v);
    if (v == 0)
        return QStringLiteral("0");
    // Shortest digits that read back as the same number, written out in full
    // (no exponent) for every ordinary magnitude.
    const auto shortest = std::to_chars(buf, end, v, std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buf, shortest.ptr - buf);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    if (exponent < -10 || exponent > 20)
        return scientific;
    const bool negative = v < 0;
    QString digits = scientific.left(e).remove(u'.').remove(u'-');
    const int point = exponent + 1; // digits before the decimal point
    QString text;
    if (point <= 0)
        text = QLatin1String("0.") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), u'0');
    else
        text = digits.left(point) + u'.' + digits.mid(point);
    return negative ? u'-' + text : text;
}

QString SheetReader::SerialDateText(double serial, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 3e6)
        return QString();
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QString time = QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("HH:mm:ss"));
    if (days == 0)
        return time;

    QString dateText;
    if (date1904) {
        dateText = QDate(1904, 1, 1).addDays(days).toString(Qt::ISODate);
    } else if (days == 60) {
        // The 1900 system counts a 29 February 1900 that never was.
        dateText = QStringLiteral("1900-02-29");
    } else {
        const QDate date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
        if (date.year() > 9999)
            return QString();
        dateText = date.toString(Qt::ISODate);
    }
    if (dateText.size() != 10)
        return QString();
    return seconds == 0 ? dateText : dateText + QLatin1Char(' ') + time;
}
