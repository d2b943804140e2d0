// The 26 document kinds as the program registers them at start-up, each
// checked by what its definition states: the routes name kinds that exist, line
// fields the kind has and flags the source has; the popup and the routes
// agree; every picker the popup offers has the kind's caller codes; the
// header has its date and number and, for a kind whose windows are built, a
// block for every entry setting; the settings dialog knows every entry
// setting; every kind whose windows are built has its list, its dialogs and
// its menu entries.
#include <QCheckBox>
#include <QDialog>
#include <QSet>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentHeaderBlocks.h"
#include "engine/DocumentSaver.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
#include "reports/CriteriaDialog.h"
#include "reports/ReportPair.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"

class TestDocumentKinds : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

    static void kindRows()
    {
        QTest::addColumn<QString>("code");
        for (const KindDefinition &definition : AllKindDefinitions())
            QTest::newRow(qPrintable(definition.code)) << definition.code;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
    }

    void cleanupTestCase() { m_app.reset(); }

    void everyKindRegisteredOnce()
    {
        QSet<QString> codes, series, handlers;
        for (const KindDefinition &definition : AllKindDefinitions()) {
            codes << definition.code;
            series << definition.series;
            handlers << definition.listHandler << definition.detailHandler << definition.summaryHandler;
            QCOMPARE(FindKindDefinition(definition.code), &definition);
        }
        QCOMPARE(AllKindDefinitions().size(), size_t(26));
        QCOMPARE(codes.size(), 26);
        QCOMPARE(series.size(), 26);
        QCOMPARE(handlers.size(), 78);
        // Every handler is an entry of the menu that opens the kind's window.
        for (const KindDefinition &definition : AllKindDefinitions()) {
            const QVector<QPair<QString, QString>> windows = {{definition.listHandler, definition.formName("gl")},
                                                              {definition.detailHandler, definition.formName("mx")},
                                                              {definition.summaryHandler, definition.formName("hz")}};
            for (const auto &w : windows) {
                const MainMenuEntry *entry = FindMainMenuEntry(w.first);
                QVERIFY2(entry, qPrintable(definition.code + " " + w.first));
                QCOMPARE(entry->formName, w.second);
            }
        }
    }

    void routes_data() { kindRows(); }
    void routes()
    {
        QFETCH(QString, code);
        const KindDefinition &definition = *FindKindDefinition(code);
        for (const LinkColumn &link : definition.links) {
            QVERIFY2(definition.lineFields.contains(link.field), qPrintable(link.field));
            QVERIFY(!link.title.isEmpty());
        }
        QCOMPARE(definition.sourceLinks.size(), definition.links.size());
        QSet<QString> items;
        for (const PopupItem &item : definition.popup) {
            QVERIFY2(!items.contains(item.name), qPrintable(item.name));
            items << item.name;
            if (item.command == PopupCommand::Source)
                QVERIFY2(definition.routeAt(item.name), qPrintable(item.name));
        }
        for (const SourceRoute &route : definition.routes) {
            const QString what = code + " from " + route.sourceKind;
            const KindDefinition *source = FindKindDefinition(route.sourceKind);
            QVERIFY2(source, qPrintable(what));
            QVERIFY2(definition.lineFields.contains(route.linkField), qPrintable(what));
            QVERIFY2(definition.sourceLinks.contains(route.linkField), qPrintable(what));
            // The flag the save sets is one the source's header has.
            QVERIFY2((route.flag == "sfone" && source->hasSfone) || (route.flag == "sftwo" && source->hasSftwo),
                     qPrintable(what));
            QVERIFY2(route.callerCodes.add != 0 && route.callerCodes.edit != 0
                         && route.callerCodes.add != route.callerCodes.edit,
                     qPrintable(what));
            QVERIFY2(!route.iniSection.isEmpty() && !route.popupCaption.isEmpty(), qPrintable(what));
            const PopupItem *item = nullptr;
            for (const PopupItem &i : definition.popup)
                if (i.name == route.popupItem)
                    item = &i;
            QVERIFY2(item && item->command == PopupCommand::Source, qPrintable(what));
            // Every picker of one source keeps its tick in one section.
            for (const KindDefinition &other : AllKindDefinitions())
                if (const SourceRoute *r = other.routeFrom(route.sourceKind))
                    QCOMPARE(r->iniSection, route.iniSection);
        }
        // The save marks each route's source.
        const QVector<SourceMark> marks = SourceMarks(definition);
        QCOMPARE(marks.size(), definition.routes.size());
        for (int i = 0; i < marks.size(); ++i) {
            const KindDefinition *source = FindKindDefinition(definition.routes.at(i).sourceKind);
            QCOMPARE(marks.at(i).table, source->headerTable());
            QCOMPARE(marks.at(i).prefix, source->series);
            QCOMPARE(marks.at(i).lineField, definition.routes.at(i).linkField);
            QCOMPARE(marks.at(i).flag, definition.routes.at(i).flag);
        }
    }

    // Each picker the popup offers knows the kind's new-document and edit
    // dialogs by codes of their own; no two dialogs share a picker's code.
    void pickerCodes()
    {
        struct Picker {
            PopupCommand command;
            PickerCodes DocumentKind::*codes;
        };
        const QVector<Picker> pickers = {{PopupCommand::Stock, &DocumentKind::stockPicker},
                                         {PopupCommand::StockAlarm, &DocumentKind::stockAlarmPicker},
                                         {PopupCommand::SupplierGoods, &DocumentKind::supplierGoodsPicker},
                                         {PopupCommand::CustomerGoods, &DocumentKind::customerGoodsPicker},
                                         {PopupCommand::LatestPurchase, &DocumentKind::latestPurchasePicker},
                                         {PopupCommand::LatestShipment, &DocumentKind::latestShipmentPicker}};
        for (const Picker &picker : pickers) {
            QHash<int, QString> owners;
            for (const KindDefinition &definition : AllKindDefinitions()) {
                const PickerCodes &codes = definition.*picker.codes;
                bool offered = false;
                for (const PopupItem &item : definition.popup)
                    offered = offered || item.command == picker.command;
                const QString what = definition.code + " popup command " + QString::number(int(picker.command));
                if (offered)
                    QVERIFY2(codes.add != 0 && codes.edit != 0 && codes.add != codes.edit, qPrintable(what));
                for (int code : {codes.add, codes.edit}) {
                    if (code == 0)
                        continue;
                    QVERIFY2(!owners.contains(code), qPrintable(what + " shares " + owners.value(code)));
                    owners.insert(code, definition.code);
                }
            }
        }
    }

    // The framework reads the header's date and number; the entry settings
    // of a built kind each have the block that shows them (the price source
    // dj belongs to the lines).
    void headers_data() { kindRows(); }
    void headers()
    {
        QFETCH(QString, code);
        const KindDefinition &definition = *FindKindDefinition(code);
        DocumentHeaderBlocks header(definition);
        QVERIFY(header.DateTimePicker1);
        QVERIFY(header.Edit6);
        QVERIFY(header.Values().contains(QStringLiteral("kdrq")));
        if (!definition.windows.built)
            return;
        QStringList shown;
        for (const HeaderBlock *block : header.blocks())
            shown << block->entryItems();
        for (const QString &item : definition.entrySettingItems)
            QVERIFY2(item == QLatin1String("dj") || shown.contains(item), qPrintable(item));
    }

    // Every entry setting of every kind is one the settings dialog shows: a
    // standard item or one the kind describes; every control of the dialog
    // has a name of its own.
    void entrySettings_data() { kindRows(); }
    void entrySettings()
    {
        QFETCH(QString, code);
        const KindDefinition &definition = *FindKindDefinition(code);
        QVERIFY(EntrySettingsDialog::Supports(definition));
        EntrySettingsDialog dialog(definition);
        QSet<QString> names;
        for (const QWidget *w : dialog.findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        for (const OwnEntryItem &own : definition.ownEntryItems) {
            QVERIFY2(definition.entrySettingItems.contains(own.item), qPrintable(own.item));
            QVERIFY2(dialog.findChild<QWidget *>(own.field), qPrintable(own.field));
            if (!own.checkBox.isEmpty())
                QVERIFY2(dialog.findChild<QCheckBox *>(own.checkBox), qPrintable(own.checkBox));
        }
    }

    void windows_data() { kindRows(); }
    void windows()
    {
        QFETCH(QString, code);
        const KindDefinition &definition = *FindKindDefinition(code);
        // A kind with a search offers it and its entry settings.
        const bool searched = !DocumentSearchCriteria(definition).isEmpty();
        QCOMPARE(DocumentDialogs::hasFactory(code, DocumentDialogRole::Search), searched);
        QCOMPARE(DocumentDialogs::hasFactory(code, DocumentDialogRole::Settings), searched);

        // The reports are on their menu entries whenever the kind has them,
        // built or not: they read the kind's tables only.
        QCOMPARE(MenuEntryAvailable(definition.detailHandler), bool(definition.windows.detailReport));
        QCOMPARE(MenuEntryAvailable(definition.summaryHandler), bool(definition.windows.summaryReport));
        // Each report window opens its criteria dialog under the report's
        // form name + "find".
        const QVector<QPair<DocumentWindowFactory, QString>> reports = {
            {definition.windows.detailReport, QStringLiteral("mx")},
            {definition.windows.summaryReport, QStringLiteral("hz")}};
        for (const auto &[make, role] : reports) {
            if (!make)
                continue;
            std::unique_ptr<QWidget> window(make());
            QCOMPARE(window->objectName(), definition.formName(role));
            auto *report = qobject_cast<ReportWindow *>(window.get());
            QVERIFY2(report, qPrintable(role));
            std::unique_ptr<CriteriaDialog> find(report->CreateCriteriaDialog());
            QCOMPARE(find->objectName(), definition.formName(role + QStringLiteral("find")));
        }

        QCOMPARE(MenuEntryAvailable(definition.listHandler), definition.windows.built);
        if (!definition.windows.built) {
            for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit, DocumentDialogRole::Import})
                QVERIFY(!DocumentDialogs::hasFactory(code, role));
            return;
        }
        QVERIFY(searched);
        std::unique_ptr<QWidget> list(definition.windows.list());
        QCOMPARE(list->objectName(), definition.formName("gl"));
        const QVector<QPair<DocumentDialogRole, QString>> dialogs = {
            {DocumentDialogRole::Add, definition.formName("gladd")},
            {DocumentDialogRole::Edit, definition.formName("glupdate")},
            {DocumentDialogRole::Search, definition.formName("glfind")},
            {DocumentDialogRole::Settings, definition.formName("glsz")}};
        for (const auto &d : dialogs) {
            std::unique_ptr<QDialog> dialog(DocumentDialogs::create(code, d.first, list.get()));
            QVERIFY2(dialog, qPrintable(d.second));
            QCOMPARE(dialog->objectName(), d.second);
        }
        std::unique_ptr<QDialog> entry(DocumentDialogs::create(code, DocumentDialogRole::Add, list.get()));
        std::unique_ptr<QDialog> import(DocumentDialogs::create(code, DocumentDialogRole::Import, entry.get()));
        QVERIFY(import);
        QCOMPARE(import->objectName(), definition.importClassName().mid(1));
        import.reset();
        entry.reset();
        // A built kind has both reports.
        QVERIFY(definition.windows.detailReport && definition.windows.summaryReport);
    }
};

QTEST_MAIN(TestDocumentKinds)
#include "tst_documentkinds.moc"
