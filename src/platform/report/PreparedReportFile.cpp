/*
 * Turns a prepared report into the .spr byte layout and back. FileWriter appends little-endian
 * fields to a byte array. WritePreparedReport fills one array for the header and one per page, and
 * passes each to the device through a lambda that also runs the CRC-32 over it; the check sum goes
 * last. ReadPreparedReport works on the whole file in memory: it sorts out the magic and the
 * version, tests the trailing CRC before reading any field, then walks the body with FileReader,
 * which refuses any field the remaining bytes cannot hold. WriteItem and ReadItem must list an
 * item's fields in the same order.
 */
#include "platform/report/PreparedReportFile.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>

namespace {

const char kFileMagic[8] = {'\x89', 'S', 'P', 'R', '\r', '\n', '\x1a', '\n'};
constexpr qsizetype kFileMagicSize = sizeof(kFileMagic);
// Nothing the program prints comes near these; a value beyond them is damage.
constexpr double kMaxLength = 100000; // mm
constexpr double kMaxFontSize = 1000;
// The smallest an item can be: its fixed fields with empty texts.
constexpr qsizetype kMinItemSize = 4 + 1 + 4 * 8 + 4 + 4 + 8 + 1 + 1 + 4;

// Goes on with a CRC-32 from `crc` over more bytes.
quint32 Crc32(quint32 crc, const char *data, qsizetype size)
{
    // The 256-entry lookup table is built once, on the first call; a function-local static is
    // initialized only once, even with several threads.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The inversion on entry undoes the one on exit, so runs chain: Crc32(Crc32(0, a), b) equals
    // Crc32(0, a followed by b). This lets the writer sum the file piece by piece.
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Appends the file's fields to a buffer.
class FileWriter {
public:
    QByteArray bytes;
    void u8(quint8 v) { bytes.append(char(v)); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToLittleEndian(bits, b);
        bytes.append(b, 8);
    }
    void text(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        u32(quint32(utf8.size()));
        bytes.append(utf8);
    }
};

// Reads the fields back, each only when the bytes for it are there.
class FileReader {
public:
    // m_data advances and m_left shrinks by exactly the bytes each read takes, so left() is what
    // remains of the span given here.
    FileReader(const char *data, qsizetype size) : m_data(data), m_left(size) {}
    qsizetype left() const { return m_left; }
    bool u8(quint8 *v)
    {
        if (m_left < 1)
            return false;
        *v = quint8(*m_data);
        skip(1);
        return true;
    }
    bool u32(quint32 *v)
    {
        if (m_left < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_data);
        skip(4);
        return true;
    }
    // A number within [low, high].
    bool f64(double *v, double low, double high)
    {
        if (m_left < 8)
            return false;
        // The cursor moves past the eight bytes even when the value is then refused; every caller
        // gives up on the whole file at the first false.
        const quint64 bits = qFromLittleEndian<quint64>(m_data);
        skip(8);
        std::memcpy(v, &bits, sizeof bits);
        return std::isfinite(*v) && *v >= low && *v <= high;
    }
    bool text(QString *s)
    {
        quint32 size = 0;
        // The length is checked against the remaining bytes before anything is decoded, so a
        // made-up length such as 0xFFFFFFFF fails instead of reading past the end.
        if (!u32(&size) || size > quint64(m_left))
            return false;
        // A stateless decoder over just this span; invalid UTF-8 sets hasError, and the text is
        // then refused.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        *s = utf8(QByteArrayView(m_data, size));
        skip(size);
        return !utf8.hasError();
    }
    // A count of things at least `minSize` bytes each, that the bytes left
    // can hold.
    bool count(quint32 *n, qsizetype minSize)
    {
        // The product is taken in 64 bits so it cannot wrap. For items of kMinItemSize (59 bytes),
        // a count of 1000 needs 59000 bytes left, which bounds every reserve() made from a count.
        return u32(n) && quint64(*n) * quint64(minSize) <= quint64(m_left);
    }

private:
    void skip(qsizetype n)
    {
        m_data += n;
        m_left -= n;
    }
    const char *m_data;
    qsizetype m_left;
};

void WriteItem(FileWriter &w, const TfrRenderedItem &i)
{
    w.text(i.objectName);
    w.u8(quint8(i.band));
    w.f64(i.rect.left());
    w.f64(i.rect.top());
    w.f64(i.rect.width());
    w.f64(i.rect.height());
    w.text(i.text);
    w.text(i.fontFamily);
    w.f64(i.fontSize);
    w.u8((i.bold ? 1 : 0) | (i.frame ? 2 : 0));
    w.u8(quint8(i.align));
    w.u32(quint32(i.lines.size()));
    for (const QString &line : i.lines)
        w.text(line);
}

bool ReadItem(FileReader &r, TfrRenderedItem *i)
{
    quint8 band = 0, flags = 0, align = 0;
    double left = 0, top = 0, width = 0, height = 0;
    quint32 lines = 0;
    // Each range check follows its read in the same condition, so the first bad field stops the
    // rest. band must be a known TfrBandType, flags may only combine 1 and 2 (at most 3), and
    // align must be at most AlignRight. fontSize, which f64 lets reach 0, must be above it.
    if (!r.text(&i->objectName) || !r.u8(&band) || band > quint8(TfrBandType::ReportSummary)
        || !r.f64(&left, -kMaxLength, kMaxLength) || !r.f64(&top, -kMaxLength, kMaxLength)
        || !r.f64(&width, 0, kMaxLength) || !r.f64(&height, 0, kMaxLength) || !r.text(&i->text)
        || !r.text(&i->fontFamily) || !r.f64(&i->fontSize, 0, kMaxFontSize) || i->fontSize <= 0 || !r.u8(&flags)
        || flags > 3 || !r.u8(&align) || align > TfrObject::AlignRight || !r.count(&lines, 4))
        return false;
    i->band = TfrBandType(band);
    i->rect = QRectF(left, top, width, height);
    i->bold = flags & 1;
    i->frame = flags & 2;
    i->align = TfrObject::Align(align);
    // lines was bounded by count() at four bytes each, the length prefix every line has even when
    // it is empty.
    i->lines.reserve(lines);
    for (quint32 k = 0; k < lines; ++k) {
        QString line;
        if (!r.text(&line))
            return false;
        i->lines << line;
    }
    return true;
}

} // namespace

bool WritePreparedReport(QIODevice *out, const PreparedReportHeader &header, int pageCount,
                         const std::function<const TfrPreparedPage &(int)> &page)
{
    // crc covers every byte written through put, from the magic onward; the trailing sum itself is
    // written outside put, so it is not part of what it sums.
    quint32 crc = 0;
    auto put = [&](const QByteArray &bytes) {
        crc = Crc32(crc, bytes.constData(), bytes.size());
        return out->write(bytes) == bytes.size();
    };
    FileWriter head;
    head.bytes.append(kFileMagic, kFileMagicSize);
    head.u32(PreparedReportVersion);
    head.text(header.documentName);
    head.f64(header.paperWidth);
    head.f64(header.paperHeight);
    head.u8(header.landscape ? 1 : 0);
    head.u8(header.zoom.pageWidth ? 1 : 0);
    head.f64(header.zoom.factor);
    head.u32(quint32(pageCount));
    if (!put(head.bytes))
        return false;
    // page(p) is asked for each page in turn, and its bytes are written before the next page is
    // made, so only one page is held encoded at a time.
    for (int p = 0; p < pageCount; ++p) {
        const TfrPreparedPage &items = page(p);
        FileWriter w;
        w.u32(quint32(items.items.size()));
        for (const TfrRenderedItem &i : items.items)
            WriteItem(w, i);
        if (!put(w.bytes))
            return false;
    }
    FileWriter tail;
    tail.u32(crc);
    return out->write(tail.bytes) == tail.bytes.size();
}

PreparedReportStatus ReadPreparedReport(const QByteArray &data, PreparedReport *report)
{
    const QByteArray magic = QByteArray::fromRawData(kFileMagic, kFileMagicSize);
    // An empty array is a prefix of the magic too, so it counts as Damaged.
    if (!data.startsWith(magic))
        // The start of one of ours, cut short, is damaged; anything else is
        // another kind of file.
        return magic.startsWith(data) ? PreparedReportStatus::Damaged : PreparedReportStatus::NotAReport;
    FileReader version(data.constData() + kFileMagicSize, data.size() - kFileMagicSize);
    quint32 v = 0;
    // The version is read before the check sum is tested, so a file with a higher version is
    // reported Newer, whatever its later bytes hold.
    if (!version.u32(&v) || v == 0)
        return PreparedReportStatus::Damaged;
    if (v > PreparedReportVersion)
        return PreparedReportStatus::Newer;
    const qsizetype body = kFileMagicSize + 4;
    // 16 bytes at least: the 8-byte magic, the 4-byte version and the 4-byte sum.
    if (data.size() < body + 4)
        return PreparedReportStatus::Damaged;
    quint32 stored = 0;
    FileReader(data.constData() + data.size() - 4, 4).u32(&stored);
    // The sum covers every byte but its own four, magic and version included, so a changed byte is
    // refused before any field is parsed.
    if (Crc32(0, data.constData(), data.size() - 4) != stored)
        return PreparedReportStatus::Damaged;

    PreparedReport read;
    // The reader's span stops before the sum, so the body must be used up exactly.
    FileReader r(data.constData() + body, data.size() - body - 4);
    quint8 landscape = 0, pageWidth = 0;
    quint32 pages = 0;
    if (!r.text(&read.documentName) || !r.f64(&read.paperWidth, 1, kMaxLength)
        || !r.f64(&read.paperHeight, 1, kMaxLength) || !r.u8(&landscape) || landscape > 1 || !r.u8(&pageWidth)
        || pageWidth > 1 || !r.f64(&read.zoom.factor, 0.1, 8) || !r.count(&pages, 4) || pages == 0)
        return PreparedReportStatus::Damaged;
    read.landscape = landscape;
    read.zoom.pageWidth = pageWidth;
    read.pages.reserve(pages);
    for (quint32 p = 0; p < pages; ++p) {
        quint32 items = 0;
        // Each page's item count is bounded by the minimum item size before anything is reserved.
        if (!r.count(&items, kMinItemSize))
            return PreparedReportStatus::Damaged;
        TfrPreparedPage page;
        page.items.reserve(items);
        for (quint32 i = 0; i < items; ++i) {
            TfrRenderedItem item;
            if (!ReadItem(r, &item))
                return PreparedReportStatus::Damaged;
            page.items << item;
        }
        read.pages << page;
    }
    // Bytes left over after the last page mean the counts and the body disagree, even when the sum
    // matches.
    if (r.left() != 0)
        return PreparedReportStatus::Damaged;
    *report = std::move(read);
    return PreparedReportStatus::Ok;
}

quint32 PreparedReportCrc(const char *data, qsizetype size)
{
    return Crc32(0, data, size);
}
