/*
 * Keeps the registry of document specs and fills in the windows a spec leaves unset.
 * RegisterDocumentSpec rebuilds sourceLinks from links, then replaces a spec with the same code in
 * place or appends a new one, and finally runs FillWindows. The default factories capture only the
 * code and look the spec up again each time they run, so they see whatever is stored at that
 * moment. Lookups scan the registry by code; SpecOf ends the program for an unregistered kind.
 */
#include "documents/DocumentSpec.h"

#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

namespace {

std::deque<DocumentSpec> &Registry()
{
    // A deque keeps its existing elements in place on push_back, so references handed out by
    // earlier registrations and lookups stay valid.
    static std::deque<DocumentSpec> specs;
    return specs;
}

// What the framework supplies where a kind's DocumentSpec leaves it open.
void FillWindows(DocumentSpec &spec)
{
    const QString code = spec.code;
    DocumentWindows &w = spec.windows;
    // list, add, edit and import defaults are supplied only for built specs; each default fills
    // only a slot the spec left empty.
    if (w.built) {
        if (!w.list)
            w.list = [code]() -> QWidget * { return new DocumentListWindow(*FindDocumentSpec(code)); };
        if (!w.add)
            w.add = [code](QWidget *opener) -> QDialog * {
                return new DocumentEntryForm(*FindDocumentSpec(code), qobject_cast<DocumentListWindow *>(opener),
                                             opener);
            };
        if (!w.edit)
            w.edit = [code](QWidget *opener) -> QDialog * {
                return new DocumentEditForm(*FindDocumentSpec(code), qobject_cast<DocumentListWindow *>(opener),
                                            opener);
            };
        if (!w.import)
            w.import = [code](QWidget *opener) -> QDialog * {
                return new DocumentLineImportDialog(*FindDocumentSpec(code), opener);
            };
    }
    // settings and search are supplied together, only when the kind has search criteria and the
    // entry-settings dialog supports it.
    if (!DocumentSearchCriteria(spec).isEmpty() && EntrySettingsDialog::Supports(spec)) {
        if (!w.settings)
            w.settings = [code](QWidget *opener) -> QDialog * {
                return new EntrySettingsDialog(*FindDocumentSpec(code), opener);
            };
        if (!w.search)
            w.search = [](QWidget *opener) -> QDialog * {
                auto *list = qobject_cast<DocumentListWindow *>(opener);
                // A search opened from anything but a list window yields no dialog.
                return list ? new DocumentSearchDialog(list) : nullptr;
            };
    }
}

} // namespace

const SourceRoute *DocumentSpec::routeFrom(const QString &sourceKind) const
{
    for (const SourceRoute &r : routes)
        if (r.sourceKind == sourceKind)
            return &r;
    return nullptr;
}

const SourceRoute *DocumentSpec::routeAt(const QString &popupItem) const
{
    for (const SourceRoute &r : routes)
        if (r.popupItem == popupItem)
            return &r;
    return nullptr;
}

QString DocumentSpec::linkTitle(const QString &field) const
{
    for (const LinkColumn &l : links)
        if (l.field == field)
            return l.title;
    return QString();
}

DocumentSpec NewDocumentSpec(const char *code, const char *name, const char *series, const char *prefix,
                             const char *handlers)
{
    DocumentSpec s;
    s.code = QString::fromUtf8(code);
    s.name = QString::fromUtf8(name);
    s.series = QString::fromUtf8(series);
    s.permissionPrefix = QString::fromUtf8(prefix);
    // Handlers are space-separated; a missing one becomes empty, e.g. "a b" gives list a, detail b
    // and an empty summary handler.
    const QStringList h = QString::fromUtf8(handlers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    s.listHandler = h.value(0);
    s.detailHandler = h.value(1);
    s.summaryHandler = h.value(2);
    return s;
}

QStringList GoodsLineFields(const QStringList &own)
{
    // The eight shared goods columns come first, then the kind's own.
    return QStringList{QStringLiteral("djbh"),   QStringLiteral("spbh"),   QStringLiteral("spmc"),
                       QStringLiteral("sptxm"),  QStringLiteral("spgg"),   QStringLiteral("spdwmc"),
                       QStringLiteral("spflbh"), QStringLiteral("spflmc")}
           + own;
}

const DocumentSpec &RegisterDocumentSpec(DocumentSpec spec)
{
    // Cleared first, so a re-registration keeps no entries of the spec it replaces.
    spec.sourceLinks.clear();
    for (const LinkColumn &l : spec.links)
        spec.sourceLinks << l.field;
    DocumentSpec *stored = EditableDocumentSpec(spec.code);
    if (stored) {
        *stored = std::move(spec); // in place: references to the kind stay valid
    } else {
        Registry().push_back(std::move(spec));
        stored = &Registry().back();
    }
    FillWindows(*stored);
    return *stored;
}

const std::deque<DocumentSpec> &AllDocumentSpecs()
{
    return Registry();
}

const DocumentSpec *FindDocumentSpec(const QString &code)
{
    for (const DocumentSpec &s : Registry())
        if (s.code == code)
            return &s;
    return nullptr;
}

DocumentSpec *EditableDocumentSpec(const QString &code)
{
    for (DocumentSpec &s : Registry())
        if (s.code == code)
            return &s;
    return nullptr;
}

const DocumentSpec &SpecOf(const DocumentKind &kind)
{
    const DocumentSpec *spec = FindDocumentSpec(kind.code);
    if (!spec)
        qFatal("document kind %s is not registered", qPrintable(kind.code));
    return *spec;
}
