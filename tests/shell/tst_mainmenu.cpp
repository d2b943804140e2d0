/*
 * Builds one main window for the whole test case: an MDI area named MDIClient, with the menu bar
 * from BuildMainMenu. The tests then check the menu's layout, its permission codes against
 * sp_xtqxb, gating by CurrentOperator, and what triggering an entry does. An entry gets its
 * behaviour from a window factory or a handler registered under the action's object name, and an
 * entry with nothing registered stays disabled. init makes the administrator current and re-gates;
 * cleanup clears every registration made through the helpers, closes child windows and flushes
 * deferred deletes. URLs that the program opens for the file and https schemes go to a
 * UrlRecorder.
 */
#include <QtTest>

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <stdexcept>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_zjm.h"

// Takes the URLs the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // In the order they were opened; init clears the list before each test.
    QList<QUrl> urls;
public Q_SLOTS:
    // Must stay a slot named open taking a QUrl, because QDesktopServices::setUrlHandler invokes
    // the handler by that name.
    void open(const QUrl &url) { urls << url; }
};

namespace {

// Counts calls through MakeChild and is reset in init, so a test can tell a newly built window
// from a raised existing one.
int g_made = 0;

// The title is what the window list shows for the child.
QWidget *MakeChild(const QString &title)
{
    ++g_made;
    auto *w = new QWidget;
    w->setWindowTitle(title);
    return w;
}

// Closed windows are freed through deferred-delete events, which processEvents alone may leave
// pending here, so they are sent explicitly. Three rounds let deletes posted while earlier ones
// run also finish.
void FlushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The captions of a menu's actions, "-" for a separator, submenus by title.
QStringList Layout(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // m_area and m_bar are children of m_main and go with it in cleanupTestCase.
    QMainWindow *m_main = nullptr;
    QMdiArea *m_area = nullptr;
    QMenuBar *m_bar = nullptr;
    // Each handler registered in the current test. The helpers append to it, and tests that call
    // RegisterMenuWindow directly append by hand, so cleanup can clear them all.
    QStringList m_registered;
    UrlRecorder m_urls;

    // An entry's object name is its handler name.
    QAction *action(const QString &handler) const { return m_bar->findChild<QAction *>(handler); }
    // A failing QVERIFY here returns only from this helper; the failure is recorded, but the
    // calling test carries on.
    void registerChild(const QString &handler, const QString &title)
    {
        QVERIFY(RegisterMenuWindow(handler, [title] { return MakeChild(title); }));
        m_registered << handler;
    }
    void registerHandler(const QString &handler, std::function<void()> fn)
    {
        RegisterMenuHandler(handler, std::move(fn));
        m_registered << handler;
    }

private Q_SLOTS:
    // The area and menu bar are built once and shared by every test, which is why init and cleanup
    // must restore operator, registrations and open windows.
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = new QMainWindow;
        m_area = new QMdiArea(m_main);
        m_area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(m_area);
        m_bar = BuildMainMenu(m_main);
        m_main->resize(1000, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // Every openUrl for these schemes now calls m_urls.open, so the help, web and about
        // entries are recorded instead of launched.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    }

    // The URL handlers are unset before m_urls is destroyed along with the test object.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        delete m_main;
        m_app.reset();
    }

    // Each test starts as administrator 00000 with empty rights and a freshly gated menu, because
    // the gating tests change CurrentOperator.
    void init()
    {
        g_made = 0;
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        GateMainMenu(m_bar);
        m_urls.urls.clear();
    }

    // Clearing the registrations before closing the windows means later tests start with the
    // entries disabled, apart from those the menu itself keeps enabled.
    void cleanup()
    {
        for (const QString &h : std::as_const(m_registered))
            RegisterMenuHandler(h, {});
        m_registered.clear();
        CloseAllChildWindows();
        FlushDeletes();
    }

    // ------------------------------------------------------------ layout

    void entries_data()
    {
        // Each row holds a handler, its caption, its permission code (empty for entries without
        // gating) and the path of menus above it.
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("path"); // titles of the menus above it, outermost first
        // The handler doubles as the row name.
        const auto row = [](const char *h, const char *caption, const char *code, QStringList path) {
            QTest::newRow(h) << QString::fromUtf8(h) << QString::fromUtf8(caption) << QString::fromUtf8(code) << path;
        };
        row("N300", "部门信息", "03a1z", {"基础信息"});
        row("N307", "结帐方式", "03a8z", {"基础信息"});
        row("N316", "往来单位来源", "03b8z", {"基础信息"});
        row("N43", "退出", "", {"基础信息"});
        row("N402", "采购申请汇总表", "04a1f3z", {"采购管理", "采购申请"});
        row("N406", "采购进货管理", "04a3f1z", {"采购管理", "采购进货"});
        row("N419", "供应商年份采购额表", "04b1z", {"采购管理"});
        row("N542", "销售报价管理", "05a9f1z", {"销售管理", "销售报价"});
        row("N504", "销售订单汇总表", "05a1f5z", {"销售管理", "销售订单"});
        row("N508", "销售出货明细表", "05a2f4z", {"销售管理", "销售出货"});
        row("N531", "客户年份销售利润表", "05a7f7z", {"销售管理", "年份销售分析"});
        row("N541", "业务员业绩汇总表", "05a8g1z", {"销售管理", "销售业绩分析"});
        row("N600", "领用单管理", "06a1f1z", {"库存管理", "领用单"});
        row("N636", "其它入库明细表", "06b3f4z", {"库存管理", "其它入库"});
        row("N648", "库存结存单", "06b8z", {"库存管理"});
        row("N702", "收款单汇总表", "07a1f3z", {"应收应付", "收款单"});
        row("N713", "进货付款分析表", "07b1z", {"应收应付"});
        row("N806", "恢复数据库", "09a7z", {"系统设置"});
        row("N807", "操作日志", "09a8z", {"系统设置"});
        row("N900", "重新登录", "", {"辅助设置"});
        row("N906", "关于系统", "", {"辅助设置"});
        row("N4", "关闭全部子窗体", "", {"已开窗体"});
    }
    void entries()
    {
        QFETCH(QString, handler);
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QFETCH(QStringList, path);
        QCOMPARE(m_bar->objectName(), QStringLiteral("MainMenu1"));
        QCOMPARE(m_main->menuBar(), m_bar);
        QAction *a = action(handler);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->property("permissionCode").toString(), code);
        QStringList above;
        // Walks up through QMenu parents; the menu bar is no QMenu, so the walk stops below it.
        for (auto *menu = qobject_cast<QMenu *>(a->parent()); menu; menu = qobject_cast<QMenu *>(menu->parent()))
            above.prepend(menu->title());
        QCOMPARE(above, path);
        // Parented by that menu and also added to its action list, so it actually appears there.
        QVERIFY(qobject_cast<QMenu *>(a->parent())->actions().contains(a));
    }

    // Counts only actions that carry a handlerName property: 151 entries, 142 of them with a
    // permission code. MainMenuEntries must list the same 151.
    void countsAndOrder()
    {
        QStringList tops;
        for (QAction *a : m_bar->actions())
            tops << a->text();
        QCOMPARE(tops, (QStringList{"基础信息", "采购管理", "销售管理", "库存管理", "应收应付", "系统设置", "辅助设置",
                                    "已开窗体"}));
        QSet<QString> handlers;
        int coded = 0;
        for (QAction *a : m_bar->findChildren<QAction *>()) {
            if (!a->property("handlerName").isValid())
                continue;
            handlers << a->objectName();
            if (!a->property("permissionCode").toString().isEmpty())
                ++coded;
        }
        QCOMPARE(handlers.size(), 151);
        QCOMPARE(coded, 142);
        QCOMPARE(MainMenuEntries().size(), 151);
    }

    // Every gated entry has its row in the permission catalogue, with the
    // same caption.
    void codesMatchThePermissionCatalogue()
    {
        // On a mismatch, the message shows the handler, the code and the name found in sp_xtqxb.
        int checked = 0;
        for (const MainMenuEntry &e : MainMenuEntries()) {
            if (e.permissionCode.isEmpty())
                continue;
            const QString name =
                Db::Scalar(QStringLiteral("select qxmc from sp_xtqxb where qxbh=?"), {e.permissionCode}).toString();
            QVERIFY2(name == e.caption, qPrintable(e.handlerName + QLatin1Char(' ') + e.permissionCode + " " + name));
            ++checked;
        }
        QCOMPARE(checked, 142);
    }

    // Submenus are found by object name; "-" marks a separator.
    void separators_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("layout");
        QTest::newRow("基础信息") << "Menu03"
                              << QStringList{"部门信息", "人员信息", "-", "仓库信息", "-", "支付方式", "账户信息", "-",
                                             "结帐方式", "地区信息", "行业信息", "往来单位来源", "往来单位分类",
                                             "往来单位信息", "-", "商品分类信息", "商品单位信息", "商品信息", "-",
                                             "退出"};
        QTest::newRow("库存管理") << "Menu06"
                              << QStringList{"借入单", "借入归还单", "借出单", "借出归还单", "获赠单", "赠送单", "-",
                                             "领用单", "领用归还单", "商品调拨", "商品报损", "商品报溢", "-",
                                             "其它入库", "其它出库", "商品盘点", "-", "商品库存信息", "库存报警信息",
                                             "库存结存单"};
        QTest::newRow("销售排行榜") << "Menu05a5"
                               << QStringList{"商品销售量排行榜", "商品销售额排行榜", "商品销售利润排行榜", "-",
                                              "客户销售额排行榜", "客户销售利润排行榜"};
        QTest::newRow("辅助设置") << "MenuAux"
                              << QStringList{"重新登录", "修改密码", "-", "计算器", "记事本", "-", "帮助文件",
                                             "关于系统", "系统网站"};
    }
    void separators()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, layout);
        auto *m = m_bar->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(Layout(m), layout);
    }

    // ------------------------------------------------------------ gating

    void gating_data()
    {
        // The administrator is enabled whatever his rights, but nobody gets an entry with nothing
        // registered (N407). Entries without a code (N905, N906) are enabled for all, as is N900
        // once a handler is registered. A clerk needs the entry's own code with state 2 or 3;
        // state 1, or only other codes, disables it.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("admin, empty rights") << "00000" << "" << "N406" << true;
        QTest::newRow("admin, code denied in rights") << "00000" << "04a3f1z_1/" << "N406" << true;
        QTest::newRow("clerk lacks the code") << "00001" << "04a3f2z_2/" << "N406" << false;
        QTest::newRow("clerk, state 1") << "00001" << "04a3f1z_1/" << "N406" << false;
        QTest::newRow("clerk, state 2") << "00001" << "04a2f1z_1/04a3f1z_2/" << "N406" << true;
        QTest::newRow("clerk, state 3") << "00001" << "04a3f1z_3/" << "N406" << true;
        QTest::newRow("clerk, allowed but nothing registered") << "00001" << "04a3f2z_2/" << "N407" << false;
        QTest::newRow("admin, nothing registered") << "00000" << "" << "N407" << false;
        QTest::newRow("clerk, entry without code (about)") << "00001" << "" << "N906" << true;
        QTest::newRow("clerk, entry without code (help)") << "00001" << "" << "N905" << true;
        QTest::newRow("clerk, main window's own entry") << "00001" << "" << "N900" << true;
    }
    void gating()
    {
        QFETCH(QString, op);
        QFETCH(QString, rights);
        QFETCH(QString, handler);
        QFETCH(bool, enabled);
        // Registered before re-gating, so only the operator and rights decide.
        registerChild(QStringLiteral("N406"), QStringLiteral("采购进货管理"));
        registerHandler(QStringLiteral("N900"), [] {});
        CurrentOperator = Tsp_user{op, QStringLiteral("x"), rights};
        GateMainMenu(m_bar);
        QCOMPARE(action(handler)->isEnabled(), enabled);
    }

    // Registering after the login's gating still respects the gating.
    void laterRegistrationFollowsTheGating()
    {
        // The rights grant only the code that this test expects on N400. Registering N400
        // therefore enables it, N403 stays disabled despite its registration, and clearing N400
        // disables it again.
        CurrentOperator = Tsp_user{QStringLiteral("00001"), QStringLiteral("x"), QStringLiteral("04a1f1z_2/")};
        GateMainMenu(m_bar);
        QVERIFY(!action("N400")->isEnabled());
        QVERIFY(!action("N403")->isEnabled());
        registerChild(QStringLiteral("N400"), QStringLiteral("采购申请管理"));
        registerChild(QStringLiteral("N403"), QStringLiteral("采购订单管理"));
        QVERIFY(action("N400")->isEnabled());
        QVERIFY(!action("N403")->isEnabled());
        RegisterMenuHandler(QStringLiteral("N400"), {});
        QVERIFY(!action("N400")->isEnabled());
    }

    // N43 is an entry run by a handler (see mainWindowEntriesRunTheirHandlers), and N999 is no
    // entry at all, so window registration refuses both and N999 is never available.
    void registrationRejectsWhatIsNoWindowEntry()
    {
        QVERIFY(!RegisterMenuWindow(QStringLiteral("N43"), [] { return new QWidget; }));
        QVERIFY(!RegisterMenuWindow(QStringLiteral("N999"), [] { return new QWidget; }));
        QVERIFY(!MenuEntryAvailable(QStringLiteral("N999")));
    }

    // ------------------------------------------------------------ dispatch

    void childEntryOpensOnceAndIsRaisedLater()
    {
        // A child entry builds its window once; a second trigger raises and activates the existing
        // one, so g_made stays at 2. Once closed, it is no longer found even before its deferred
        // delete, and the next trigger builds a third.
        registerChild(QStringLiteral("N406"), QStringLiteral("采购进货管理"));
        registerChild(QStringLiteral("N301"), QStringLiteral("人员信息"));
        action("N406")->trigger();
        QPointer<QWidget> first = FindChildWindow(QStringLiteral("sp_cgzhgl_frm"));
        QVERIFY(first);
        action("N301")->trigger();
        QVERIFY(FindChildWindow(QStringLiteral("sp_ry_frm")));
        action("N406")->trigger();
        QCOMPARE(FindChildWindow(QStringLiteral("sp_cgzhgl_frm")), first.data());
        QCOMPARE(m_area->activeSubWindow()->widget(), first.data());
        QCOMPARE(g_made, 2);

        first->close();
        QVERIFY(!FindChildWindow(QStringLiteral("sp_cgzhgl_frm")));
        FlushDeletes();
        QVERIFY(first.isNull());
        action("N406")->trigger();
        QVERIFY(FindChildWindow(QStringLiteral("sp_cgzhgl_frm")));
        QCOMPARE(g_made, 3);
    }

    // The factory's QDialog is shown modally, so trigger returns only after it closes. The zero
    // timer fires inside that modal loop, records the active modal widget and closes it. Since the
    // QPointer is null after trigger returns, each dialog was freed, and the next trigger calls
    // the factory again.
    void modalEntryOpensANewDialogEachTime()
    {
        int made = 0;
        QVERIFY(RegisterMenuWindow(QStringLiteral("N300"), [&made] {
            ++made;
            return new QDialog;
        }));
        m_registered << QStringLiteral("N300");
        QList<QPointer<QWidget>> seen;
        for (int round = 0; round < 2; ++round) {
            QTimer::singleShot(0, this, [&seen] {
                QWidget *modal = QApplication::activeModalWidget();
                seen << modal;
                if (modal)
                    modal->close();
            });
            action("N300")->trigger();
            QCOMPARE(seen.size(), round + 1);
            QVERIFY(seen.last() == nullptr); // freed after the modal show
        }
        QCOMPARE(made, 2);
        QVERIFY(m_area->subWindowList().isEmpty());
    }

    void failingWindowIsSwallowed_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("child") << "N301";
        QTest::newRow("modal") << "N308";
    }
    // The factory throws, and dispatch absorbs it without a message box. Neither a subwindow nor a
    // modal dialog remains, for a child entry (N301) or a modal one (N308) alike.
    void failingWindowIsSwallowed()
    {
        QFETCH(QString, handler);
        MessageRecorder rec;
        QVERIFY(RegisterMenuWindow(handler, []() -> QWidget * { throw std::runtime_error("broken window"); }));
        m_registered << handler;
        QVERIFY(action(handler)->isEnabled());
        action(handler)->trigger();
        QCOMPARE(rec.count(), 0);
        QVERIFY(m_area->subWindowList().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Triggering a disabled action does nothing, so no subwindow appears; registration alone
    // enables it.
    void unregisteredEntryIsDisabled()
    {
        QAction *a = action("N407");
        QVERIFY(!MenuEntryAvailable(QStringLiteral("N407")));
        QVERIFY(!a->isEnabled());
        a->trigger();
        QVERIFY(m_area->subWindowList().isEmpty());
        registerChild(QStringLiteral("N407"), QStringLiteral("采购进货明细表"));
        QVERIFY(a->isEnabled());
    }

    void mainWindowEntriesRunTheirHandlers_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("退出") << "N43";
        QTest::newRow("重新登录") << "N900";
    }
    // Disabled until a handler is registered; triggering then runs it exactly once.
    void mainWindowEntriesRunTheirHandlers()
    {
        QFETCH(QString, handler);
        QVERIFY(!action(handler)->isEnabled());
        int runs = 0;
        registerHandler(handler, [&runs] { ++runs; });
        QVERIFY(action(handler)->isEnabled());
        action(handler)->trigger();
        QCOMPARE(runs, 1);
    }

    // MenuWindow rebuilds its list on each aboutToShow: the close-all entry, a separator, then the
    // open children's titles in opening order, with the active one checked. Showing it twice must
    // not add duplicates. After N4 closes all and deletes are flushed, only the close-all entry
    // remains, without the separator.
    void windowListShowsAndActivatesOpenChildren()
    {
        registerChild(QStringLiteral("N406"), QStringLiteral("采购进货管理"));
        registerChild(QStringLiteral("N301"), QStringLiteral("人员信息"));
        action("N406")->trigger();
        action("N301")->trigger();
        auto *menu = m_bar->findChild<QMenu *>(QStringLiteral("MenuWindow"));
        for (int shown = 0; shown < 2; ++shown) { // no duplicates on a second look
            emit menu->aboutToShow();
            QCOMPARE(Layout(menu), (QStringList{"关闭全部子窗体", "-", "采购进货管理", "人员信息"}));
        }
        // N301 was opened last, so it is the active child.
        QVERIFY(menu->actions().at(3)->isChecked());
        menu->actions().at(2)->trigger();
        QCOMPARE(m_area->activeSubWindow()->widget(), FindChildWindow(QStringLiteral("sp_cgzhgl_frm")));

        action("N4")->trigger(); // 关闭全部子窗体
        FlushDeletes();
        QVERIFY(m_area->subWindowList().isEmpty());
        emit menu->aboutToShow();
        QCOMPARE(Layout(menu), QStringList{"关闭全部子窗体"});
    }

    // ------------------------------------------------------------ special entries

    void toolsRunTheConfiguredCommand_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("key");
        QTest::newRow("计算器") << "N903" << "CALC";
        QTest::newRow("记事本") << "N904" << "EDITOR";
    }
    // Each tool's command is read from the TOOLS group of DezUD.ini in the test directory. The
    // test polls for up to five seconds for the marker file that the touch command creates.
    void toolsRunTheConfiguredCommand()
    {
        QFETCH(QString, handler);
        QFETCH(QString, key);
        const QString marker = m_app->file(key + QStringLiteral(" ran.txt"));
        {
            QSettings ini(m_app->file(QStringLiteral("DezUD.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("TOOLS/") + key, QStringLiteral("touch \"%1\"").arg(marker));
        }
        action(handler)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    }

    // Without Help.CHM in the test directory the entry shows a message and opens nothing. Once the
    // file exists, even empty, it is opened as a local-file URL with no further message.
    void helpFile()
    {
        MessageRecorder rec;
        action("N905")->trigger();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("帮助文件Help.CHM不存在!")});
        QVERIFY(m_urls.urls.isEmpty());

        QFile help(m_app->file(QStringLiteral("Help.CHM")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        action("N905")->trigger();
        QCOMPARE(rec.count(), 1);
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl::fromLocalFile(help.fileName())});
    }

    void webPage()
    {
        // The web entry opens MakerWebAddress as is.
        action("N907")->trigger();
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(MakerWebAddress)});
    }

    // The about box runs modally, so a zero timer inspects it from inside its loop. It must be the
    // child window sp_gyxt_frm, stay on top and carry the two buttons. Clicking its Image1 label
    // opens MakerWebAddress, and Escape closes it, after which it is no longer found.
    void aboutBox()
    {
        QString title, buttons;
        bool onTop = false, found = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = FindChildWindow(QStringLiteral("sp_gyxt_frm")) == box;
            title = box->windowTitle();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            for (auto *b : box->findChildren<QPushButton *>())
                buttons += b->text() + QLatin1Char(' ');
            QTest::mouseClick(box->findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        action("N906")->trigger();
        QVERIFY(found);
        QCOMPARE(title, QStringLiteral("关于系统"));
        QVERIFY(onTop);
        // The trailing space comes from the loop that joins the button texts.
        QCOMPARE(buttons, QStringLiteral("确定&Y 退出&Q "));
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(MakerWebAddress)});
        QVERIFY(!FindChildWindow(QStringLiteral("sp_gyxt_frm")));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
