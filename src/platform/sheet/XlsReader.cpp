// The first worksheet of an old binary .xls workbook (BIFF5: Excel 5.0/95
// and the programs that write its format; BIFF8: Excel 97 to 2003, WPS and
// most writers since).
//
// The workbook is a stream of records inside a compound file (a small file
// system of 512- or 4096-byte sectors chained by an allocation table; streams
// under 4096 bytes live in 64-byte mini sectors). The stream starts with the
// workbook globals (code page, date system, number formats, cell formats,
// shared strings, the sheet list) and continues with one sub-stream per
// sheet. Both are read a record at a time: memory follows the cells present,
// never the dimensions a sheet declares. Every offset, count and chain read
// from the file is checked against the file's real size, so a damaged or
// crafted file is refused, never followed out of bounds or round in a loop.
#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <memory>
#include <optional>

#include "platform/sheet/SheetBuilder.h"

namespace {

const QString NotAWorkbook = QStringLiteral("文件已损坏或不是Excel工作簿。");
const QString Encrypted = QStringLiteral("工作簿设有密码保护,请在电子表格程序中取消密码后再导入。");
const QString NoWorksheet = QStringLiteral("工作簿中没有工作表。");
const QString TooOld =
    QStringLiteral("工作簿的格式太旧(Excel 4.0或更早),请在电子表格程序中另存为较新的格式后再导入。");

QString Damaged(const QString &detail)
{
    return QStringLiteral("文件内容已损坏(%1)。").arg(detail);
}

quint16 U16(const char *p)
{
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 U32(const char *p)
{
    return quint32(U16(p)) | (quint32(U16(p + 2)) << 16);
}

quint64 U64(const char *p)
{
    return quint64(U32(p)) | (quint64(U32(p + 4)) << 32);
}

double F64(const char *p)
{
    const quint64 bits = U64(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// ---------------------------------------------------------------- bytes

// Bytes that can be read at any position: a whole file, or a stream of a
// compound file.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    // False when the bytes cannot be read (beyond the end, a read error).
    virtual bool readAt(qint64 pos, char *dst, qint64 n) = 0;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(QFile *file) : m_file(file) {}
    qint64 size() const override { return m_file->size(); }
    bool readAt(qint64 pos, char *dst, qint64 n) override
    {
        return pos >= 0 && n >= 0 && pos + n <= m_file->size() && m_file->seek(pos) && m_file->read(dst, n) == n;
    }

private:
    QFile *m_file;
};

// A chain of sectors: of the file (after its header), or of the mini stream.
class ChainStream : public ByteSource {
public:
    // file sectors: sector s starts at (s + 1) * sectorSize; the last sector
    // of a file may be cut short (read as zeros past the end).
    ChainStream(QFile *file, int sectorSize, QVector<quint32> sectors, qint64 size)
        : m_file(file), m_sectorSize(sectorSize), m_sectors(std::move(sectors)),
          m_size(std::min(size, qint64(m_sectors.size()) * sectorSize)), m_cache(sectorSize, '\0')
    {
    }
    // mini sectors: sector s is 64 bytes at s * 64 of the container.
    ChainStream(ByteSource *container, QVector<quint32> sectors, qint64 size)
        : m_container(container), m_sectorSize(64), m_sectors(std::move(sectors)),
          m_size(std::min(size, qint64(m_sectors.size()) * 64)), m_cache(64, '\0')
    {
    }
    qint64 size() const override { return m_size; }
    bool readAt(qint64 pos, char *dst, qint64 n) override
    {
        if (pos < 0 || n < 0 || pos + n > m_size)
            return false;
        while (n > 0) {
            const qint64 index = pos / m_sectorSize;
            const qint64 within = pos % m_sectorSize;
            if (index != m_cached && !load(index))
                return false;
            const qint64 take = std::min<qint64>(n, m_sectorSize - within);
            std::memcpy(dst, m_cache.constData() + within, size_t(take));
            dst += take;
            pos += take;
            n -= take;
        }
        return true;
    }

private:
    bool load(qint64 index)
    {
        const quint32 sector = m_sectors.at(index);
        m_cached = -1;
        if (m_container) {
            if (!m_container->readAt(qint64(sector) * 64, m_cache.data(), 64))
                return false;
        } else {
            const qint64 offset = (qint64(sector) + 1) * m_sectorSize;
            if (offset >= m_file->size() || !m_file->seek(offset))
                return false;
            const qint64 got = m_file->read(m_cache.data(), m_sectorSize);
            if (got <= 0)
                return false;
            std::memset(m_cache.data() + got, 0, size_t(m_sectorSize - got));
        }
        m_cached = index;
        return true;
    }

    QFile *m_file = nullptr;
    ByteSource *m_container = nullptr;
    int m_sectorSize;
    QVector<quint32> m_sectors;
    qint64 m_size;
    QByteArray m_cache;
    qint64 m_cached = -1;
};

// ---------------------------------------------------------------- compound file

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
const QByteArray CompoundSignature = QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

class CompoundFile {
public:
    explicit CompoundFile(QFile *file) : m_file(file) {}

    bool open(QString *reason)
    {
        QByteArray header(512, '\0');
        if (m_file->size() < 512 || !m_file->seek(0) || m_file->read(header.data(), 512) != 512
            || !header.startsWith(CompoundSignature)) {
            *reason = NotAWorkbook;
            return false;
        }
        const char *h = header.constData();
        const int sectorShift = U16(h + 30);
        if (U16(h + 28) != 0xFFFE || (sectorShift != 9 && sectorShift != 12) || U16(h + 32) != 6) {
            *reason = NotAWorkbook;
            return false;
        }
        m_v3 = U16(h + 26) == 3;
        m_sectorSize = 1 << sectorShift;
        m_miniCutoff = U32(h + 56);
        if (m_file->size() <= m_sectorSize) {
            *reason = NotAWorkbook;
            return false;
        }
        m_fileSectors = quint32((m_file->size() - m_sectorSize + m_sectorSize - 1) / m_sectorSize);
        const int perSector = m_sectorSize / 4;

        // The allocation table's sectors: 109 named in the header, the rest
        // in a chain of further index sectors.
        QVector<quint32> fatSectors;
        const quint32 fatCount = U32(h + 44);
        const quint32 needed = (m_fileSectors + perSector - 1) / perSector;
        const quint32 wanted = std::min(fatCount, needed);
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < wanted; ++i) {
            const quint32 s = U32(h + 76 + 4 * i);
            if (s == FreeSector || s == EndOfChain)
                break;
            fatSectors.append(s);
        }
        quint32 difat = U32(h + 68);
        QByteArray buf(m_sectorSize, '\0');
        for (quint32 hops = 0; quint32(fatSectors.size()) < wanted && difat < m_fileSectors; ++hops) {
            if (hops > m_fileSectors || !readSector(difat, buf.data())) {
                *reason = NotAWorkbook;
                return false;
            }
            for (int i = 0; i < perSector - 1 && quint32(fatSectors.size()) < wanted; ++i) {
                const quint32 s = U32(buf.constData() + 4 * i);
                if (s != FreeSector)
                    fatSectors.append(s);
            }
            difat = U32(buf.constData() + 4 * (perSector - 1));
        }
        m_fat.fill(FreeSector, qsizetype(std::min<quint64>(quint64(fatSectors.size()) * perSector, m_fileSectors)));
        for (qsizetype i = 0; i < fatSectors.size(); ++i) {
            if (!readSector(fatSectors[i], buf.data())) {
                *reason = NotAWorkbook;
                return false;
            }
            for (int j = 0; j < perSector && i * perSector + j < m_fat.size(); ++j)
                m_fat[i * perSector + j] = U32(buf.constData() + 4 * j);
        }

        // The directory: 128-byte entries, entry 0 the root storage.
        QVector<quint32> dirChain;
        if (!chain(U32(h + 48), &dirChain) || dirChain.isEmpty()) {
            *reason = NotAWorkbook;
            return false;
        }
        ChainStream dir(m_file, m_sectorSize, dirChain, qint64(dirChain.size()) * m_sectorSize);
        const qint64 entries = dir.size() / 128;
        m_entries.reserve(entries);
        char e[128];
        for (qint64 i = 0; i < entries; ++i) {
            if (!dir.readAt(i * 128, e, 128)) {
                *reason = NotAWorkbook;
                return false;
            }
            Entry entry;
            const int nameBytes = std::min<int>(U16(e + 64), 64);
            for (int k = 0; k + 1 < nameBytes; k += 2) {
                const char16_t ch = U16(e + k);
                if (ch == 0)
                    break;
                entry.name += QChar(ch);
            }
            entry.type = quint8(e[66]);
            entry.left = U32(e + 68);
            entry.right = U32(e + 72);
            entry.child = U32(e + 76);
            entry.start = U32(e + 116);
            entry.size = m_v3 ? U32(e + 120) : U64(e + 120);
            m_entries.append(entry);
        }
        if (m_entries.isEmpty() || m_entries[0].type != 5) {
            *reason = NotAWorkbook;
            return false;
        }

        // The mini stream (kept in the root entry's chain) and its table.
        QVector<quint32> miniChain;
        if (m_entries[0].size > 0 && m_entries[0].start < m_fileSectors) {
            if (!chain(m_entries[0].start, &miniChain)) {
                *reason = NotAWorkbook;
                return false;
            }
        }
        m_miniStream = std::make_unique<ChainStream>(m_file, m_sectorSize, miniChain,
                                                     qint64(std::min<quint64>(m_entries[0].size, quint64(1) << 40)));
        QVector<quint32> miniFatChain;
        if (U32(h + 64) > 0 && !chain(U32(h + 60), &miniFatChain)) {
            *reason = NotAWorkbook;
            return false;
        }
        m_miniFat.fill(FreeSector, qsizetype(miniFatChain.size()) * perSector);
        for (qsizetype i = 0; i < miniFatChain.size(); ++i) {
            if (!readSector(miniFatChain[i], buf.data())) {
                *reason = NotAWorkbook;
                return false;
            }
            for (int j = 0; j < perSector; ++j)
                m_miniFat[i * perSector + j] = U32(buf.constData() + 4 * j);
        }
        return true;
    }

    // The stream of that name in the root storage (any letter case); -1
    // when there is none.
    int findStream(const QString &name) const
    {
        QVector<bool> seen(m_entries.size(), false);
        QVector<quint32> stack{m_entries[0].child};
        while (!stack.isEmpty()) {
            const quint32 i = stack.takeLast();
            if (i >= quint32(m_entries.size()) || seen[i])
                continue;
            seen[i] = true;
            const Entry &e = m_entries[i];
            if (e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
            stack << e.left << e.right;
        }
        return -1;
    }

    std::unique_ptr<ByteSource> stream(int index, QString *reason)
    {
        const Entry &e = m_entries.at(index);
        QVector<quint32> sectors;
        if (e.size < m_miniCutoff) {
            const qint64 miniSectors = m_miniStream->size() / 64;
            quint32 s = e.start;
            while (s != EndOfChain && e.size > 0) {
                if (s >= miniSectors || s >= quint32(m_miniFat.size()) || sectors.size() > m_miniFat.size()) {
                    *reason = NotAWorkbook;
                    return nullptr;
                }
                sectors.append(s);
                s = m_miniFat[s];
            }
            return std::make_unique<ChainStream>(m_miniStream.get(), sectors, qint64(e.size));
        }
        if (!chain(e.start, &sectors)) {
            *reason = NotAWorkbook;
            return nullptr;
        }
        return std::make_unique<ChainStream>(m_file, m_sectorSize, sectors,
                                             qint64(std::min<quint64>(e.size, quint64(1) << 40)));
    }

private:
    struct Entry {
        QString name;
        quint8 type = 0; // 1 storage, 2 stream, 5 root
        quint32 left = FreeSector, right = FreeSector, child = FreeSector;
        quint32 start = EndOfChain;
        quint64 size = 0;
    };

    bool readSector(quint32 sector, char *dst)
    {
        if (sector >= m_fileSectors)
            return false;
        const qint64 offset = (qint64(sector) + 1) * m_sectorSize;
        if (!m_file->seek(offset))
            return false;
        const qint64 got = m_file->read(dst, m_sectorSize);
        if (got <= 0)
            return false;
        std::memset(dst + got, 0, size_t(m_sectorSize - got));
        return true;
    }

    // The sectors of a chain; false for a chain that leaves the file or
    // runs round in a loop. A chain ends at its end mark (or a free mark).
    bool chain(quint32 start, QVector<quint32> *out) const
    {
        out->clear();
        quint32 s = start;
        while (s != EndOfChain && s != FreeSector) {
            if (s >= m_fileSectors || quint32(out->size()) >= m_fileSectors)
                return false;
            out->append(s);
            s = s < quint32(m_fat.size()) ? m_fat[s] : EndOfChain;
        }
        return true;
    }

    QFile *m_file;
    bool m_v3 = true;
    int m_sectorSize = 512;
    quint32 m_miniCutoff = 4096;
    quint32 m_fileSectors = 0;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QVector<Entry> m_entries;
    std::unique_ptr<ChainStream> m_miniStream;
};

// ---------------------------------------------------------------- records

enum RecordType : quint16 {
    R_Formula = 0x0006,
    R_Eof = 0x000A,
    R_DateMode = 0x0022,
    R_FilePass = 0x002F,
    R_Continue = 0x003C,
    R_CodePage = 0x0042,
    R_BoundSheet = 0x0085,
    R_MulRk = 0x00BD,
    R_MulBlank = 0x00BE,
    R_RString = 0x00D6,
    R_Xf = 0x00E0,
    R_Sst = 0x00FC,
    R_LabelSst = 0x00FD,
    R_Blank = 0x0201,
    R_Number = 0x0203,
    R_Label = 0x0204,
    R_BoolErr = 0x0205,
    R_String = 0x0207,
    R_Array = 0x0221,
    R_Table = 0x0236,
    R_Rk = 0x027E,
    R_Format = 0x041E,
    R_SharedFormula = 0x04BC,
    R_Bof = 0x0809,
};

// Option flags of a FORMULA record: the stored result is to be calculated
// again when the file is opened. Writers that do not calculate set it on the
// 0 they store; others set it on every formula beside its real result.
constexpr quint16 CalculateWhenOpened = 0x0002;

struct Record {
    quint16 type = 0;
    QByteArray data;
};

class Records {
public:
    explicit Records(ByteSource *source) : m_source(source) {}
    qint64 pos() const { return m_pushed ? m_pushedAt : m_pos; }
    qint64 size() const { return m_source->size(); }
    bool broken() const { return m_broken; }
    void seek(qint64 pos)
    {
        m_pushed = false;
        m_pos = pos;
    }

    // The next record; false at the end of the stream (broken() when a
    // record runs past it).
    bool next(Record *r)
    {
        if (m_pushed) {
            m_pushed = false;
            std::swap(*r, m_back);
            return true;
        }
        char head[4];
        if (m_pos + 4 > m_source->size() || !m_source->readAt(m_pos, head, 4))
            return false;
        const quint16 length = U16(head + 2);
        r->type = U16(head);
        r->data.resize(length);
        if (!m_source->readAt(m_pos + 4, r->data.data(), length)) {
            m_broken = true;
            return false;
        }
        m_pos += 4 + length;
        return true;
    }
    // Gives a record back: the next call returns it again.
    void pushBack(Record *r)
    {
        m_pushedAt = m_pos - 4 - r->data.size();
        std::swap(m_back, *r);
        m_pushed = true;
    }

private:
    ByteSource *m_source;
    qint64 m_pos = 0;
    bool m_broken = false;
    Record m_back;
    bool m_pushed = false;
    qint64 m_pushedAt = 0;
};

// Data that may go on in the CONTINUE records after its own record (the
// shared strings, a formula's text result). A character array split between
// records starts again with its own flags byte in the next one.
class ContinuedData {
public:
    ContinuedData(Records *records, QByteArray data, int pos) : m_records(records), m_data(std::move(data)), m_pos(pos)
    {
    }

    bool bytes(char *dst, int n)
    {
        while (n > 0) {
            if (!more())
                return false;
            const int take = std::min(n, int(m_data.size()) - m_pos);
            std::memcpy(dst, m_data.constData() + m_pos, size_t(take));
            dst += take;
            m_pos += take;
            n -= take;
        }
        return true;
    }
    bool skip(qint64 n)
    {
        while (n > 0) {
            if (!more())
                return false;
            const int take = int(std::min<qint64>(n, m_data.size() - m_pos));
            m_pos += take;
            n -= take;
        }
        return true;
    }
    bool u8(quint8 *v)
    {
        char b;
        if (!bytes(&b, 1))
            return false;
        *v = quint8(b);
        return true;
    }
    bool u16(quint16 *v)
    {
        char b[2];
        if (!bytes(b, 2))
            return false;
        *v = U16(b);
        return true;
    }
    bool u32(quint32 *v)
    {
        char b[4];
        if (!bytes(b, 4))
            return false;
        *v = U32(b);
        return true;
    }

    // count characters, one or two bytes each as wide says.
    bool chars(int count, bool wide, QString *out)
    {
        out->reserve(out->size() + count);
        while (count > 0) {
            if (m_pos >= m_data.size()) {
                if (!more())
                    return false;
                wide = (quint8(m_data[m_pos++]) & 1) != 0; // the split array's new flags
                continue;
            }
            const int width = wide ? 2 : 1;
            const int take = std::min(count, (int(m_data.size()) - m_pos) / width);
            if (take == 0)
                return false; // half a character
            const char *p = m_data.constData() + m_pos;
            if (wide) {
                for (int i = 0; i < take; ++i)
                    out->append(QChar(char16_t(U16(p + 2 * i))));
            } else {
                out->append(QLatin1StringView(p, take));
            }
            m_pos += take * width;
            count -= take;
        }
        return true;
    }

    // A BIFF8 string with a two-byte length: flags, optional rich-text runs
    // and phonetic data (both skipped).
    bool unicodeString(QString *out)
    {
        quint16 count = 0;
        quint8 flags = 0;
        quint16 runs = 0;
        quint32 extra = 0;
        if (!u16(&count) || !u8(&flags))
            return false;
        if ((flags & 0x08) && !u16(&runs))
            return false;
        if ((flags & 0x04) && !u32(&extra))
            return false;
        out->clear();
        return chars(count, flags & 1, out) && skip(qint64(runs) * 4) && skip(extra);
    }

private:
    // Makes bytes available, moving into the next CONTINUE record when this
    // one is used up.
    bool more()
    {
        while (m_pos >= m_data.size()) {
            Record next;
            if (!m_records->next(&next))
                return false;
            if (next.type != R_Continue) {
                m_records->pushBack(&next);
                return false;
            }
            m_data = std::move(next.data);
            m_pos = 0;
        }
        return true;
    }

    Records *m_records;
    QByteArray m_data;
    int m_pos;
};

// ---------------------------------------------------------------- text

// Text of the workbook's code page (BIFF5 keeps text in the code page of
// the system that wrote it: GBK for Chinese Windows).
class CodePageText {
public:
    void setCodePage(quint16 page)
    {
        m_decoder.reset();
        QList<QByteArray> names;
        switch (page) {
        case 367:
        case 20127:
            names << "US-ASCII";
            break;
        case 936:
            names << "GBK" << "CP936";
            break;
        case 950:
            names << "Big5" << "CP950";
            break;
        case 932:
            names << "Shift_JIS" << "CP932";
            break;
        case 949:
            names << "windows-949" << "CP949" << "EUC-KR";
            break;
        case 10000:
        case 32768:
            names << "macintosh";
            break;
        case 32769:
            names << "windows-1252";
            break;
        case 65001:
            names << "UTF-8";
            break;
        default:
            names << "windows-" + QByteArray::number(page) << "CP" + QByteArray::number(page)
                  << "IBM" + QByteArray::number(page);
        }
        for (const QByteArray &name : std::as_const(names)) {
            auto decoder = std::make_unique<QStringDecoder>(name.constData());
            if (decoder->isValid()) {
                m_decoder = std::move(decoder);
                break;
            }
        }
    }

    QString decode(const char *p, qsizetype n) const
    {
        if (m_decoder) {
            m_decoder->resetState();
            return m_decoder->decode(QByteArrayView(p, n));
        }
        // The default code page of the format (western Windows) where no
        // decoder is to be had.
        static QStringDecoder western("windows-1252");
        if (western.isValid()) {
            western.resetState();
            return western.decode(QByteArrayView(p, n));
        }
        return QString::fromLatin1(p, n);
    }

private:
    std::unique_ptr<QStringDecoder> m_decoder;
};

// ---------------------------------------------------------------- workbook

QString ErrorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    case 0x2B:
        return QStringLiteral("#GETTING_DATA");
    default:
        return QStringLiteral("#N/A");
    }
}

double RkValue(quint32 rk)
{
    double value;
    if (rk & 2) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

class WorkbookReader {
public:
    WorkbookReader(ByteSource *stream, SheetBuilder *builder) : m_records(stream), m_builder(builder) {}

    bool read(QString *reason)
    {
        m_reason = reason;
        if (!readGlobals())
            return false;
        int sheetIndex = -1;
        for (int i = 0; i < m_sheets.size(); ++i)
            if (m_sheets[i].type == 0) {
                sheetIndex = i;
                break;
            }
        if (sheetIndex < 0)
            return fail(NoWorksheet);
        m_builder->setSheetName(m_sheets[sheetIndex].name);
        if (!findSheet(sheetIndex))
            return false;
        return readSheet();
    }

private:
    struct Sheet {
        quint32 offset = 0;
        quint8 type = 0; // 0 worksheet, 1 macro sheet, 2 chart, 6 module
        QString name;
    };

    bool fail(const QString &reason)
    {
        if (m_reason->isEmpty())
            *m_reason = reason;
        return false;
    }
    bool damaged() { return fail(NotAWorkbook); }
    bool progress() { return m_builder->progress(m_records.pos(), m_records.size()); }

    // A string of a record: BIFF8's with flags (lengthBytes 1 or 2), BIFF5's
    // code-page bytes. pos moves past it; false when it runs past the end.
    bool recordString(const QByteArray &data, int *pos, int lengthBytes, QString *out) const
    {
        const char *p = data.constData();
        const int size = int(data.size());
        if (*pos + lengthBytes > size)
            return false;
        const int count = lengthBytes == 1 ? quint8(p[*pos]) : U16(p + *pos);
        *pos += lengthBytes;
        if (!m_biff8) {
            const int n = std::min(count, size - *pos);
            *out = m_text.decode(p + *pos, n);
            *pos += n;
            return true;
        }
        out->clear();
        if (*pos + 1 > size)
            return count == 0; // an empty string may come without its flags
        const quint8 flags = quint8(p[(*pos)++]);
        int runs = 0;
        qint64 extra = 0;
        if (flags & 0x08) {
            if (*pos + 2 > size)
                return false;
            runs = U16(p + *pos);
            *pos += 2;
        }
        if (flags & 0x04) {
            if (*pos + 4 > size)
                return false;
            extra = U32(p + *pos);
            *pos += 4;
        }
        const int width = (flags & 1) ? 2 : 1;
        const int n = std::min(count, (size - *pos) / width); // a cut string keeps what is there
        out->clear();
        if (width == 2) {
            out->reserve(n);
            for (int i = 0; i < n; ++i)
                out->append(QChar(char16_t(U16(p + *pos + 2 * i))));
        } else {
            *out = QString::fromLatin1(p + *pos, n);
        }
        *pos = int(std::min<qint64>(size, *pos + qint64(n) * width + runs * 4 + extra));
        return true;
    }

    bool readGlobals()
    {
        Record r;
        if (!m_records.next(&r))
            return damaged();
        if (r.type == 0x0009 || r.type == 0x0209 || r.type == 0x0409)
            return fail(TooOld);
        if (r.type != R_Bof || r.data.size() < 4)
            return damaged();
        const quint16 version = U16(r.data.constData());
        m_biff8 = version == 0x0600 || (version != 0x0500 && r.data.size() >= 16);
        if (U16(r.data.constData() + 2) != 0x0005)
            return damaged();

        while (m_records.next(&r)) {
            if (!progress())
                return false;
            const char *p = r.data.constData();
            const int size = int(r.data.size());
            switch (r.type) {
            case R_Eof:
                return true;
            case R_FilePass:
                return fail(Encrypted);
            case R_CodePage:
                if (size >= 2)
                    m_text.setCodePage(U16(p));
                break;
            case R_DateMode:
                if (size >= 2)
                    m_date1904 = U16(p) == 1;
                break;
            case R_Format:
                if (size >= 3) {
                    int pos = 2;
                    QString code;
                    if (recordString(r.data, &pos, m_biff8 ? 2 : 1, &code))
                        m_formats.insert(U16(p), ClassifyNumberFormat(code));
                }
                break;
            case R_Xf:
                if (size >= 4)
                    m_xfFormats.append(U16(p + 2));
                break;
            case R_BoundSheet:
                if (size >= 6) {
                    Sheet sheet;
                    sheet.offset = U32(p);
                    sheet.type = quint8(p[5]);
                    int pos = 6;
                    recordString(r.data, &pos, 1, &sheet.name);
                    m_sheets.append(sheet);
                }
                break;
            case R_Sst:
                if (m_biff8 && !readSharedStrings(std::move(r.data)))
                    return false;
                break;
            default:
                break;
            }
        }
        return m_records.broken() ? damaged() : fail(Damaged(QStringLiteral("工作簿未结束")));
    }

    bool readSharedStrings(QByteArray data)
    {
        if (data.size() < 8)
            return damaged();
        const quint32 unique = U32(data.constData() + 4);
        ContinuedData in(&m_records, std::move(data), 8);
        for (quint32 i = 0; i < unique; ++i) {
            QString text;
            if (!in.unicodeString(&text))
                break; // fewer strings than announced: a cell naming a missing one is refused
            m_strings.append(text);
            if ((i & 1023) == 0 && !progress())
                return false;
        }
        return true;
    }

    // Moves to the BOF record of a sheet: where the sheet list says, or else
    // by counting the sub-streams after the globals.
    bool findSheet(int index)
    {
        const qint64 afterGlobals = m_records.pos();
        Record r;
        m_records.seek(m_sheets[index].offset);
        if (m_records.next(&r) && r.type == R_Bof && r.data.size() >= 4 && U16(r.data.constData() + 2) == 0x0010)
            return true;
        m_records.seek(afterGlobals);
        int number = 0;
        int depth = 0;
        while (m_records.next(&r)) {
            if (r.type == R_Bof) {
                if (depth == 0 && number++ == index)
                    return true;
                ++depth;
            } else if (r.type == R_Eof && depth > 0) {
                --depth;
            }
        }
        return damaged();
    }

    // The number format of a cell format; general for one the workbook lacks.
    NumberStyle numberStyle(quint16 xf) const
    {
        if (xf >= m_xfFormats.size())
            return NumberStyle();
        const quint16 format = m_xfFormats[xf];
        const auto custom = m_formats.constFind(format);
        return custom != m_formats.cend() ? *custom : BuiltInNumberStyle(format);
    }

    // A cell's column (0-based) within the sheet's limit.
    bool columnFits(int column)
    {
        return column + 1 <= SheetReader::MaxColumns
               || fail(QStringLiteral("工作表超过%1列。").arg(SheetReader::MaxColumns));
    }
    // The builder kept the cell, or the read stops with its reason.
    bool kept(bool added) { return added || fail(m_builder->limitReason()); }

    bool add(int row, int column, const QString &text)
    {
        return columnFits(column) && kept(m_builder->add(row + 1, column + 1, text));
    }

    bool addNumber(int row, int column, quint16 xf, double value)
    {
        return columnFits(column)
               && kept(m_builder->addNumber(row + 1, column + 1, value, numberStyle(xf), m_date1904));
    }

    bool addWithoutResult(int row, int column)
    {
        return columnFits(column) && kept(m_builder->addFormulaWithoutResult(row + 1, column + 1));
    }

    bool addPlaceholderZero(int row, int column, quint16 xf)
    {
        return columnFits(column)
               && kept(m_builder->addPlaceholderZero(row + 1, column + 1, numberStyle(xf), m_date1904));
    }

    bool addPlaceholderEmptyText(int row, int column)
    {
        return columnFits(column) && kept(m_builder->addPlaceholderEmptyText(row + 1, column + 1));
    }

    // A formula's result its writer calculated.
    bool addResult(int row, int column, const QString &text)
    {
        m_builder->resultCalculated();
        return add(row, column, text);
    }

    bool readSheet()
    {
        Record r;
        int depth = 1;
        // A formula whose text result follows in a STRING record; without
        // that record the formula has no result.
        std::optional<QPair<int, int>> pending;
        while (m_records.next(&r)) {
            if (!progress())
                return false;
            const char *p = r.data.constData();
            const int size = int(r.data.size());
            if (pending && r.type != R_String && r.type != R_SharedFormula && r.type != R_Array
                && r.type != R_Table && r.type != R_Continue) {
                if (!addWithoutResult(pending->first, pending->second))
                    return false;
                pending.reset();
            }
            if (r.type == R_Bof) {
                ++depth; // a chart inside the sheet
                continue;
            }
            if (r.type == R_Eof) {
                if (--depth == 0)
                    return true;
                continue;
            }
            if (depth != 1)
                continue;
            const int row = size >= 4 ? U16(p) : 0;
            const int column = size >= 4 ? U16(p + 2) : 0;
            const quint16 xf = size >= 6 ? U16(p + 4) : 0;
            bool ok = true;
            switch (r.type) {
            case R_Number:
                if (size < 14)
                    return damaged();
                ok = addNumber(row, column, xf, F64(p + 6));
                break;
            case R_Rk:
                if (size < 10)
                    return damaged();
                ok = addNumber(row, column, xf, RkValue(U32(p + 6)));
                break;
            case R_MulRk:
                for (int i = 0; ok && 4 + 6 * i + 6 <= size - 2; ++i)
                    ok = addNumber(row, column + i, U16(p + 4 + 6 * i), RkValue(U32(p + 6 + 6 * i)));
                break;
            case R_Blank:
                if (size >= 4)
                    ok = add(row, column, QString());
                break;
            case R_MulBlank:
                for (int i = 0; ok && 4 + 2 * i + 2 <= size - 2; ++i)
                    ok = add(row, column + i, QString());
                break;
            case R_Label:
            case R_RString: {
                int pos = 6;
                QString text;
                if (!recordString(r.data, &pos, 2, &text))
                    return damaged();
                ok = add(row, column, text);
                break;
            }
            case R_LabelSst: {
                if (size < 10)
                    return damaged();
                const quint32 index = U32(p + 6);
                if (index >= quint32(m_strings.size()))
                    return fail(Damaged(QStringLiteral("共享文本编号 %1").arg(index)));
                ok = columnFits(column) && kept(m_builder->addShared(row + 1, column + 1, index, m_strings[index]));
                break;
            }
            case R_BoolErr:
                if (size < 8)
                    return damaged();
                ok = add(row, column,
                         p[7] ? ErrorText(quint8(p[6])) : (p[6] ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
                break;
            case R_Formula:
                if (size < 20)
                    return damaged();
                if (U16(p + 12) != 0xFFFF && F64(p + 6) == 0 && (U16(p + 14) & CalculateWhenOpened)) {
                    // also the 0 a writer that does not calculate stores
                    ok = addPlaceholderZero(row, column, xf);
                } else if (U16(p + 12) != 0xFFFF) {
                    m_builder->resultCalculated();
                    ok = addNumber(row, column, xf, F64(p + 6));
                } else {
                    switch (quint8(p[6])) {
                    case 0: // text: in the STRING record that follows
                        pending = qMakePair(row, column);
                        break;
                    case 1:
                        ok = addResult(row, column, p[8] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                        break;
                    case 2:
                        ok = addResult(row, column, ErrorText(quint8(p[8])));
                        break;
                    default: // an empty text; also what writers that do not calculate store
                        ok = addPlaceholderEmptyText(row, column);
                    }
                }
                break;
            case R_String:
                if (pending) {
                    QString text;
                    if (m_biff8) {
                        ContinuedData in(&m_records, std::move(r.data), 0);
                        if (!in.unicodeString(&text))
                            return damaged();
                    } else {
                        int pos = 0;
                        if (!recordString(r.data, &pos, 2, &text))
                            return damaged();
                    }
                    ok = text.isEmpty() ? addPlaceholderEmptyText(pending->first, pending->second)
                                                  : addResult(pending->first, pending->second, text);
                    pending.reset();
                }
                break;
            default:
                break;
            }
            if (!ok)
                return false;
        }
        return m_records.broken() ? damaged() : fail(Damaged(QStringLiteral("工作表未结束")));
    }

    Records m_records;
    SheetBuilder *m_builder;
    QString *m_reason = nullptr;
    bool m_biff8 = true;
    bool m_date1904 = false;
    CodePageText m_text;
    QHash<quint16, NumberStyle> m_formats;
    QVector<quint16> m_xfFormats;
    QVector<Sheet> m_sheets;
    QStringList m_strings;
};

} // namespace

bool ReadXlsFirstSheet(const QString &path, SheetBuilder *builder, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = NotAWorkbook;
        return false;
    }
    const QByteArray head = file.read(8);
    std::unique_ptr<CompoundFile> compound;
    std::unique_ptr<ByteSource> stream;
    if (head == CompoundSignature) {
        compound = std::make_unique<CompoundFile>(&file);
        if (!compound->open(reason))
            return false;
        // Excel 97 and later write "Workbook", Excel 5.0/95 "Book"; a file
        // written for both keeps the newer one under "Workbook".
        int index = compound->findStream(QStringLiteral("Workbook"));
        if (index < 0)
            index = compound->findStream(QStringLiteral("Book"));
        if (index < 0) {
            // An encrypted .xlsx is a compound file holding the package.
            *reason = compound->findStream(QStringLiteral("EncryptedPackage")) >= 0 ? Encrypted : NotAWorkbook;
            return false;
        }
        stream = compound->stream(index, reason);
        if (!stream)
            return false;
    } else if (head.startsWith(QByteArrayLiteral("\x09\x08"))) {
        stream = std::make_unique<FileSource>(&file); // a workbook stream saved without its container
    } else if (head.size() >= 2 && head[1] == '\0' && (head[0] == '\x09')) {
        *reason = TooOld; // an Excel 2.x worksheet file
        return false;
    } else if (head.size() >= 2 && head[0] == '\x09' && (head[1] == '\x02' || head[1] == '\x04')) {
        *reason = TooOld; // Excel 3.0 / 4.0
        return false;
    } else {
        *reason = NotAWorkbook;
        return false;
    }
    WorkbookReader reader(stream.get(), builder);
    reason->clear();
    return reader.read(reason);
}
