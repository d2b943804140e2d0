#pragma once
// Export of a grid to a file: spreadsheet (.xlsx), text, web page, CSV and
// rich text. Every list and report window offers it through ExportGrid.
#include <QString>

class ExportSource;

// The formats of the save dialog, in the order of its filter (index from 1).
enum class ExportFormat { Excel = 1, Text, WebPage, Csv, Rtf };

// The save dialog's filter.
extern const QString ExportFilter;

// Asks for a file (dialog "导出", proposed name = title + today as yyyymmdd)
// and writes the grid to it in the format chosen:
//  - the chosen name gets its extension by ExportFileName;
//  - an existing file is overwritten only when "这个文件名已经存在,要覆盖吗?"
//    is answered Yes;
//  - the spreadsheet goes through ExportGridToExcel, which reports by itself;
//    the other formats report "数据导出成功!" or "数据导出时发生错误!".
// A cancelled dialog ends silently. Callers pass the window's list name or
// caption as the title.
void ExportGrid(const QString &title, ExportSource *grid);

// Writes the grid to an .xlsx workbook: one sheet named after the title, the
// bold title row frozen at the top, one row per loaded row with the columns'
// display texts, then the footer lines. A progress window with 中断&Q runs
// while the rows are written. Shows "数据导出成功!" when the file was saved;
// after a cancel or a failure no file is left and the target is unchanged.
// Returns true when saved.
bool ExportGridToExcel(const QString &title, const QString &fileName, ExportSource *grid);

// The file name the export writes for a chosen name and filter index:
// for .xlsx the last four characters, for .txt, .csv and .rtf the last three
// must be the extension (any letter case) with a "." before them, otherwise
// "." and the extension are appended; a web page must end in ".html" or
// ".htm" (any letter case), otherwise ".htm" is appended.
QString ExportFileName(const QString &chosen, int filterIndex);

// Excel's sheet name for a title: characters it forbids (: \ / ? * [ ])
// become "_", leading and trailing apostrophes are dropped, at most 31
// characters; "Sheet1" when nothing remains.
QString ExcelSheetName(const QString &title);
