// Files that declare or hold far more than they show: the reader's time
// and memory follow the cells actually kept, never the declarations nor
// the size of a single text.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include "PeakMemory.h"
#include "TestSupport.h"
#include "XlsFixture.h"
#include "platform/sheet/SheetReader.h"

using namespace xls;

namespace {

// Writes the bytes to path in one call. It gives false when the file cannot be opened for writing
// or when fewer bytes were written than were given.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// This namespace is joined into the Type attribute of each relationship below and into the r:
// prefix of the workbook. The package parts are assembled from these literal pieces and are never
// parsed back.
const char *const RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// An .xlsx package whose worksheet holds A1 as an inline text of
// inlineBytes characters and B1 as a shared string of sharedBytes
// characters, written a piece at a time.
bool WriteHugeTextPackage(const QString &path, qint64 inlineBytes, qint64 sharedBytes)
{
    // Every later step folds its status into ok with &&. After a failure the remaining archive
    // calls are skipped, but zipClose still runs at the end.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    // Writes one archive entry from its pieces in order. Before the piece at index at, it streams
    // filler bytes of 'x' in blocks of 1,048,576 bytes, so the huge text never exists in memory
    // whole. For example, a filler of 200,000,000 takes 190 full blocks and a last one of 770,560
    // bytes. An at of -1 matches no index and adds no filler.
    const auto part = [&](const char *name, const QList<QByteArray> &pieces, qint64 filler, qsizetype at) {
        zip_fileinfo info{};
        // Deflate at compression level 1 with the zip64 flag set, so an entry can grow past the
        // 32-bit size fields.
        ok = ok && zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 1) == ZIP_OK;
        const QByteArray block(1 << 20, 'x');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The filler lands between the opening text and the closing text, that is, inside the
            // <t> element.
            if (i == at)
                for (qint64 left = filler; ok && left > 0; left -= block.size())
                    ok = zipWriteInFileInZip(zip, block.constData(), unsigned(std::min<qint64>(left, block.size())))
                         == ZIP_OK;
            ok = ok && zipWriteInFileInZip(zip, pieces[i].constData(), unsigned(pieces[i].size())) == ZIP_OK;
        }
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    };
    const QByteArray ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    part("_rels/.rels",
         {"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" + QByteArray(RelNs) + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>"},
         0, -1);
    part("xl/workbook.xml",
         {"<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + RelNs + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
          "</sheets></workbook>"},
         0, -1);
    part("xl/_rels/workbook.xml.rels",
         {"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" + QByteArray(RelNs) + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"" + QByteArray(RelNs) + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
          "</Relationships>"},
         0, -1);
    // The shared-string table holds a single item whose text is sharedBytes letters 'x'. B1 refers
    // to it by index 0.
    part("xl/sharedStrings.xml", {"<sst xmlns=\"" + ns + "\"><si><t>", "</t></si></sst>"}, sharedBytes, 1);
    // A1 carries the inline text. C1, a plain number after both long texts, shows that the read
    // went on past them.
    part("xl/worksheets/sheet1.xml",
         {"<worksheet xmlns=\"" + ns + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>",
          "</t></is></c><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\"><v>5</v></c></row></sheetData></worksheet>"},
         inlineBytes, 1);
    // The archive is closed even when a part failed, and the result needs both the close and every
    // earlier step to succeed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace

// Each test writes a workbook into m_dir and reads it through readWithin, which measures time and
// peak memory around that one read.
class TestSheetBounds : public QObject {
    Q_OBJECT

private:
    // The directory holding every workbook these tests write.
    QTemporaryDir m_dir;

    // Reads path; checks that the read stayed within ms and within kb of
    // memory above what was in use before it.
    SheetData readWithin(const QString &path, qint64 ms, qint64 kb)
    {
        SheetData data;
        QString error;
        // When Reset reports false, the memory bound is not checked and only the time is.
        const bool measured = peak::Reset();
        const qint64 before = peak::CurrentKilobytes();
        QElapsedTimer clock;
        clock.start();
        const bool ok = SheetReader::ReadFirstSheet(path, &data, &error);
        const qint64 elapsed = clock.elapsed();
        // The growth is the peak during the read minus the memory in use just before it. Memory
        // the test itself allocated earlier therefore does not count against the bound.
        const qint64 grew = peak::Kilobytes() - before;
        qInfo("%s: %lld ms, peak %lld KB above the start", qPrintable(QFileInfo(path).fileName()), elapsed, grew);
        if (!ok)
            qWarning("%s", qPrintable(error));
        // QVERIFY returns from the function it sits in. Placing the checks in a void lambda lets a
        // failure be recorded while readWithin still returns its SheetData.
        [&] {
            QVERIFY(ok);
            QVERIFY2(elapsed < ms, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
            if (measured)
                QVERIFY2(grew < kb, qPrintable(QStringLiteral("%1 KB").arg(grew)));
        }();
        return data;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // 20 sheets declaring 65,536 x 256 cells each, holding two cells: read
    // at once, in little memory; the used range is where the cells are.
    void oversizedDeclarations()
    {
        // Each of the 20 sheets declares the full 65,536 by 256 range but holds only its first and
        // last cell. Only sheet 1 is read, so its first cell shows i = 0.
        QList<SheetPart> sheets;
        for (int i = 0; i < 20; ++i)
            sheets << SheetPart{QStringLiteral("表%1").arg(i + 1),
                                Dimensions8(65536, 256) + Number(0, 0, 0, i) + Number(65535, 255, 0, 2)};
        const QString path = m_dir.filePath(QStringLiteral("declared.xls"));
        // A file under 32 KB shows that nothing is stored for the declared but empty cells.
        QVERIFY(WriteBytes(path, Compound({Stream{QStringLiteral("Workbook"), Workbook(true, Xf(true, 0), sheets)}}).bytes));
        QVERIFY(QFileInfo(path).size() < 32 * 1024);
        // The used range still comes out as 65,536 by 256 because of where the two real cells lie.
        // The filled count of 2 shows that no cell was made for the declaration.
        const SheetData data = readWithin(path, 1000, 16 * 1024);
        QCOMPARE(data.sheetName(), QStringLiteral("表1"));
        QCOMPARE(data.rowCount(), 65536);
        QCOMPARE(data.columnCount(), 256);
        QCOMPARE(data.cell(1, 1), QStringLiteral("0"));
        QCOMPARE(data.cell(65536, 256), QStringLiteral("2"));
        QCOMPARE(data.filledCellCount(), 2);
    }

    // One long shared string shown in 200,000 cells is kept once.
    void sharedTextInManyCells()
    {
        // The text is 30,000 copies of one wide character, so Wide gives 60,000 bytes. These go in
        // 8,000-byte slices: the first inside the table record after the header, and seven
        // continuation records that each open with the width byte 1 again, the last holding 4,000
        // bytes.
        const QString text(30000, QChar(0x4E2D));
        QByteArray cells;
        // Four cells a row with zero-based rows: i / 4 runs from 0 to 49,999, so the sheet has
        // 50,000 rows and cell(50000, 4) is the last cell written.
        for (int i = 0; i < 200000; ++i)
            cells += Rec(0x00FD, Cell(i / 4, i % 4, 0) + U32(0));
        // The header counts 200,000 uses and one distinct string, then the string's length in
        // characters, its width byte and the first slice.
        const QByteArray sst = Rec(0x00FC, U32(200000) + U32(1) + U16(int(text.size())) + U8(1) + Wide(text).left(8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(8000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(16000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(24000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(32000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(40000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(48000, 8000))
                             + Rec(0x003C, U8(1) + Wide(text).mid(56000));
        const QString path = m_dir.filePath(QStringLiteral("shared.xls"));
        QVERIFY(WriteBytes(path, Compound({Stream{QStringLiteral("Workbook"),
                                                  Workbook(true, Xf(true, 0) + sst, {SheetPart{QStringLiteral("S"), cells}})}})
                                     .bytes));
        // Copying the 60,000-byte text into each of the 200,000 cells would need about 12 GB. The
        // 24 MB bound therefore passes only if the text is kept once.
        const SheetData data = readWithin(path, 3000, 24 * 1024);
        QCOMPARE(data.rowCount(), 50000);
        QCOMPARE(data.cell(50000, 4), text);
        QCOMPARE(data.filledCellCount(), 200000);
    }

    // Rows of formatted blanks cost no memory.
    void blankRows()
    {
        // Each row gets one record that covers columns 0 to 255 with blanks, which widens the used
        // range to 256 columns. Every 1,000th row also gets a number in the fourth column.
        QByteArray cells;
        for (int r = 0; r < 20000; ++r) {
            cells += Rec(0x00BE, U16(r) + U16(0) + QByteArray(2 * 256, '\0') + U16(255));
            if (r % 1000 == 0)
                cells += Number(r, 3, 0, r);
        }
        const QString path = m_dir.filePath(QStringLiteral("blanks.xls"));
        QVERIFY(WriteBytes(path, Compound({Stream{QStringLiteral("Workbook"),
                                                  Workbook(true, Xf(true, 0), {SheetPart{QStringLiteral("S"), cells}})}})
                                     .bytes));
        // The 20 numbers, at rows 0, 1,000, …, 19,000, are the only filled cells. Row 19,000 reads
        // back as cell(19001, 4) = "19000".
        const SheetData data = readWithin(path, 3000, 16 * 1024);
        QCOMPARE(data.rowCount(), 20000);
        QCOMPARE(data.columnCount(), 256);
        QCOMPARE(data.cell(19001, 4), QStringLiteral("19000"));
        QCOMPARE(data.filledCellCount(), 20);
    }

    // Texts of 200 and 100 million characters, inline and shared: each
    // cell keeps what a cell holds, and memory stays small.
    void hugeTextCells()
    {
        const QString path = m_dir.filePath(QStringLiteral("huge.xlsx"));
        // The package is written a megabyte at a time, so neither the test nor the archive writer
        // holds the 300 million characters at once.
        QVERIFY(WriteHugeTextPackage(path, 200'000'000, 100'000'000));
        // 64 MB is less than the 200 million bytes of the inline text alone, so the reader cannot
        // hold either whole text.
        const SheetData data = readWithin(path, 20000, 64 * 1024);
        // Both long texts come back cut to SheetReader::MaxCellChars characters, and the number
        // after them is still read.
        QCOMPARE(data.cell(1, 1), QString(SheetReader::MaxCellChars, u'x'));
        QCOMPARE(data.cell(1, 2), QString(SheetReader::MaxCellChars, u'x'));
        QCOMPARE(data.cell(1, 3), QStringLiteral("5"));
    }
};

QTEST_MAIN(TestSheetBounds)
#include "tst_sheetbounds.moc"
