#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/report/TfrReport.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/grid/DBGridEh.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_aab.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_zjm.h"

namespace {

// The hints of a window's frame that put its system menu and its minimise,
// maximise and close boxes on it.
constexpr Qt::WindowFlags WindowButtons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

bool ShowsCorner(const QMenuBar *bar, Qt::Corner corner)
{
    const QWidget *w = bar->cornerWidget(corner);
    return w && w->isVisible();
}

// Whether the menu bar draws anything beside its menus: a maximised child
// window's system-menu icon before them, its window boxes after them. Where
// nothing is drawn, a row of the bar's pixels outside the menus is one colour.
bool DrawsBesideMenus(QMenuBar *bar)
{
    const QImage image = bar->grab().toImage();
    QRegion menus;
    for (QAction *menu : bar->actions())
        menus += bar->actionGeometry(menu);
    for (int y = 0; y < image.height(); ++y) {
        std::optional<QRgb> ground;
        for (int x = 0; x < image.width(); ++x) {
            if (menus.contains(QPoint(x, y)))
                continue;
            if (!ground)
                ground = image.pixel(x, y);
            else if (image.pixel(x, y) != *ground)
                return true;
        }
    }
    return false;
}

QAbstractButton *VisibleButton(QWidget *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

DBGridEh *VisibleGrid(QWidget *window)
{
    for (DBGridEh *grid : window->findChildren<DBGridEh *>())
        if (grid->isVisible())
            return grid;
    return nullptr;
}

// The caption of the child window `w` is in (the frame round it), empty
// when it is in none.
QString ChildCaption(const QWidget *w)
{
    while (w && !qobject_cast<const QMdiSubWindow *>(w))
        w = w->parentWidget();
    return w ? w->windowTitle() : QString();
}

} // namespace

// The main window after a login: clock, connection watchdog and its reconnect
// prompt, closing the child windows, the window buttons of its child windows,
// the report company name.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_main_frm> m_main;

    // The main window shown as after a login of the administrator, with the
    // windows of every area on its menu; false when it is not exposed.
    bool showWithTheMenuWindows()
    {
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
        GateMainMenu(m_main->MainMenu1);
        m_main->show();
        return QTest::qWaitForWindowExposed(m_main.get());
    }

    // Opens the child window of a main-menu entry through the menu; returns
    // it once it fills the area at the front.
    QWidget *openFromMenu(const QString &handler)
    {
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        auto *action = m_main->MainMenu1->findChild<QAction *>(handler);
        if (!entry || !action || !action->isEnabled())
            return nullptr;
        action->trigger();
        QWidget *w = FindChildWindow(entry->formName);
        auto *sub = w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
        if (!sub || !QTest::qWaitFor([sub] { return sub->isMaximized(); })
            || m_main->MDIClient->activeSubWindow() != sub)
            return nullptr;
        return w;
    }

    // One step of the user. "N406": the main-menu entry. "Label406": the tile
    // on the tile page (its tab chosen first). Any other text: the child
    // window of that caption chosen from "已开窗体".
    bool take(const QString &step)
    {
        if (step.startsWith(QLatin1Char('N')))
            return openFromMenu(step);
        if (step.startsWith(QStringLiteral("Label"))) {
            auto *page = FindChildWindow(QStringLiteral("sp_zjm_frm"));
            auto *tile = page ? page->findChild<QLabel *>(step) : nullptr;
            auto *pages = page ? page->findChild<QTabWidget *>(QStringLiteral("cxPageControl1")) : nullptr;
            if (!tile || !pages)
                return false;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(tile))
                    pages->setCurrentIndex(i);
            if (!tile->isVisible())
                return false;
            QTest::mouseClick(tile, Qt::LeftButton);
            return true;
        }
        auto *windows = m_main->MainMenu1->findChild<QMenu *>(QStringLiteral("MenuWindow"));
        emit windows->aboutToShow();
        for (QAction *a : windows->actions())
            if (a->text() == step) {
                a->trigger();
                return true;
            }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        m_main = std::make_unique<Tsp_main_frm>();
    }

    void cleanup()
    {
        m_main.reset();
        m_app.reset();
    }

    void designedState()
    {
        QCOMPARE(m_main->objectName(), QStringLiteral("sp_main_frm"));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Velmora软件"));
        QCOMPARE(sp_main_frm, m_main.get());
        QCOMPARE(m_main->Timer1->interval(), 1000);
        QCOMPARE(m_main->Timer2->interval(), 30000);
        QVERIFY(m_main->Timer1->isActive() && m_main->Timer2->isActive());
        QCOMPARE(m_main->MainShown, QStringLiteral("N"));
        QVERIFY(!m_main->RestartFlag);
        QCOMPARE(m_main->StatusText(0), QStringLiteral("公司名称:"));
        QCOMPARE(m_main->StatusText(1), QStringLiteral("服务器:"));
        QVERIFY(m_main->windowState() & Qt::WindowMaximized);
    }

    void clockShowsDateAndTime24Hours()
    {
        m_main->Timer1Timer();
        const QString text = m_main->StatusText(3);
        QVERIFY(text.startsWith(QStringLiteral("当前日期:")));
        const QDateTime shown = QDateTime::fromString(text.mid(5), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(shown.isValid(), qPrintable(text));
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
    }

    void watchdogWaitsForTheMainWindow()
    {
        QVERIFY(QFile::rename(m_app->dbPath(), m_app->dbPath() + QStringLiteral(".away")));
        m_main->Timer2Timer(); // not shown yet: nothing happens
        QVERIFY(!sp_aab_frm);
        QVERIFY(m_main->Timer2->isActive());
        QVERIFY(QFile::rename(m_app->dbPath() + QStringLiteral(".away"), m_app->dbPath()));
    }

    // The database file goes away while the program runs: the prompt comes
    // once (the watchdog is off while it is open), "连接&O" fails while the
    // file is missing and resumes the watchdog once it is back.
    void watchdogPromptsOnceAndReconnects()
    {
        MessageRecorder rec;
        m_main->show();
        QCOMPARE(m_main->MainShown, QStringLiteral("Y"));
        m_main->Timer2->setInterval(20);
        m_main->Timer2->start();
        QTest::qWait(60);
        QVERIFY(!sp_aab_frm); // a good connection shows nothing

        const QString away = m_app->dbPath() + QStringLiteral(".away");
        QVERIFY(QFile::rename(m_app->dbPath(), away));

        QVector<Tsp_aab_frm *> prompts;
        QStringList messagesWhileMissing;
        bool timerOffInPrompt = false;
        QElapsedTimer clock;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *prompt = qobject_cast<Tsp_aab_frm *>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            if (!prompts.contains(prompt)) {
                prompts << prompt;
                clock.start();
                return;
            }
            if (clock.elapsed() < 150) // several watchdog periods with the prompt open
                return;
            timerOffInPrompt = !m_main->Timer2->isActive();
            if (messagesWhileMissing.isEmpty()) {
                prompt->SpeedButton1->click(); // file still missing
                messagesWhileMissing = rec.texts();
                QFile::rename(away, m_app->dbPath());
                return;
            }
            prompt->SpeedButton1->click();
        });
        poll.start();
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.isEmpty() && !QApplication::activeModalWidget(), 5000);
        QTest::qWait(100); // more watchdog periods with the database back
        poll.stop();

        QCOMPARE(prompts.size(), 1);
        QVERIFY(timerOffInPrompt);
        QCOMPARE(messagesWhileMissing, QStringList{QStringLiteral("数据库连接失败!")});
        QCOMPARE(rec.count(), 1);
        QVERIFY(!sp_aab_frm);
        QVERIFY(m_main->Timer2->isActive());
        QVERIFY(Db::IsOpen());
        QVERIFY(m_main->ProbeConnection());
    }

    void promptIgnoresEscape()
    {
        Tsp_aab_frm prompt(m_main.get());
        prompt.show();
        QTest::keyClick(&prompt, Qt::Key_Escape);
        QVERIFY(prompt.isVisible());
        QCOMPARE(prompt.windowTitle(), QStringLiteral("提示信息"));
    }

    // Report windows and document lists, which show no window buttons,
    // close with the others.
    void closeAllChildWindowsKeepsTheTilePage()
    {
        QVERIFY(showWithTheMenuWindows());
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
        for (const char *name : {"sp_test_a", "sp_test_b"})
            QVERIFY(SingletonChildWindow(QString::fromLatin1(name), [] { return new QWidget; }));
        QVERIFY(openFromMenu(QStringLiteral("N407"))); // 采购进货明细表
        QVERIFY(openFromMenu(QStringLiteral("N406"))); // 采购进货管理
        QCOMPARE(m_main->MDIClient->subWindowList().size(), 5);
        m_main->N4Click();
        QTRY_COMPARE(m_main->MDIClient->subWindowList().size(), 1);
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
        for (const char *name : {"sp_test_a", "sp_cgzhmx_frm", "sp_cgzhgl_frm"})
            QVERIFY2(!FindChildWindow(QString::fromLatin1(name)), name);
    }

    void activationKeepsTheUsersWindowInFront()
    {
        m_main->show();
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        QWidget *work = SingletonChildWindow(QStringLiteral("sp_test_a"), [] { return new QWidget; });
        QVERIFY(work);
        QCOMPARE(m_main->MDIClient->activeSubWindow()->widget(), work);
        // A modal dialog comes and goes: the main window is activated again.
        {
            QDialog dialog(m_main.get());
            dialog.show();
            dialog.activateWindow();
            QTRY_VERIFY(dialog.isActiveWindow());
        }
        m_main->activateWindow();
        QTRY_VERIFY(m_main->isActiveWindow());
        QCOMPARE(m_main->MDIClient->activeSubWindow()->widget(), work);
        QVERIFY(FindChildWindow(QStringLiteral("sp_zjm_frm")));
    }

    // The window asked for last, from the menu, by a tile, from "已开窗体" or
    // asked for again, is in front of every window opened before it,
    // whatever they are: the area's active window, on top of the others,
    // maximised and holding the focus, so that its accelerators answer. The
    // queued work of the windows behind it (each maximises itself in the area)
    // runs before the check.
    void windowAskedForLastIsInFront_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("front");
        const auto row = [](const char *name, std::initializer_list<const char *> steps, const char *front) {
            QStringList list;
            for (const char *step : steps)
                list << QString::fromUtf8(step);
            QTest::newRow(name) << list << QString::fromLatin1(front);
        };
        row("商品信息, then document list 采购进货管理", {"N314", "N406"}, "sp_cgzhgl_frm");
        row("人员信息, then document list 采购进货管理", {"N301", "N406"}, "sp_cgzhgl_frm");
        row("往来单位信息, then money document list 收款单管理", {"N311", "N700"}, "sp_skdgl_frm");
        row("document list 采购进货管理, then 商品信息", {"N406", "N314"}, "sp_sp_frm");
        row("商品信息, then detail report 采购进货明细表", {"N314", "N407"}, "sp_cgzhmx_frm");
        row("往来单位信息, then analysis 采购价格分析表", {"N311", "N415"}, "sp_cgjgfxb_frm");
        row("人员信息, then yearly chart 年份采购额表", {"N301", "N417"}, "sp_nfcgeb_frm");
        row("商品信息, then stock window 商品库存信息", {"N314", "N646"}, "sp_spkc_frm");
        row("人员信息, then stock balance 库存结存单", {"N301", "N648"}, "sp_kcjcd_frm");
        row("往来单位信息, then flat list 仓库信息", {"N311", "N302"}, "sp_ck_frm");
        row("flat list 仓库信息, then 往来单位信息", {"N302", "N311"}, "sp_wldw_frm");
        row("商品信息, then administration 操作日志", {"N314", "N807"}, "sp_czrz_frm");
        row("three browsers, then 采购进货明细表", {"N301", "N311", "N314", "N407"}, "sp_cgzhmx_frm");
        row("商品信息 asked for again after 采购进货管理", {"N314", "N406", "N314"}, "sp_sp_frm");
        row("采购进货管理 asked for again after 商品信息", {"N406", "N314", "N406"}, "sp_cgzhgl_frm");
        row("商品信息 by its tile, then 采购进货管理", {"Label314", "N406"}, "sp_cgzhgl_frm");
        row("商品信息, then 主界面 from 已开窗体", {"N314", "主界面"}, "sp_zjm_frm");
        row("商品信息, then 采购进货管理 by its tile", {"N314", "主界面", "Label406"}, "sp_cgzhgl_frm");
        row("采购进货管理 from 已开窗体 after 人员信息", {"N406", "N301", "采购进货管理"}, "sp_cgzhgl_frm");
    }

    void windowAskedForLastIsInFront()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, front);
        QVERIFY(showWithTheMenuWindows());
        QApplication::setActiveWindow(m_main.get());
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        for (const QString &step : steps) {
            QVERIFY2(take(step), qPrintable(step));
            for (int i = 0; i < 5; ++i) // queued calls
                QTest::qWait(10);
        }
        QWidget *w = FindChildWindow(front);
        QVERIFY(w);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        QMdiArea *area = m_main->MDIClient;
        QCOMPARE(ChildCaption(area->activeSubWindow()), sub->windowTitle());
        QCOMPARE(ChildCaption(area->subWindowList(QMdiArea::StackingOrder).constLast()), sub->windowTitle());
        QCOMPARE(ChildCaption(QApplication::focusWidget()), sub->windowTitle());
        QVERIFY(sub->isMaximized());
    }

    // A maximised child window puts its system-menu icon and its minimise,
    // restore and close boxes into the main window's menu bar. The report
    // windows and the document lists have none of them, also after a window
    // that has them was in front, and no Ctrl+F4 closes them; the other
    // windows keep theirs, and so does the main window.
    void windowButtonsOfMaximisedChildren_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("document list 采购进货管理") << "N406" << false;
        QTest::newRow("money document list 收款单管理") << "N700" << false;
        QTest::newRow("stocktaking list 商品盘点管理") << "N643" << false;
        QTest::newRow("detail report 采购进货明细表") << "N407" << false;
        QTest::newRow("summary report 采购进货汇总表") << "N408" << false;
        QTest::newRow("analysis 采购价格分析表") << "N415" << false;
        QTest::newRow("yearly chart 年份采购额表") << "N417" << false;
        QTest::newRow("yearly table 商品年份采购额表") << "N418" << false;
        QTest::newRow("ranking 商品销售量排行榜") << "N516" << false;
        QTest::newRow("receivables 应收款列表") << "N706" << false;
        QTest::newRow("payables 应付款列表") << "N707" << false;
        QTest::newRow("stock window 商品库存信息") << "N646" << false;
        QTest::newRow("stock window 库存报警信息") << "N647" << false;
        QTest::newRow("stock balance 库存结存单") << "N648" << false;
        QTest::newRow("partner list 往来单位信息") << "N311" << false;
        QTest::newRow("personnel list 人员信息") << "N301" << true;
        QTest::newRow("flat list 仓库信息") << "N302" << true;
        QTest::newRow("administration 公司信息设置") << "N801" << true;
    }

    void windowButtonsOfMaximisedChildren()
    {
        QFETCH(QString, handler);
        QFETCH(bool, buttons);
        QVERIFY(showWithTheMenuWindows());
        QVERIFY((m_main->windowFlags() & WindowButtons) == WindowButtons);
        QMenuBar *bar = m_main->MainMenu1;

        // The goods list has its buttons, in the menu bar while it is in front.
        QWidget *goods = openFromMenu(QStringLiteral("N314"));
        QVERIFY(goods);
        QVERIFY(ShowsCorner(bar, Qt::TopLeftCorner) && ShowsCorner(bar, Qt::TopRightCorner));
        QVERIFY(DrawsBesideMenus(bar));

        QPointer<QWidget> w = openFromMenu(handler);
        QVERIFY(w);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QCOMPARE(sub->windowFlags() & WindowButtons, buttons ? WindowButtons : Qt::WindowFlags());
        QCOMPARE(ShowsCorner(bar, Qt::TopLeftCorner), buttons);
        QCOMPARE(ShowsCorner(bar, Qt::TopRightCorner), buttons);
        QCOMPARE(DrawsBesideMenus(bar), buttons);

        // Back to the goods list: its buttons come back.
        QCOMPARE(openFromMenu(QStringLiteral("N314")), goods);
        QVERIFY(ShowsCorner(bar, Qt::TopLeftCorner) && ShowsCorner(bar, Qt::TopRightCorner));
        QVERIFY(DrawsBesideMenus(bar));

        // Ctrl+F4 closes only a window with a system menu.
        QCOMPARE(openFromMenu(handler), w.data());
        QWidget *focus = w->focusWidget() ? w->focusWidget() : w.data();
        QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.isNull(), buttons);
    }

    // Without window buttons, 退出&Q and Esc in the grid still close a
    // report window or a document list, its frame with it.
    void reportsAndListsCloseThroughTheirCommands_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("escape"); // Esc in the grid, else 退出&Q
        QTest::newRow("document list, 退出&Q") << "N406" << false;
        QTest::newRow("document list, Esc") << "N406" << true;
        QTest::newRow("detail report, 退出&Q") << "N407" << false;
        QTest::newRow("detail report, Esc") << "N407" << true;
        QTest::newRow("summary report, Esc") << "N408" << true;
        QTest::newRow("receivables, Esc") << "N706" << true;
        QTest::newRow("stock window, 退出&Q") << "N646" << false;
        QTest::newRow("stock window, Esc") << "N646" << true;
        QTest::newRow("stock balance, 退出&Q") << "N648" << false;
        QTest::newRow("stock balance, Esc") << "N648" << true;
    }

    void reportsAndListsCloseThroughTheirCommands()
    {
        QFETCH(QString, handler);
        QFETCH(bool, escape);
        QVERIFY(showWithTheMenuWindows());
        QPointer<QWidget> w = openFromMenu(handler);
        QVERIFY(w);
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        if (escape) {
            DBGridEh *grid = VisibleGrid(w);
            QVERIFY(grid);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Escape);
        } else {
            QAbstractButton *quit = VisibleButton(w, QStringLiteral("退出&Q"));
            QVERIFY(quit);
            quit->click();
        }
        QTRY_VERIFY(w.isNull() && sub.isNull());
        QVERIFY(!FindChildWindow(FindMainMenuEntry(handler)->formName));
        QCOMPARE(m_main->MDIClient->subWindowList().size(), 1); // the tile page
    }

    void reportGetsTheCompanyName()
    {
        CurrentCompany.CompanyName = QStringLiteral("青岛某某商贸有限公司");
        TfrReport report;
        TfrObject memo;
        memo.name = QStringLiteral("Memo100");
        report.reportTemplate().objects << memo;
        m_main->SetReportCompanyName(&report);
        QCOMPARE(report.FindObject(QStringLiteral("Memo100"))->Text(), CurrentCompany.CompanyName);
        m_main->SetReportCompanyName(nullptr); // never fails
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
