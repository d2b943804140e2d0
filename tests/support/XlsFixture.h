#pragma once
// Builds small binary .xls workbooks record by record, for the cases no
// ordinary writer produces on purpose (old BIFF5 workbooks in a code page,
// split shared strings, encrypted, damaged and oversized files). The
// compound file is laid out plainly: allocation table, directory, mini
// stream table, mini stream, then the big streams; streams under 4096 bytes
// go into the mini stream as every writer does.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QVector>

#include <cstring>

namespace xls {

inline QByteArray U8(int v)
{
    return QByteArray(1, char(v & 0xFF));
}
inline QByteArray U16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}
inline QByteArray U32(quint32 v)
{
    return U16(int(v & 0xFFFF)) + U16(int(v >> 16));
}
inline QByteArray F64(double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    return U32(quint32(bits)) + U32(quint32(bits >> 32));
}

inline QByteArray Rec(int type, const QByteArray &data)
{
    return U16(type) + U16(int(data.size())) + data;
}

enum Dt { DtGlobals = 0x0005, DtWorksheet = 0x0010, DtChart = 0x0020 };

inline QByteArray Bof(bool biff8, Dt dt)
{
    if (biff8)
        return Rec(0x0809, U16(0x0600) + U16(dt) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(6));
    return Rec(0x0809, U16(0x0500) + U16(dt) + U16(0x0DBB) + U16(0x07CC));
}
inline QByteArray Eof()
{
    return Rec(0x000A, QByteArray());
}

// Text as a BIFF8 string (two bytes per character) or BIFF5 code-page bytes.
inline QByteArray Wide(const QString &s)
{
    QByteArray b;
    for (QChar c : s)
        b += U16(c.unicode());
    return b;
}
inline QByteArray Local(const QString &s, const char *codePage)
{
    QStringEncoder enc(codePage);
    return enc.encode(s);
}

// A BIFF8 string with a two-byte length, all characters two bytes wide.
inline QByteArray String8(const QString &s)
{
    return U16(int(s.size())) + U8(1) + Wide(s);
}

inline QByteArray Cell(int row, int col, int xf)
{
    return U16(row) + U16(col) + U16(xf);
}
inline QByteArray Number(int row, int col, int xf, double v)
{
    return Rec(0x0203, Cell(row, col, xf) + F64(v));
}
inline QByteArray Rk(int row, int col, int xf, qint32 whole)
{
    return Rec(0x027E, Cell(row, col, xf) + U32(quint32(whole << 2) | 2));
}
inline QByteArray BoolErr(int row, int col, int value, bool error)
{
    return Rec(0x0205, Cell(row, col, 0) + U8(value) + U8(error ? 1 : 0));
}
inline QByteArray Blank(int row, int col)
{
    return Rec(0x0201, Cell(row, col, 0));
}
// A formula cell with a stored result of 8 bytes (a number, or a typed
// result marked 0xFFFF) and option flags (2: calculate when opened), then
// its token array: a lone "1".
inline QByteArray Formula(int row, int col, int xf, const QByteArray &result, int flags = 0)
{
    return Rec(0x0006, Cell(row, col, xf) + result + U16(flags) + U32(0) + U16(2) + U8(0x1E) + U8(1) + U8(0));
}
inline QByteArray TypedResult(int type, int value)
{
    return U8(type) + U8(0) + U8(value) + U8(0) + U16(0) + U16(0xFFFF);
}
inline QByteArray Dimensions8(int rows, int cols)
{
    return Rec(0x0200, U32(0) + U32(quint32(rows)) + U16(0) + U16(cols) + U16(0));
}
inline QByteArray Xf(bool biff8, int format)
{
    return Rec(0x00E0, U16(0) + U16(format) + QByteArray(biff8 ? 16 : 12, '\0'));
}

// A workbook stream: globals (without the sheet list), then sheets given as
// their records between BOF and EOF. The sheet list points at each sheet.
struct SheetPart {
    QString name;
    QByteArray records; // the sheet's records after its BOF, before its EOF
    Dt type = DtWorksheet;
};

inline QByteArray Workbook(bool biff8, const QByteArray &globals, const QList<SheetPart> &sheets,
                           const char *codePage = "windows-1252")
{
    const auto boundSheet = [&](quint32 offset, const SheetPart &s) {
        const int kind = s.type == DtChart ? 2 : 0;
        QByteArray name = biff8 ? U8(int(s.name.size())) + U8(1) + Wide(s.name)
                                : U8(int(Local(s.name, codePage).size())) + Local(s.name, codePage);
        return Rec(0x0085, U32(offset) + U8(0) + U8(kind) + name);
    };
    QByteArray head = Bof(biff8, DtGlobals) + globals;
    qint64 listSize = 0;
    for (const SheetPart &s : sheets)
        listSize += boundSheet(0, s).size();
    quint32 offset = quint32(head.size() + listSize + Eof().size());
    QByteArray list, bodies;
    for (const SheetPart &s : sheets) {
        list += boundSheet(offset, s);
        const QByteArray body = Bof(biff8, s.type) + s.records + Eof();
        bodies += body;
        offset += quint32(body.size());
    }
    return head + list + Eof() + bodies;
}

struct Stream {
    QString name;
    QByteArray data;
};

struct CompoundLayout {
    QByteArray bytes;
    QVector<quint32> starts; // first sector (or mini sector) of each stream
    int firstDirectorySector = 0;
};

// A version 3 compound file (512-byte sectors) holding the streams in its
// root storage.
inline CompoundLayout Compound(const QList<Stream> &streams)
{
    constexpr int S = 512;
    constexpr quint32 End = 0xFFFFFFFE, Free = 0xFFFFFFFF, FatMark = 0xFFFFFFFD;
    QByteArray mini;
    QVector<quint32> miniFat;
    struct Placed {
        quint32 start = End;
        quint32 size = 0;
        bool mini = false;
    };
    QVector<Placed> placed;
    for (const Stream &s : streams) {
        Placed p;
        p.size = quint32(s.data.size());
        if (s.data.size() < 4096) {
            p.mini = true;
            const int n = int((s.data.size() + 63) / 64);
            if (n > 0) {
                p.start = quint32(mini.size() / 64);
                for (int i = 0; i < n; ++i)
                    miniFat << (i + 1 < n ? p.start + i + 1 : End);
                QByteArray padded = s.data;
                padded.append(QByteArray(n * 64 - s.data.size(), '\0'));
                mini += padded;
            }
        }
        placed << p;
    }
    const auto sectorsFor = [](qint64 bytes) { return int((bytes + S - 1) / S); };
    const int dirSectors = sectorsFor((qint64(streams.size()) + 1) * 128);
    const int miniFatSectors = sectorsFor(qint64(miniFat.size()) * 4);
    const int miniSectors = sectorsFor(mini.size());
    int bigSectors = 0;
    for (int i = 0; i < streams.size(); ++i)
        if (!placed[i].mini)
            bigSectors += sectorsFor(streams[i].data.size());
    const int others = dirSectors + miniFatSectors + miniSectors + bigSectors;
    // The table's sectors past the header's 109 are listed in index
    // sectors of 127 entries each.
    int fatSectors = 1, difatSectors = 0;
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
        if (fatSectors * (S / 4) >= fatSectors + difatSectors + others)
            break;
        ++fatSectors;
    }

    QVector<quint32> fat(fatSectors * (S / 4), Free);
    QByteArray body;
    int next = 0;
    const auto chain = [&](const QByteArray &data, int count) {
        const int start = next;
        for (int i = 0; i < count; ++i)
            fat[next + i] = i + 1 < count ? quint32(next + i + 1) : End;
        QByteArray padded = data;
        padded.append(QByteArray(qint64(count) * S - data.size(), '\0'));
        body += padded;
        next += count;
        return quint32(start);
    };
    // the table's own sectors come first; their bytes are written last
    for (int i = 0; i < fatSectors; ++i)
        fat[i] = FatMark;
    for (int i = 0; i < difatSectors; ++i)
        fat[fatSectors + i] = 0xFFFFFFFC;
    next = fatSectors + difatSectors;
    QByteArray difat;
    for (int d = 0; d < difatSectors; ++d) {
        for (int k = 0; k < 127; ++k) {
            const int index = 109 + d * 127 + k;
            difat += U32(index < fatSectors ? quint32(index) : Free);
        }
        difat += U32(d + 1 < difatSectors ? quint32(fatSectors + d + 1) : End);
    }
    body += difat;

    CompoundLayout layout;
    layout.firstDirectorySector = next;
    QByteArray dir;
    const auto entry = [](const QString &name, int type, quint32 left, quint32 right, quint32 child, quint32 start,
                          quint32 size) {
        QByteArray e(128, '\0');
        for (int i = 0; i < name.size() && i < 31; ++i) {
            e[2 * i] = char(name[i].unicode() & 0xFF);
            e[2 * i + 1] = char(name[i].unicode() >> 8);
        }
        const QByteArray rest = U16(int((std::min<qsizetype>(name.size(), 31) + 1) * 2)) + U8(type) + U8(1)
                              + U32(left) + U32(right) + U32(child);
        e.replace(64, rest.size(), rest);
        e.replace(116, 8, U32(start) + U32(size));
        return e;
    };
    // Directory bytes depend on where the streams land: fill in after.
    const quint32 dirStart = chain(QByteArray(qint64(dirSectors) * S, '\0'), dirSectors);
    QByteArray miniFatBytes;
    for (quint32 v : miniFat)
        miniFatBytes += U32(v);
    const quint32 miniFatStart = miniFatSectors ? chain(miniFatBytes, miniFatSectors) : End;
    const quint32 miniStart = miniSectors ? chain(mini, miniSectors) : End;
    for (int i = 0; i < streams.size(); ++i)
        if (!placed[i].mini)
            placed[i].start = chain(streams[i].data, sectorsFor(streams[i].data.size()));

    dir += entry(QStringLiteral("Root Entry"), 5, Free, Free, streams.isEmpty() ? Free : 1, miniStart,
                 quint32(mini.size()));
    for (int i = 0; i < streams.size(); ++i)
        dir += entry(streams[i].name, 2, Free, i + 1 < streams.size() ? quint32(i + 2) : Free, Free, placed[i].start,
                     placed[i].size);
    body.replace(qint64(dirStart - fatSectors) * S, dir.size(), dir);

    QByteArray header(S, '\0');
    header.replace(0, 8, QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    const QByteArray fields = U16(0x3E) + U16(3) + U16(0xFFFE) + U16(9) + U16(6) + QByteArray(6, '\0') + U32(0)
                            + U32(quint32(fatSectors)) + U32(dirStart) + U32(0) + U32(4096) + U32(miniFatStart)
                            + U32(quint32(miniFatSectors)) + U32(difatSectors ? quint32(fatSectors) : End)
                            + U32(quint32(difatSectors));
    header.replace(24, fields.size(), fields);
    for (int i = 0; i < 109; ++i)
        header.replace(76 + 4 * i, 4, U32(i < fatSectors ? quint32(i) : Free));
    QByteArray fatBytes;
    for (quint32 v : fat)
        fatBytes += U32(v);
    layout.bytes = header + fatBytes + body;
    for (const Placed &p : placed)
        layout.starts << p.start;
    return layout;
}

// Sets a sector's entry in the allocation table (the table starts at
// sector 0, right after the header).
inline void SetFat(QByteArray *file, quint32 sector, quint32 value)
{
    file->replace(512 + 4 * qint64(sector), 4, U32(value));
}

} // namespace xls
