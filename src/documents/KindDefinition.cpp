/*
 * Keeps the registry of document kind definitions and fills in the window factories a definition
 * leaves empty. RegisterKindDefinition derives source links, stores the definition (replacing one
 * of the same code in place), lets FillWindows supply the framework's windows and then hands the
 * stored copy to RegisterKindData. The default factories capture only the kind code and look the
 * definition up again when called, so they always see the one registered last. Lookups are linear
 * searches by code; DefinitionOf stops the program for an unregistered kind.
 */
#include "documents/KindDefinition.h"

#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"
#include "engine/kinds/KindCatalogue.h"
#include "reports/DocumentReports.h"

namespace {

std::deque<KindDefinition> &Registry()
{
    // A deque keeps element addresses stable on push_back, so references handed out by
    // registration and lookup stay valid as more kinds are registered.
    static std::deque<KindDefinition> definitions;
    return definitions;
}

// What the framework supplies where a kind's KindDefinition leaves it open.
void FillWindows(KindDefinition &definition)
{
    const QString code = definition.code;
    DocumentWindows &w = definition.windows;
    // List, entry, edit and import windows are defaulted only once the kind marks its windows
    // built; report windows depend on reports alone.
    if (w.built) {
        if (!w.list)
            w.list = [code]() -> QWidget * { return new DocumentListWindow(*FindKindDefinition(code)); };
        if (!w.add)
            w.add = [code](QWidget *opener) -> QDialog * {
                // qobject_cast yields null when the opener is not a list window, so the form is
                // then made without a list.
                return new DocumentEntryForm(*FindKindDefinition(code), qobject_cast<DocumentListWindow *>(opener),
                                             opener);
            };
        if (!w.edit)
            w.edit = [code](QWidget *opener) -> QDialog * {
                return new DocumentEditForm(*FindKindDefinition(code), qobject_cast<DocumentListWindow *>(opener),
                                            opener);
            };
        if (!w.import)
            w.import = [code](QWidget *opener) -> QDialog * {
                return new DocumentLineImportDialog(*FindKindDefinition(code), opener);
            };
    }
    if (definition.reports) {
        if (!w.detailReport)
            w.detailReport = [code]() -> QWidget * {
                return new ReportWindow(FindKindDefinition(code)->report(KindReport::Detail));
            };
        if (!w.summaryReport)
            w.summaryReport = [code]() -> QWidget * {
                return new ReportWindow(FindKindDefinition(code)->report(KindReport::Summary));
            };
    }
    // Settings and search are defaulted only when the kind has search criteria and the settings
    // dialog supports the kind.
    if (!DocumentSearchCriteria(definition).isEmpty() && EntrySettingsDialog::Supports(definition)) {
        if (!w.settings)
            w.settings = [code](QWidget *opener) -> QDialog * {
                return new EntrySettingsDialog(*FindKindDefinition(code), opener);
            };
        if (!w.search)
            w.search = [](QWidget *opener) -> QDialog * {
                auto *list = qobject_cast<DocumentListWindow *>(opener);
                // The search works on a list window; opened from anything else, the factory
                // returns null.
                return list ? new DocumentSearchDialog(list) : nullptr;
            };
    }
}

} // namespace

KindDefinition KindDefinitionFor(const char *code)
{
    KindDefinition s;
    // Only the KindData base is assigned, so the window part keeps its defaults: no blocks, no
    // reports, no factories.
    static_cast<KindData &>(s) = StatedKindData(QString::fromUtf8(code));
    return s;
}

KindDefinition PartnerKindDefinition(const char *code)
{
    KindDefinition s = KindDefinitionFor(code);
    s.reports = PartnerKindReport;
    return s;
}

ReportDefinition PartnerKindReport(const KindDefinition &kind, KindReport role)
{
    DocumentReports::PartnerReportShape shape;
    for (const LinkColumn &l : kind.links)
        shape.links << qMakePair(l.field, l.title);
    shape.department = kind.search.department;
    shape.warehouse = kind.search.warehouse;
    shape.partnerDocNo = kind.search.partnerDocNo;
    shape.dueDate = kind.search.dueDate;
    // The staff column and the paired partner number are shown only for customer kinds.
    shape.staff = kind.partnerRole == PartnerRole::Customer;
    shape.partnerNumberPaired = shape.staff;
    return DocumentReports::PartnerDocumentReport(kind, role, shape);
}

const KindDefinition &RegisterKindDefinition(KindDefinition definition)
{
    // Source links are derived on the incoming copy, so registering again recomputes them from the
    // new links.
    SetSourceLinks(definition);
    KindDefinition *stored = EditableKindDefinition(definition.code);
    if (stored) {
        *stored = std::move(definition); // in place: references to the kind stay valid
    } else {
        Registry().push_back(std::move(definition));
        stored = &Registry().back();
    }
    // Defaults are filled after storing, so a re-registered kind whose new definition leaves a
    // factory empty gets the framework's window again, replacing any factory set on the old entry.
    FillWindows(*stored);
    RegisterKindData(*stored);
    return *stored;
}

const std::deque<KindDefinition> &AllKindDefinitions()
{
    return Registry();
}

const KindDefinition *FindKindDefinition(const QString &code)
{
    // The first match is returned; replacing in place keeps each code registered once.
    for (const KindDefinition &s : Registry())
        if (s.code == code)
            return &s;
    return nullptr;
}

KindDefinition *EditableKindDefinition(const QString &code)
{
    for (KindDefinition &s : Registry())
        if (s.code == code)
            return &s;
    return nullptr;
}

const KindDefinition &DefinitionOf(const DocumentKind &kind)
{
    const KindDefinition *definition = FindKindDefinition(kind.code);
    // qFatal ends the program, so callers never receive a reference to nothing.
    if (!definition)
        qFatal("document kind %s is not registered", qPrintable(kind.code));
    return *definition;
}
