// Benchmark (not a test): reads the first worksheet of a 100,000-row
// workbook, once as .xlsx and once as .xls, and prints the time and the
// peak memory of each read (each in a fresh process, above the memory the
// process had before the read). The rows are an import layout: a code, a
// name, a unit, a quantity, a price, a date, a computed amount and a remark.
// An .xls sheet holds at most 65,536 rows, so the .xls has that many.
//
//   bench_sheet [rows]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include <xlsxwriter.h>

#include "PeakMemory.h"
#include "XlsFixture.h"
#include "platform/sheet/SheetReader.h"

using namespace xls;

namespace {

constexpr int Columns = 8;

QString Code(int r)
{
    return QStringLiteral("SP%1").arg(r, 6, 10, QLatin1Char('0'));
}
QString Name(int r)
{
    return QStringLiteral("商品名称%1 规格%2").arg(r).arg(r % 97);
}

bool WriteXlsx(const QString &path, int rows)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "导入");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    const char *titles[Columns] = {"编号", "名称", "单位", "数量", "单价", "日期", "金额", "备注"};
    for (int c = 0; c < Columns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        const lxw_row_t row = lxw_row_t(r);
        worksheet_write_string(sheet, row, 0, Code(r).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, row, 1, Name(r).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, row, 2, r % 2 ? "箱" : "个", nullptr);
        worksheet_write_number(sheet, row, 3, r % 50 + 1, nullptr);
        worksheet_write_number(sheet, row, 4, 12.5 + r % 10, nullptr);
        lxw_datetime day = {2024, 1 + r % 12, 1 + r % 28, 0, 0, 0};
        worksheet_write_datetime(sheet, row, 5, &day, date);
        worksheet_write_formula_num(sheet, row, 6, "=D2*E2", nullptr, (r % 50 + 1) * (12.5 + r % 10));
        if (r % 3 == 0)
            worksheet_write_string(sheet, row, 7, "备注文字", nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// The same rows as a BIFF8 workbook: shared strings (in as many continued
// records as they need), numbers, dates, formula results.
bool WriteXls(const QString &path, int rows)
{
    QStringList strings;
    QHash<QString, int> index;
    const auto sst = [&](const QString &s) {
        auto it = index.constFind(s);
        if (it != index.cend())
            return *it;
        index.insert(s, int(strings.size()));
        strings << s;
        return int(strings.size() - 1);
    };
    QByteArray cells;
    const char *titles[Columns] = {"编号", "名称", "单位", "数量", "单价", "日期", "金额", "备注"};
    for (int c = 0; c < Columns; ++c)
        cells += Rec(0x00FD, Cell(0, c, 0) + U32(quint32(sst(QString::fromUtf8(titles[c])))));
    for (int r = 1; r <= rows; ++r) {
        cells += Rec(0x00FD, Cell(r, 0, 0) + U32(quint32(sst(Code(r)))));
        cells += Rec(0x00FD, Cell(r, 1, 0) + U32(quint32(sst(Name(r)))));
        cells += Rec(0x00FD, Cell(r, 2, 0) + U32(quint32(sst(r % 2 ? QStringLiteral("箱") : QStringLiteral("个")))));
        cells += Rk(r, 3, 0, r % 50 + 1);
        cells += Number(r, 4, 0, 12.5 + r % 10);
        cells += Rk(r, 5, 1, 45292 + r % 365);
        cells += Formula(r, 6, 0, F64((r % 50 + 1) * (12.5 + r % 10)));
        if (r % 3 == 0)
            cells += Rec(0x00FD, Cell(r, 7, 0) + U32(quint32(sst(QStringLiteral("备注文字")))));
    }
    // The table of strings, a new CONTINUE record before a string that
    // would not fit.
    QByteArray table = Rec(0x00FC, QByteArray()); // placeholder for the first record
    QByteArray record = U32(quint32(rows * 4)) + U32(quint32(strings.size()));
    int type = 0x00FC;
    QByteArray out;
    for (const QString &s : std::as_const(strings)) {
        const QByteArray item = String8(s);
        if (record.size() + item.size() > 8224) {
            out += Rec(type, record);
            type = 0x003C;
            record.clear();
        }
        record += item;
    }
    out += Rec(type, record);
    const QByteArray globals = Xf(true, 0) + Xf(true, 14) + out;
    const QByteArray stream = Workbook(true, globals, {SheetPart{QStringLiteral("导入"), cells}});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(Compound({Stream{QStringLiteral("Workbook"), stream}}).bytes) > 0;
}

// Reads one workbook; run in a process of its own.
bool Measure(const QString &path, int rows)
{
    SheetData data;
    QString error;
    peak::Reset();
    const qint64 before = peak::CurrentKilobytes();
    QElapsedTimer clock;
    clock.start();
    const bool ok = SheetReader::ReadFirstSheet(path, &data, &error);
    const qint64 ms = clock.elapsed();
    const qint64 grew = peak::Kilobytes() - before;
    if (!ok) {
        std::printf("%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(error));
        return false;
    }
    const bool right = data.rowCount() == rows + 1 && data.cell(rows + 1, 1) == Code(rows)
                    && data.cell(rows + 1, 2) == Name(rows);
    std::printf("%-5s %9.1f MB file  %7lld ms  peak +%7.1f MB  %d rows, %lld cells%s\n",
                qPrintable(QFileInfo(path).suffix()), QFileInfo(path).size() / 1048576.0, ms, grew / 1024.0,
                data.rowCount(), qint64(data.filledCellCount()), right ? "" : "  WRONG CONTENT");
    return right;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--read")
        return Measure(QString::fromLocal8Bit(argv[2]), atoi(argv[3])) ? 0 : 1;

    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int xlsRows = std::min(rows, 65535);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("bench.xlsx"));
    const QString xls = dir.filePath(QStringLiteral("bench.xls"));
    if (!WriteXlsx(xlsx, rows) || !WriteXls(xls, xlsRows)) {
        std::printf("cannot write the workbooks\n");
        return 1;
    }
    std::printf("reading data rows of %d columns (time, and peak memory above the start of the read)\n", Columns);
    std::fflush(stdout);
    bool ok = true;
    for (const auto &[path, n] : {qMakePair(xlsx, rows), qMakePair(xls, xlsRows)}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read"), path, QString::number(n)});
        ok = child.waitForFinished(-1) && child.exitCode() == 0 && ok;
    }
    return ok ? 0 : 1;
}
