/*
 * Tests the tile page Tsp_zjm_frm: its tabs, its picture and text tiles with their handler and
 * permission properties, gating of tiles by operator rights and by registered windows, and how
 * tile clicks and menu actions share one child window. One main window with an MDI area named
 * MDIClient and the main menu is built once and shared by every test. init resets the window
 * counter and the operator and regates the menu. cleanup clears the handlers tests register,
 * closes child windows and flushes deferred deletes, so each test starts with an empty area.
 */
#include <QtTest>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_zjm.h"

namespace {

// Counts widgets built by the registered factories; tests compare it to prove that a click built
// no window, or that several opens built only one.
int g_made = 0;

// Factory body passed to RegisterMenuWindow; each call bumps g_made, so the count is of windows
// actually constructed, not of windows shown.
QWidget *MakeChild(const QString &title)
{
    ++g_made;
    auto *w = new QWidget;
    w->setWindowTitle(title);
    return w;
}

// Runs three passes so that deletions queued while earlier deferred deletes run are also delivered
// before the next test looks at the area.
void FlushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Finds the tab widget by object name; returns null when it is absent, which tabs() checks.
QTabWidget *Pages(QWidget *page)
{
    return page->findChild<QTabWidget *>(QStringLiteral("cxPageControl1"));
}

// The tile labels on one tab: pictures (Image...) and texts (Label...).
QList<QLabel *> TilesOn(QWidget *tab, const QString &prefix)
{
    // A label counts as a tile only if it carries a handlerName property. An empty prefix matches
    // every tile, which everyEntryButTwoHasATile relies on.
    QList<QLabel *> out;
    for (QLabel *l : tab->findChildren<QLabel *>())
        if (l->property("handlerName").isValid() && l->objectName().startsWith(prefix))
            out << l;
    return out;
}

void SetOperator(const QString &code, const QString &rights)
{
    // Replaces the whole current operator; gating reads the code and rights from here when a page
    // is shown or the menu is regated.
    CurrentOperator = Tsp_user{code, QStringLiteral("x"), rights};
}

} // namespace

class TestTilePage : public QObject {
    Q_OBJECT
    QMainWindow *m_main = nullptr;
    QMdiArea *m_area = nullptr;
    QMenuBar *m_bar = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_main = new QMainWindow;
        m_area = new QMdiArea(m_main);
        m_area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(m_area);
        m_bar = BuildMainMenu(m_main);
        m_main->resize(1200, 800);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // Pages and child windows opened by the tests must land in m_area, so the host that
        // ChildHost returns has to be this area.
        QCOMPARE(ChildHost(), m_area);
    }

    // Deleting the main window also deletes the area and menu bar it parents.
    void cleanupTestCase() { delete m_main; }

    void init()
    {
        g_made = 0;
        SetOperator(QStringLiteral("00000"), QString());
        GateMainMenu(m_bar);
    }

    void cleanup()
    {
        // These are the handlers individual tests register; resetting them keeps a factory from
        // one test from enabling tiles in the next.
        for (const char *h : {"N406", "N407", "N646", "N301"})
            RegisterMenuHandler(QString::fromLatin1(h), {});
        CloseAllChildWindows();
        FlushDeletes();
    }

    void tabs()
    {
        Tsp_zjm_frm page;
        QCOMPARE(page.objectName(), QStringLiteral("sp_zjm_frm"));
        QCOMPARE(page.windowTitle(), QStringLiteral("主界面"));
        QTabWidget *pages = Pages(&page);
        QVERIFY(pages);
        // Tabs sit on the left side, each with an icon, and the first tab is selected.
        QCOMPARE(pages->tabPosition(), QTabWidget::West);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i) {
            captions << pages->tabText(i);
            QVERIFY(!pages->tabIcon(i).isNull());
        }
        QCOMPARE(captions, (QStringList{"基础信息", "采购管理", "销售管理", "库存管理", "应收应付", "系统设置",
                                        "辅助设置"}));
        QCOMPARE(pages->currentIndex(), 0);
    }

    void tiles_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption"); // empty for a picture
        QTest::addColumn<QString>("handler");
        const auto row = [](int tab, const char *name, const char *caption, const char *handler) {
            QTest::newRow(name) << tab << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << QString::fromLatin1(handler);
        };
        // The N646 rows show that one handler can own several tiles on different tabs, named
        // Image64602, Label64601 and so on.
        row(0, "Image300", "", "N300");
        row(0, "Label307", "结账方式", "N307");
        row(0, "Label314", "商品信息", "N314");
        row(1, "Image406", "", "N406");
        row(1, "Label406", "采购进货管理", "N406");
        row(1, "Label407", "采购进货明细表", "N407");
        row(1, "Label64601", "商品库存信息", "N646");
        row(2, "Image64602", "", "N646");
        row(2, "Label542", "销售报价管理", "N542");
        row(2, "Label541", "业务员业绩汇总表", "N541");
        row(3, "Image64603", "", "N646");
        row(3, "Label646", "商品库存信息", "N646");
        row(3, "Label633", "其它入库管理", "N633");
        row(3, "Label648", "库存结存单", "N648");
        row(4, "Image703", "", "N703");
        row(4, "Label712", "出货收款分析表", "N712");
        row(5, "Label807", "操作日志", "N807");
        row(6, "Image906", "", "N906");
        row(6, "Label900", "重新登录", "N900");
    }
    void tiles()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, handler);
        Tsp_zjm_frm page;
        auto *tile = Pages(&page)->widget(tab)->findChild<QLabel *>(name);
        QVERIFY(tile);
        QCOMPARE(tile->property("handlerName").toString(), handler);
        // A tile's permission code must equal that of the main-menu entry with the same handler,
        // so tiles and menu are gated by one rule.
        QCOMPARE(tile->property("permissionCode").toString(), FindMainMenuEntry(handler)->permissionCode);
        if (caption.isEmpty()) {
            // A picture tile carries a pixmap; a text tile carries a bold caption.
            QVERIFY(!tile->pixmap().isNull());
        } else {
            QCOMPARE(tile->text(), caption);
            QVERIFY(tile->font().bold());
        }
    }

    void tileCounts_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("texts"); // every picture has a text too
        QTest::newRow("基础信息") << 0 << 14 << 14;
        // For example, 采购管理 has 6 pictures, each with a matching text, plus 15 texts without a
        // picture, giving 21 texts.
        QTest::newRow("采购管理") << 1 << 6 << 6 + 15;
        QTest::newRow("销售管理") << 2 << 6 << 6 + 36;
        QTest::newRow("库存管理") << 3 << 15 << 15 + 31;
        QTest::newRow("应收应付") << 4 << 2 << 2 + 12;
        QTest::newRow("系统设置") << 5 << 8 << 8;
        QTest::newRow("辅助设置") << 6 << 7 << 7;
    }
    void tileCounts()
    {
        QFETCH(int, tab);
        QFETCH(int, pictures);
        QFETCH(int, texts);
        Tsp_zjm_frm page;
        QWidget *w = Pages(&page)->widget(tab);
        QCOMPARE(TilesOn(w, QStringLiteral("Image")).size(), pictures);
        QCOMPARE(TilesOn(w, QStringLiteral("Label")).size(), texts);
    }

    void everyEntryButTwoHasATile()
    {
        Tsp_zjm_frm page;
        QSet<QString> tiled;
        for (QLabel *l : TilesOn(&page, QString()))
            tiled << l->property("handlerName").toString();
        QStringList missing;
        for (const MainMenuEntry &e : MainMenuEntries())
            if (!tiled.contains(e.handlerName))
                missing << e.handlerName;
        // Every main-menu entry except N43 and N4 is reachable from some tile.
        QCOMPARE(missing, (QStringList{"N43", "N4"}));
    }

    void gating_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("enabled");
        // The same tile 406 is enabled for 00000 and for a clerk only with suitable rights; tile
        // 906 stays enabled for a clerk with no rights at all.
        QTest::newRow("admin") << "00000" << "04a3f1z_1/" << "406" << true;
        QTest::newRow("clerk lacks the code") << "00001" << "" << "406" << false;
        QTest::newRow("clerk, state 1") << "00001" << "04a3f1z_1/" << "406" << false;
        QTest::newRow("clerk, state 3") << "00001" << "04a3f1z_3/" << "406" << true;
        QTest::newRow("clerk, stock tile") << "00001" << "06b6z_2/" << "64601" << true;
        QTest::newRow("clerk, stock tile denied") << "00001" << "06b6z_1/" << "64603" << false;
        QTest::newRow("clerk, about box tile") << "00001" << "" << "906" << true;
    }
    void gating()
    {
        QFETCH(QString, op);
        QFETCH(QString, rights);
        QFETCH(QString, tile);
        QFETCH(bool, enabled);
        // Both handlers get a window so that only the rights decide; an unregistered tile stays
        // disabled, as the next test shows.
        RegisterMenuWindow(QStringLiteral("N406"), [] { return MakeChild(QStringLiteral("采购进货管理")); });
        RegisterMenuWindow(QStringLiteral("N646"), [] { return MakeChild(QStringLiteral("商品库存信息")); });
        SetOperator(op, rights);
        Tsp_zjm_frm page;
        page.show(); // gates on its first show
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Image") + tile)->isEnabled(), enabled);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label") + tile)->isEnabled(), enabled);
        // The menu entry of the same number follows the same rule.
        GateMainMenu(m_bar);
        // tile.left(3) maps tiles 64601 and 64603 to the action N646 and tile 406 to N406.
        QCOMPARE(m_bar->findChild<QAction *>(QStringLiteral("N") + tile.left(3))->isEnabled(), enabled);
    }

    void unregisteredTileIsDisabledUntilRegistered()
    {
        Tsp_zjm_frm page;
        page.show();
        auto *text = page.findChild<QLabel *>(QStringLiteral("Label407"));
        // N407 has no window yet; registering one enables the already shown tile at once, without
        // another show.
        QVERIFY(!text->isEnabled());
        RegisterMenuWindow(QStringLiteral("N407"), [] { return MakeChild(QStringLiteral("采购进货明细表")); });
        QVERIFY(text->isEnabled());
    }

    void disabledTileIgnoresClicks()
    {
        RegisterMenuWindow(QStringLiteral("N406"), [] { return MakeChild(QStringLiteral("采购进货管理")); });
        SetOperator(QStringLiteral("00001"), QStringLiteral("04a3f1z_1/"));
        Tsp_zjm_frm page;
        page.show();
        QTest::mouseClick(page.findChild<QLabel *>(QStringLiteral("Label406")), Qt::LeftButton);
        QVERIFY(!FindChildWindow(QStringLiteral("sp_cgzhgl_frm")));
        // g_made still 0 proves the factory never ran for the disabled tile.
        QCOMPARE(g_made, 0);
    }

    // "商品库存信息" from the menu and from each of its tiles shows one window.
    void stockWindowFromMenuAndEveryTile()
    {
        RegisterMenuWindow(QStringLiteral("N646"), [] { return MakeChild(QStringLiteral("商品库存信息")); });
        Tsp_zjm_frm page;
        page.show();
        // The menu action builds the first window. Each later tile click must find that window
        // instead of building another, so g_made ends at 1.
        m_bar->findChild<QAction *>(QStringLiteral("N646"))->trigger();
        QWidget *stock = FindChildWindow(QStringLiteral("sp_spkc_frm"));
        QVERIFY(stock);
        for (const char *tile : {"Image64601", "Label64602", "Image64603", "Label646"}) {
            QTest::mouseClick(page.findChild<QLabel *>(QString::fromLatin1(tile)), Qt::LeftButton);
            QCOMPARE(FindChildWindow(QStringLiteral("sp_spkc_frm")), stock);
        }
        QCOMPARE(g_made, 1);
    }

    void tilePageStaysOpenAndMaximisesOnActivation()
    {
        RegisterMenuWindow(QStringLiteral("N301"), [] { return MakeChild(QStringLiteral("人员信息")); });
        // A second call returns the same page rather than opening another.
        Tsp_zjm_frm *page = ShowTilePage();
        QVERIFY(page);
        QCOMPARE(ShowTilePage(), page);
        auto *frame = qobject_cast<QMdiSubWindow *>(page->parentWidget());
        QVERIFY(frame);
        QVERIFY(frame->isMaximized());
        // The frame has no close button, so a user cannot close the tile page from it.
        QVERIFY(!frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        // Opening another child and restoring the frame leaves the page unmaximised and inactive;
        // activating the frame again must maximise it.
        DispatchMenuEntry(QStringLiteral("N301"));
        frame->showNormal();
        DispatchMenuEntry(QStringLiteral("N301"));
        QVERIFY(m_area->activeSubWindow() != frame);
        m_area->setActiveSubWindow(frame);
        QVERIFY(frame->isMaximized());

        // Closing all children and even the frame itself leaves the tile page as the only
        // subwindow; the test deletes the frame so later tests start empty.
        CloseAllChildWindows();
        frame->close();
        FlushDeletes();
        QCOMPARE(FindChildWindow(QStringLiteral("sp_zjm_frm")), page);
        QCOMPARE(m_area->subWindowList(), QList<QMdiSubWindow *>{frame});
        delete frame;
    }
};

QTEST_MAIN(TestTilePage)
#include "tst_zjm.moc"
