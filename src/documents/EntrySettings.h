#pragma once
// The entry settings of a document kind, as its entry and edit forms read
// them: one row of sp_kdszb per item, keyed "<doc>gl_<item>" ("cgzhgl_jbr").
//
//   bt "Y"  the item's field is required: its caption is painted red and the
//           save refuses it empty; otherwise the caption stays blue;
//   sz      the value a new document starts with (a code, a name, a rate as
//           typed), and for the item "dj" the PriceSourceCode of the goods
//           pickers ("1".."7").
//
// A missing row means: not required, no default; for "dj", the kind's own
// default price code ("2" purchase side, "6" sales side, "3" quotations). A
// "dj" row with an empty or unknown code is handed on as it stands: the
// pickers then price by the kind's fallback column.
//
//   const EntrySettings s = EntrySettings::Load(kind);     // each new document
//   PaintRequiredCaption(Label1, s.required("jbr"));       // 经办人编号
//   if (!s.defaultValue("jbr").isEmpty()) Edit1->setText(s.defaultValue("jbr"));
//   sink.priceSourceCode = s.priceSourceCode();            // pricing of picked lines
#include <QColor>
#include <QHash>
#include <QString>

struct DocumentKind;
class QWidget;

struct EntrySetting {
    bool exists = false;   // the row is stored
    bool required = false; // bt = "Y"
    QString value;         // sz (empty when missing)
};

class EntrySettings {
public:
    EntrySettings() = default;

    // Reads every item of the kind (DocumentKind::entrySettingItems). A read
    // failure counts as no rows (ok, when given, is then false).
    static EntrySettings Load(const DocumentKind &kind, bool *ok = nullptr);
    static EntrySettings Load(const QString &kindCode, bool *ok = nullptr);

    // The row of one item ("jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj",
    // "sqbm", ...); an item without a row gives the empty setting.
    EntrySetting item(const QString &item) const { return m_items.value(item); }
    bool has(const QString &item) const { return m_items.value(item).exists; }
    bool required(const QString &item) const { return m_items.value(item).required; }
    QString defaultValue(const QString &item) const { return m_items.value(item).value; }

    // The PriceSourceCode: sz of the "dj" row when it is stored (even empty),
    // else the kind's default code. Empty for kinds without prices.
    QString priceSourceCode() const;

private:
    QString m_defaultPriceCode;
    bool m_hasPriceItem = false;
    QHash<QString, EntrySetting> m_items;
};

// The caption colour of a field: red (255) when required, blue otherwise.
QColor RequiredCaptionColor(bool required);
// Paints a caption (a label's text colour) by RequiredCaptionColor.
void PaintRequiredCaption(QWidget *caption, bool required);
