#include "platform/export/ExportGrid.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QDir>
#include <QRandomGenerator>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include <xlsxwriter.h>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/export/GridFileWriters.h"
#include "platform/grid/ExportSource.h"

const QString ExportFilter = QStringLiteral(
    "Microsoft Excel(*.xlsx)|*.xlsx|文本文件(*.txt)|*.txt|网页(*.htm;*.html)|*.htm;*.html|"
    "Comma Separated Value(*.csv)|*.csv|Rich Text Format(*.rtf)|*.rtf");

namespace {

const QString SuccessText = QStringLiteral("数据导出成功!");
const QString ErrorText = QStringLiteral("数据导出时发生错误!");
const QString OverwriteText = QStringLiteral("这个文件名已经存在,要覆盖吗?");
// Added to the success message when long texts were cut.
QString CutCellsNote(int cells)
{
    return QStringLiteral("其中%1个单元格的内容超过32767个字符(一个单元格最多能存放的字符数),只导出了前32767个字符。")
        .arg(cells);
}
// The workbook could not be created or written (the text is the program's
// traditional one for a failed spreadsheet export).
const QString WorkbookFailedText =
    QStringLiteral("出现错误,可能是因为您没有安装Microsoft Office 办公软件!");

QString withExtension(const QString &name, const QString &ext)
{
    const int n = int(ext.size());
    const bool endsWithExt = name.size() >= n && name.right(n).compare(ext, Qt::CaseInsensitive) == 0;
    const bool pointBefore = name.size() > n && name.at(name.size() - n - 1) == QLatin1Char('.');
    if (endsWithExt && pointBefore)
        return name;
    return name + QLatin1Char('.') + ext;
}

// Disables every visible top-level window but one while it lives.
class WindowsDisabler {
public:
    explicit WindowsDisabler(QWidget *except)
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops)
            if (w != except && w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                m_disabled << w;
            }
    }
    ~WindowsDisabler()
    {
        for (const auto &w : std::as_const(m_disabled))
            if (w)
                w->setEnabled(true);
    }

private:
    QList<QPointer<QWidget>> m_disabled;
};

// Puts the grid's dataset back on its row after the export. (The rows are
// read by number, so the dataset's views need no silencing meanwhile.)
class DataSetRowKeeper {
public:
    explicit DataSetRowKeeper(DataSet *ds) : m_ds(ds), m_row(ds ? ds->recNo() : -1) {}
    ~DataSetRowKeeper()
    {
        if (m_ds && m_row >= 0 && m_ds->recNo() != m_row)
            m_ds->moveTo(m_row);
    }

private:
    QPointer<DataSet> m_ds;
    int m_row;
};

// Writes the cells of one workbook.
class SheetWriter {
public:
    explicit SheetWriter(lxw_workbook *wb, lxw_worksheet *ws) : m_wb(wb), m_ws(ws)
    {
        m_bold = workbook_add_format(wb);
        format_set_bold(m_bold);
        m_text = workbook_add_format(wb);
        format_set_num_format_index(m_text, 49); // the text format "@"
    }

    lxw_format *bold() const { return m_bold; }
    lxw_format *text() const { return m_text; }

    lxw_error string(int row, int col, const QString &value, lxw_format *format)
    {
        if (value.isEmpty())
            return format ? worksheet_write_blank(m_ws, lxw_row_t(row), lxw_col_t(col), format)
                          : LXW_NO_ERROR;
        const QByteArray utf8 = CellString(value).toUtf8();
        return worksheet_write_string(m_ws, lxw_row_t(row), lxw_col_t(col), utf8.constData(), format);
    }

    // A numeric field's display text goes in as a number when it is a plain
    // decimal that a spreadsheet holds exactly ("12", "-3.50"); its number
    // format keeps the decimals shown. Anything else ("1,200.00", "007",
    // more than 15 digits) stays text, as displayed.
    lxw_error value(int row, int col, const QString &value, bool numeric)
    {
        static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(?:\\.([0-9]+))?$"));
        if (numeric) {
            const auto m = plain.match(value);
            const int digits = int(value.count(QRegularExpression(QStringLiteral("[0-9]"))));
            if (m.hasMatch() && digits <= 15) {
                bool ok = false;
                const double number = value.toDouble(&ok);
                if (ok)
                    return worksheet_write_number(m_ws, lxw_row_t(row), lxw_col_t(col), number,
                                                  numberFormat(int(m.capturedLength(2)), false));
            }
        }
        return string(row, col, value, nullptr);
    }

    // A number the grid holds goes in as that number, whatever its digits;
    // its format shows as many decimals (and thousands separators) as the
    // grid's text of it, or the general format when that text has no
    // spreadsheet form (more than 15 decimals, a currency sign).
    lxw_error number(int row, int col, double value, const QString &shown)
    {
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9][0-9,]*(?:\\.([0-9]*))?$"));
        lxw_format *format = nullptr;
        const auto m = decimal.match(shown);
        if (m.hasMatch() && m.capturedLength(1) <= 15)
            format = numberFormat(int(m.capturedLength(1)), shown.contains(u','));
        return worksheet_write_number(m_ws, lxw_row_t(row), lxw_col_t(col), value, format);
    }

    // Cells whose text was cut to the most a cell holds.
    int cutCells() const { return m_cut; }

private:
    lxw_format *numberFormat(int decimals, bool thousands)
    {
        const int key = decimals * 2 + (thousands ? 1 : 0);
        if (lxw_format *f = m_numbers.value(key))
            return f;
        lxw_format *f = workbook_add_format(m_wb);
        const QByteArray code = QByteArray(thousands ? "#,##0" : "0")
                              + (decimals > 0 ? "." + QByteArray(decimals, '0') : QByteArray());
        format_set_num_format(f, code.constData());
        m_numbers.insert(key, f);
        return f;
    }

    // The text as the workbook stores it: a text that looks like the
    // format's own escape of a character (_x000D_) is escaped itself
    // (_x005F_ is the underscore), so it reads back as typed; a text longer
    // than a cell holds (in UTF-16 units, as the spreadsheet counts) is cut
    // (counted for the report).
    QString CellString(const QString &value)
    {
        // every underscore that starts such a sequence, overlapping ones too
        static const QRegularExpression escapeLike(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
        const auto escaped = [](const QString &text) {
            QString out = text;
            return out.replace(escapeLike, QStringLiteral("_x005F_"));
        };
        QString out = escaped(value);
        if (out.size() <= MaxCellChars)
            return out;
        ++m_cut;
        qsizetype keep = std::min<qsizetype>(value.size(), MaxCellChars);
        for (;;) {
            QString head = value.left(keep);
            if (!head.isEmpty() && head.back().isHighSurrogate())
                head.chop(1);
            out = escaped(head);
            const qsizetype length = out.size();
            if (length <= MaxCellChars)
                return out;
            keep = head.size() - (length - MaxCellChars);
        }
    }

    static constexpr qsizetype MaxCellChars = 32767; // the most a cell holds
    int m_cut = 0;

    lxw_workbook *m_wb;
    lxw_worksheet *m_ws;
    lxw_format *m_bold = nullptr;
    lxw_format *m_text = nullptr;
    QHash<int, lxw_format *> m_numbers;
};

bool isNumeric(DataSet::FieldKind kind)
{
    return kind == DataSet::FieldKind::Integer || kind == DataSet::FieldKind::Float;
}

// The number a numeric column's field holds in a row, when it holds one.
std::optional<double> HeldNumber(const DataSet *ds, int row, const QString &field)
{
    if (!ds || field.isEmpty())
        return std::nullopt;
    const QVariant v = ds->valueAt(row, field);
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double d = v.toDouble();
        if (std::isfinite(d))
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool isDate(DataSet::FieldKind kind)
{
    return kind == DataSet::FieldKind::Date || kind == DataSet::FieldKind::DateTime;
}

std::filesystem::path fsPath(const QString &name)
{
    return std::filesystem::path(name.toStdU16String());
}

// A name for the workbook while it is written, in the target's folder.
QString temporaryName(const QFileInfo &target)
{
    const QDir dir = target.absoluteDir();
    if (!dir.exists())
        return QString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = dir.filePath(QStringLiteral("~%1.%2.tmp")
                                              .arg(target.completeBaseName())
                                              .arg(QRandomGenerator::global()->generate(), 8, 16,
                                                   QLatin1Char('0')));
        if (!QFileInfo::exists(name))
            return name;
    }
    return QString();
}

// Removes the temporary workbook unless it was released.
class TempFileRemover {
public:
    explicit TempFileRemover(QString name) : m_name(std::move(name)) {}
    ~TempFileRemover()
    {
        if (!m_name.isEmpty())
            QFile::remove(m_name);
    }
    void release() { m_name.clear(); }

private:
    QString m_name;
};

} // namespace

QString ExportFileName(const QString &chosen, int filterIndex)
{
    switch (ExportFormat(filterIndex)) {
    case ExportFormat::Excel:
        return withExtension(chosen, QStringLiteral("xlsx"));
    case ExportFormat::Text:
        return withExtension(chosen, QStringLiteral("txt"));
    case ExportFormat::Csv:
        return withExtension(chosen, QStringLiteral("csv"));
    case ExportFormat::Rtf:
        return withExtension(chosen, QStringLiteral("rtf"));
    case ExportFormat::WebPage:
        if (chosen.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
            || chosen.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
            return chosen;
        return chosen + QLatin1String(".htm");
    }
    return chosen;
}

QString ExcelSheetName(const QString &title)
{
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    QString name = title;
    for (QChar &ch : name)
        if (forbidden.contains(ch) || ch.unicode() < 0x20)
            ch = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    if (name.size() > 31) {
        name.truncate(31);
        if (name.at(30).isHighSurrogate())
            name.chop(1);
    }
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Sheet1");
    return name;
}

void ExportGrid(const QString &title, ExportSource *grid)
{
    const FileDlg::SaveResult chosen = FileDlg::GetSaveFileName(
        QStringLiteral("导出"), title + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
        ExportFilter);
    if (!chosen.accepted)
        return;
    if (!grid || chosen.filterIndex < 1 || chosen.filterIndex > 5 || chosen.fileName.isEmpty()) {
        Msg::Info(ErrorText);
        return;
    }

    const QString fileName = ExportFileName(chosen.fileName, chosen.filterIndex);
    if (QFileInfo::exists(fileName) && !Msg::Ask(OverwriteText, Msg::ConfirmCaption))
        return;

    bool ok = false;
    switch (ExportFormat(chosen.filterIndex)) {
    case ExportFormat::Excel:
        ExportGridToExcel(title, fileName, grid); // reports by itself
        return;
    case ExportFormat::Text:
        ok = GridWriters::WriteText(fileName, *grid);
        break;
    case ExportFormat::WebPage:
        ok = GridWriters::WriteHtml(fileName, title, *grid);
        break;
    case ExportFormat::Csv:
        ok = GridWriters::WriteCsv(fileName, *grid);
        break;
    case ExportFormat::Rtf:
        ok = GridWriters::WriteRtf(fileName, *grid);
        break;
    }
    Msg::Info(ok ? SuccessText : ErrorText);
}

bool ExportGridToExcel(const QString &title, const QString &fileName, ExportSource *grid)
{
    if (!grid) {
        Msg::Info(WorkbookFailedText);
        return false;
    }

    // The workbook is written under a temporary name beside the target and
    // renamed when complete, so a failure never leaves a half-written file
    // nor destroys the file it was to replace.
    const QFileInfo target(fileName);
    const QString tempName = temporaryName(target);
    TempFileRemover tempGuard(tempName);
    const QByteArray tempPath = QFile::encodeName(tempName);
    // Rows go to the file as they are written (the workbook's own scratch
    // files in the target's folder), so a long list never sits in memory.
    QByteArray scratchDir = QFile::encodeName(target.absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchDir.data();
    lxw_workbook *wb = tempName.isEmpty() ? nullptr : workbook_new_opt(tempPath.constData(), &options);
    const QByteArray sheetName = ExcelSheetName(title).toUtf8();
    lxw_worksheet *ws = wb ? workbook_add_worksheet(wb, sheetName.constData()) : nullptr;
    if (!ws)
        ws = wb ? workbook_add_worksheet(wb, nullptr) : nullptr;
    if (!ws) {
        if (wb)
            lxw_workbook_free(wb);
        Msg::Info(WorkbookFailedText);
        return false;
    }

    SheetWriter sheet(wb, ws);
    const auto columns = grid->exportColumns();
    const int columnCount = int(columns.size());
    bool failed = false;
    QString failure = WorkbookFailedText;

    // Title row, bold, frozen at the top.
    worksheet_set_row(ws, 0, LXW_DEF_ROW_HEIGHT, sheet.bold());
    for (int c = 0; c < columnCount && !failed; ++c)
        failed = sheet.string(0, c, columns.at(c).title, sheet.bold()) != LXW_NO_ERROR;
    worksheet_freeze_panes(ws, 1, 0);

    const int rows = grid->exportRowCount();
    int written = 0;
    bool cancelled = false;
    if (rows > 0 && !failed) {
        DataSet *ds = grid->exportDataSet();
        DataSetRowKeeper rowKeeper(ds);
        auto progress = std::make_unique<Tsp_jdt_frm>();
        progress->ProgressBar1->setRange(0, rows + 1);
        progress->ProgressBar1->setValue(0);
        WindowsDisabler disabler(progress.get());
        progress->show();
        QCoreApplication::processEvents();

        QVector<bool> widthSet(columnCount, false);
        for (int r = 0; r < rows; ++r) {
            const int sheetRow = r + 1;
            for (int c = 0; c < columnCount && !failed; ++c) {
                const auto kind = columns.at(c).kind;
                const QString text = grid->exportText(r, c);
                lxw_error err;
                if (kind == DataSet::FieldKind::Text) {
                    err = sheet.string(sheetRow, c, text, sheet.text());
                } else {
                    if (isDate(kind) && !widthSet[c]) {
                        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), 16, nullptr);
                        widthSet[c] = true;
                    }
                    const std::optional<double> held =
                        isNumeric(kind) ? HeldNumber(ds, r, columns.at(c).fieldName) : std::nullopt;
                    err = held ? sheet.number(sheetRow, c, *held, text)
                               : sheet.value(sheetRow, c, text, isNumeric(kind));
                }
                failed = err != LXW_NO_ERROR;
            }
            if (failed) {
                if (ds && ds->hasField(QStringLiteral("spbh")))
                    failure = QStringLiteral("处理商品编号为") + ds->valueAt(r, QStringLiteral("spbh")).toString()
                            + QStringLiteral("的数据时出现错误!");
                break;
            }
            ++written;
            QCoreApplication::processEvents();
            progress->ProgressBar1->StepIt();
            if (progress->CancelFlag == QLatin1String("Y")) {
                cancelled = true;
                break;
            }
        }
        if (!failed && !cancelled) {
            QCoreApplication::processEvents();
            progress->ProgressBar1->StepIt();
        }
    }

    if (cancelled || failed) {
        lxw_workbook_free(wb); // dropped unsaved
        if (failed)
            Msg::Info(failure);
        return false;
    }

    // Footer lines right below the last data row.
    const int footerLines = grid->exportFooterLineCount();
    for (int line = 0; line < footerLines && !failed; ++line)
        for (int c = 0; c < columnCount && !failed; ++c)
            failed = sheet.value(written + 1 + line, c, grid->exportFooterText(line, c),
                                 isNumeric(columns.at(c).kind))
                   != LXW_NO_ERROR;
    if (failed) {
        lxw_workbook_free(wb);
        Msg::Info(WorkbookFailedText);
        return false;
    }

    if (workbook_close(wb) != LXW_NO_ERROR) {
        Msg::Info(WorkbookFailedText);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(fsPath(tempName), fsPath(target.absoluteFilePath()), ec);
    if (ec) {
        Msg::Info(WorkbookFailedText);
        return false;
    }
    tempGuard.release(); // it is the target now
    if (sheet.cutCells() > 0)
        Msg::Info(SuccessText + QLatin1Char('\n') + CutCellsNote(sheet.cutCells()));
    else
        Msg::Info(SuccessText);
    return true;
}
