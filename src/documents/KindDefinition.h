#pragma once
// A document kind as the area that owns it states it: one KindDefinition per
// kind, registered at start-up. The document framework (this folder) reads
// everything that sets a kind apart from its definition and keeps no table of its
// own keyed by kind code. A KindDefinition is the kind's data (KindData, in
// the engine, which reads it without windows) with the window and
// header-block factories of the window layer.
//
// ============================================================ adding a kind
// documents/ is not edited.
// 1. The kind's data in the engine's catalogue (engine/kinds/, the file of
//    its area, from NewKindData or NewPartnerKindData): the descriptor
//    (common/DocumentKind.h), links, routes, popup, search, listColumns /
//    listShape and printFields where the kind differs from the standard.
//    Then, in the area that owns the kind, a function returning its
//    KindDefinition from KindDefinitionFor or PartnerKindDefinition
//    (purchasing/PurchaseKinds.cpp has complete ones): blocks, reports, and
//    windows.built once its windows work.
// 2. No window classes: RegisterKindDefinition makes every window the kind
//    leaves open (list, entry, edit, settings, search, import, source
//    pickers, detail and summary report with their criteria dialogs) under
//    its form name (sp_<doc>gl_frm, sp_<doc>mxfind_frm …). Only a window with
//    behaviour of its own is a class of the area, set as the factory of its
//    role in `windows` (a source picker in windows.sourcePickers).
// 3. The area's registration function (RegisterSalesKinds() …) registers
//    it; the shell calls that function at start-up (shell/AreaRegistration.h)
//    and puts the kind's lists and reports on the menu. Tests open the
//    windows through the registry (tests/support/KindWindows.h); the
//    completeness test (tests/shell/tst_documentkinds.cpp) checks every
//    registered kind.
//
// ============================================================ what the kind brings along
// - Entry-setting items of its own (a transfer's two warehouses, a money
//   document's payment method and account): listed in entrySettingItems at
//   their place and described in ownEntryItems (OwnEntryItem,
//   common/DocumentKind.h); the settings dialog builds, shows, checks (in
//   item order, the first refusal stops, nothing written) and writes them
//   (one transaction) like the standard ones.
// - Header blocks: `blocks` lists them in order, empty gives every standard
//   block (StandardHeaderBlocks.h); every header has DateAndStaff and Number.
//   The panel calls the blocks in list order, so at "保存&S" the checks and
//   their messages come in block order, then the lines, then checkEntries.
//   A block type of the area's own subclasses HeaderBlock (HeaderBlocks.h)
//   and is listed with HeaderBlockOf<>(); for a built kind every entry
//   setting but the price source dj is named by one of its blocks.
// ==========================================================================
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

#include "documents/DocumentDialogs.h"
#include "documents/HeaderBlocks.h"
#include "engine/KindData.h"
#include "reports/ReportPair.h"

class QWidget;
class SourceDocumentPicker;

using DocumentWindowFactory = std::function<QWidget *()>;

// The kind's windows. RegisterKindDefinition fills every factory left empty
// with the framework's window; a kind sets one only for a window with
// behaviour of its own.
struct DocumentWindows {
    // The kind's windows work: its list goes on the menu, its new-document,
    // edit and import dialogs are offered. The reports go on the menu
    // whenever the kind has them.
    bool built = false;
    DocumentWindowFactory list; // the list window (sp_<doc>gl_frm)
    // Add and Edit get the list window as opener, Import the entry or edit
    // dialog, Settings and Search the list window.
    DocumentDialogFactory add, edit, import, settings, search;
    DocumentWindowFactory detailReport, summaryReport; // sp_<doc>mx_frm, sp_<doc>hz_frm
    // The picker of a route's source kind, where it is a window of its own;
    // by source kind code. None: the generic picker of the source kind.
    QHash<QString, std::function<SourceDocumentPicker *(QWidget *parent)>> sourcePickers;
};

struct KindDefinition;
// A kind's detail or summary report, made from its definition.
using KindReportFunction = std::function<ReportDefinition(const KindDefinition &, KindReport)>;

struct KindDefinition : KindData {
    // A search of the kind's own instead of the standard one.
    std::function<QVector<ReportCriterion>(const KindDefinition &)> searchCriteria;
    // The header blocks of the entry and edit dialogs, in order; empty: the
    // standard ones (StandardHeaderBlocks.h).
    QVector<HeaderBlockFactory> blocks;
    // The kind's detail and summary reports; empty: none.
    KindReportFunction reports;
    DocumentWindows windows;

    // The kind's report of that role (reports must be set).
    ReportDefinition report(KindReport role) const { return reports(*this, role); }
};

// A definition holding the kind's data as the engine states it
// (engine/kinds/KindCatalogue.h), for its area to add the window part.
KindDefinition KindDefinitionFor(const char *code);

// A purchase or sales kind's definition: its data, its reports
// PartnerKindReport.
KindDefinition PartnerKindDefinition(const char *code);

// The detail and summary report of a purchase or sales kind
// (PartnerDocumentReport, reports/DocumentReports.h): its links, and its
// department, warehouse, partner's number and due date as its search has
// them; a customer's kind shows the customer's staff.
ReportDefinition PartnerKindReport(const KindDefinition &kind, KindReport role);

// Registers a kind (its area's registration function calls it at start-up
// and in tests). A code registered before gets the new definition in place, so
// references to the kind stay valid and registering again undoes any
// setFactory. Fills what the KindDefinition leaves to the framework: sourceLinks from
// links, the windows of a built kind, settings and search of a kind whose
// search is offered, the report windows of a kind with reports.
const KindDefinition &RegisterKindDefinition(KindDefinition definition);

// The registered kinds, in the order of registration (references stay valid).
const std::deque<KindDefinition> &AllKindDefinitions();
inline const std::deque<KindDefinition> &AllDocumentKinds() { return AllKindDefinitions(); }
const KindDefinition *FindKindDefinition(const QString &code);
inline const KindDefinition *FindDocumentKind(const QString &code) { return FindKindDefinition(code); }
// The registered definition of a kind (the kind itself when it is one); a kind
// that was never registered is a programming error.
const KindDefinition &DefinitionOf(const DocumentKind &kind);
// For replacing a registered kind's window factories (DocumentDialogs::setFactory).
KindDefinition *EditableKindDefinition(const QString &code);
