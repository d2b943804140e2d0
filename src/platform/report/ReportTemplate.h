#pragma once
// A report template: the page, the bands and the named text objects, read
// from and written to the program's own plain-text template format (UTF-8,
// INI-like). Every length is in millimetres; font sizes are in points.
//
//   [Report]
//   Version=1
//
//   [Page]
//   Size=A4                  A4 | A5 | B5 | Letter | Custom
//   Width=210                only for Custom (portrait width, mm)
//   Height=297               only for Custom (portrait height, mm)
//   Orientation=Portrait     Portrait | Landscape
//   Margins=10,10,10,10      left,top,right,bottom
//
//   [Band MasterData]        ReportTitle | PageHeader | MasterData |
//   Height=7                 DetailData | PageFooter | ReportSummary
//   DataSet=frDBDataSet1     only MasterData and DetailData
//
//   [Object Memo100]
//   Band=ReportTitle
//   Left=0                   left/top inside the band, from the left margin
//   Top=0
//   Width=190
//   Height=10
//   Font=WenQuanYi Micro Hei
//   FontSize=16
//   Bold=1
//   Align=Center             Left | Center | Right
//   Frame=0
//   Format=0.##              optional number mask
//   EmptyAsZero=1            optional: an empty value prints as the mask's 0
//   Text=[field] text        \n is a line break, \\ a backslash
//
// Blank lines and lines starting with ';' or '#' are ignored; unknown keys
// are ignored. The writer is canonical: sections in the stored order, keys in
// the order above, numbers in their shortest form with at most two decimals,
// one blank line between sections, "\n" line ends. A canonical file read and
// written again is byte-identical.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

enum class TfrBandType { ReportTitle, PageHeader, MasterData, DetailData, PageFooter, ReportSummary };

// Type name as written in the file ("MasterData"); parse returns false for
// an unknown name.
QString BandTypeName(TfrBandType type);
bool ParseBandType(const QString &name, TfrBandType *type);
// All band types in the order they are laid out.
const QVector<TfrBandType> &AllBandTypes();
bool BandTakesDataSet(TfrBandType type);

struct TfrPage {
    QString size = QStringLiteral("A4"); // A4, A5, B5, Letter or Custom
    double width = 210;                  // portrait width; read for Custom only
    double height = 297;
    bool landscape = false;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

    // Paper width and height in millimetres as printed (orientation applied).
    double paperWidth() const;
    double paperHeight() const;
};

struct TfrBand {
    TfrBandType type = TfrBandType::MasterData;
    double height = 10;
    QString dataSet; // MasterData and DetailData only
};

// A named text object of a band.
class TfrObject {
public:
    enum Align { AlignLeft, AlignCenter, AlignRight };

    QString name;
    TfrBandType band = TfrBandType::MasterData;
    double left = 0, top = 0, width = 30, height = 6;
    QString fontFamily = QStringLiteral("WenQuanYi Micro Hei");
    double fontSize = 10;
    bool bold = false;
    Align align = AlignLeft;
    bool frame = false;
    QString format; // number mask such as "0.##" or "#,##0.00"; empty: as stored
    // A field without a value prints as zero through the mask, as a grid's
    // column with that mask shows it (a list printed as it is on screen).
    bool emptyAsZero = false;
    QString text;   // may hold [field], [SUM(field)], [COUNT], [PAGE#], [TOTALPAGES], [DATE]

    QString Text() const { return text; }
    void SetText(const QString &t) { text = t; }
};

class TfrTemplate {
public:
    TfrPage page;
    QVector<TfrBand> bands;     // at most one per type, in file order
    QVector<TfrObject> objects; // in file order

    // Reads the format above. On failure returns false with the line number
    // and reason in *error; the template is then left empty.
    bool parse(const QByteArray &data, QString *error = nullptr);
    QByteArray write() const;

    bool load(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;

    void clear();
    TfrBand *band(TfrBandType type);
    const TfrBand *band(TfrBandType type) const;
    int objectIndex(const QString &name) const; // any letter case, -1 when missing
    TfrObject *object(const QString &name);
};

// Formats a number by a mask: '0' digits are always shown, '#' decimals only
// when not zero, ',' in the integer part groups thousands ("0", "0.##",
// "0.00", "#,##0.00"). An empty mask gives the shortest form.
QString FormatNumberMask(double value, const QString &mask);
