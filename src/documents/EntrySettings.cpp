/*
 * Reads a document kind's entry settings from sp_kdszb in one query and colours captions by
 * whether an entry is required. Load asks for the keys of all the kind's setting items, maps each
 * row back to its item by key without letter case, and keeps the kind's default price code.
 * priceSourceCode uses that default when no dj row is stored. A failed read reports through `ok`
 * and still returns the defaults.
 */
#include "documents/EntrySettings.h"

#include <QPalette>
#include <QSqlQuery>
#include <QStringList>
#include <QWidget>

#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"

EntrySettings EntrySettings::Load(const DocumentKind &kind, bool *ok)
{
    EntrySettings s;
    s.m_defaultPriceCode = kind.defaultPriceCode;
    s.m_hasPriceItem = kind.entrySettingItems.contains(QStringLiteral("dj"));
    if (ok)
        *ok = true;
    // A kind without setting items runs no query, and ok stays true.
    if (kind.entrySettingItems.isEmpty())
        return s;

    QStringList marks;
    QVariantList keys;
    QHash<QString, QString> itemOfKey; // keys compare without letter case
    for (const QString &item : kind.entrySettingItems) {
        marks << QStringLiteral("?");
        keys << kind.entrySettingKey(item);
        // Keys are lowercased on both sides, so a stored "DJ" still matches the item of "dj".
        itemOfKey.insert(kind.entrySettingKey(item).toLower(), item);
    }
    bool read = false;
    QSqlQuery q = Db::Exec(
        QStringLiteral("select gjz, bt, sz from sp_kdszb where gjz in (%1)").arg(marks.join(QLatin1Char(','))), keys,
        &read);
    // On a failed read the caller gets ok false and settings without any stored item.
    if (!read) {
        if (ok)
            *ok = false;
        return s;
    }
    while (q.next()) {
        const QString item = itemOfKey.value(q.value(0).toString().toLower());
        // Rows whose key belongs to no item of the kind are skipped.
        if (item.isEmpty())
            continue;
        EntrySetting e;
        e.exists = true;
        // Only exactly "Y" in bt makes an entry required.
        e.required = q.value(1).toString() == QStringLiteral("Y");
        e.value = q.value(2).toString();
        s.m_items.insert(item, e);
    }
    return s;
}

EntrySettings EntrySettings::Load(const QString &kindCode, bool *ok)
{
    if (const DocumentKind *kind = FindDocumentKind(kindCode))
        return Load(*kind, ok);
    // An unknown kind code gives ok false and default settings, which have no price item, so
    // priceSourceCode is empty.
    if (ok)
        *ok = false;
    return EntrySettings();
}

QString EntrySettings::priceSourceCode() const
{
    // Kinds without a dj item get an empty code. Otherwise a stored dj row wins even when its
    // value is empty, and only a missing row falls back to the kind's default.
    if (!m_hasPriceItem)
        return QString();
    const EntrySetting dj = item(QStringLiteral("dj"));
    return dj.exists ? dj.value : m_defaultPriceCode;
}

QColor RequiredCaptionColor(bool required)
{
    // Red for a required entry, blue for any other.
    return required ? QColor(255, 0, 0) : QColor(Qt::blue);
}

void PaintRequiredCaption(QWidget *caption, bool required)
{
    if (!caption)
        return;
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, RequiredCaptionColor(required));
    caption->setPalette(p);
}
