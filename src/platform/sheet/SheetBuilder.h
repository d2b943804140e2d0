#pragma once
// Internal to the sheet reader: collects cells in any order and hands them
// over to a SheetData, the number formats both file kinds share, and the two
// format readers behind SheetReader.
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVector>

#include <algorithm>

#include "platform/sheet/SheetReader.h"

// How a cell's number format shows a number, as far as an import cares.
// A format code has up to four sections separated by ';', the fourth for
// text. Without conditions a second section shows the negative numbers and
// a third zero. With a condition in brackets ("[Red][<>50]General;[Blue]000")
// the first section whose condition a number meets shows it: a section
// without a condition takes what the other's condition leaves, a third what
// both leave.
struct NumberStyle {
    enum Kind : quint8 {
        Plain,  // the number's shortest text
        Date,   // a date, a time or both
        Padded, // a whole number padded with zeros to `digits`, between literal texts
        Literal, // its literal texts (prefix) alone, without the number
    };
    enum Compare : quint8 { Always, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
    struct Section {
        Kind kind = Plain;
        int digits = 0;
        QString prefix;
        QString suffix;
        Compare compare = Always; // the section's condition, against limit
        double limit = 0;
        // The section shows no positive number: its texts give the sign
        // ("[<0]\"欠\"0"), a negative number is shown without its minus.
        bool signInText = false;
    };
    // The number sections of the code (at most three); none for a plain format.
    QVector<Section> sections;

    // The section that shows value, or null when none does (the number is
    // then shown plainly).
    const Section *sectionFor(double value) const;
};

// The style of a format code ("yyyy-mm-dd", "000", "\"No.\"0000", "0.00",
// "[Red][<>50]General;[Blue]000").
NumberStyle ClassifyNumberFormat(const QString &code);
// The style of a built-in format number (14 is a date, 0 general …).
NumberStyle BuiltInNumberStyle(int id);
// A number's text in a style; dates that are no date fall back to the number.
QString StyledNumberText(double value, const NumberStyle &style, bool date1904);

class SheetBuilder {
public:
    explicit SheetBuilder(qsizetype maxCells = SheetReader::MaxCells,
                          const SheetReader::Progress &progress = {});

    // Records a cell (1-based position, already checked against the sheet's
    // limits). Text is trimmed here and cut at MaxCellChars; a later cell at
    // the same position wins. False once the cell or text limit is passed:
    // the reader then stops with limitReason().
    bool add(int row, int column, const QString &text);
    // The same for a number cell: its text as the style shows it, and its
    // value; a number the style shows as a date or a time is marked so.
    bool addNumber(int row, int column, double value, const NumberStyle &style, bool date1904);
    // The same for a formula saved without its result.
    bool addFormulaWithoutResult(int row, int column);
    // The same for a formula whose stored result may be a placeholder: the
    // 0 (in its cell's style; a text "0" in the general style) or the empty
    // text of a writer that does not calculate. finish() decides: without a
    // real result in the sheet (resultCalculated()) the 0 is a formula
    // without its result and the empty text an EmptyTextPlaceholder, else
    // each is what it shows.
    bool addPlaceholderZero(int row, int column, const NumberStyle &style, bool date1904);
    bool addPlaceholderEmptyText(int row, int column);
    // A formula of the sheet holds a result its writer calculated.
    void resultCalculated() { m_calculated = true; }
    // The same for a text many cells share (a shared string, by its index):
    // it is stored once however many cells show it.
    bool addShared(int row, int column, qsizetype index, const QString &text);
    QString limitReason() const { return m_limitReason; }

    // Tells the caller how far the read is; at the first call, then at most
    // every few hundredths of a second. False when the read is cancelled.
    bool progress(qint64 done, qint64 total);
    // The last report of a read that ran to its end (it may still cancel).
    bool finalProgress(qint64 total);
    bool cancelled() const { return m_cancelled; }

    void setSheetName(const QString &name) { m_sheetName = name; }
    void finish(SheetData *out);

private:
    bool place(int row, int column, quint32 offset, quint32 length, quint32 valueLength = 0,
               SheetData::Content content = SheetData::Content::Plain);
    bool appendText(const QString &text, quint32 *offset, quint32 *length);

    QVector<SheetData::Entry> m_cells;
    QVector<qsizetype> m_placeholders; // positions in m_cells
    bool m_calculated = false;
    QString m_text;
    QHash<qsizetype, QPair<quint32, quint32>> m_shared; // index -> slice of m_text
    quint64 m_lastKey = 0;
    qsizetype m_filled = 0;
    qsizetype m_maxCells;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QString m_sheetName;
    QString m_limitReason;
    SheetReader::Progress m_progress;
    QElapsedTimer m_clock;
    unsigned m_calls = 0;
    bool m_cancelled = false;
};

// Each returns false with a short reason (for the user) when the file cannot
// be read; a cancelled read returns false with the builder's cancelled() set.
bool ReadXlsxFirstSheet(const QString &path, SheetBuilder *builder, QString *reason);
bool ReadXlsFirstSheet(const QString &path, SheetBuilder *builder, QString *reason);
