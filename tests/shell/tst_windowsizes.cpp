// Every window fits a 1366×768 desktop with its frame and a 40-pixel
// taskbar: each child window of the main menu fits the child area of the
// maximised main window, each menu dialog and each dialog opened from a
// window fits what the desktop leaves inside a window's frame. A window
// whose least size is larger would put its buttons or scroll bars off
// screen. The pickers with quick-search boxes keep room in them for a goods
// code on a 1024×768 desktop too, at the size they give themselves there.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "KindWindows.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/SourcePicker.h"
#include "reports/CriteriaDialog.h"
#include "platform/db/AppDir.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_spfind.h"
#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwupdate.h"
#include "partners_goods/sp_wldwfind.h"
#include "partners_goods/sp_wldwselect.h"
#include "pickers_stock/LatestTradePicker.h"
#include "pickers_stock/sp_gys_spglselect.h"
#include "pickers_stock/sp_kh_spglselect.h"
#include "pickers_stock/sp_kcbjselect.h"
#include "pickers_stock/sp_spkcselect.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/grid/sp_xslsz.h"
#include "platform/report/TfrDesignerForm.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_ryselect.h"
#include "reference/sp_zffs.h"
#include "shell/RegisterWindows.h"
#include "platform/dialogs/WindowRegistry.h"
#include "platform/dialogs/WrappingToolbar.h"
#include "admin/sp_bfsjk.h"
#include "admin/sp_hfsjk.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_userenter.h"
#include "shell/sp_zcts.h"
#include "shell/sp_zjm.h"

namespace {
// A 1366×768 desktop less a 40-pixel taskbar: a window's frame (a title bar
// of 28 pixels, borders of 8) leaves at most 1350×700 inside it; the
// maximised main window, without borders, 1366×700.
const QSize Inside(1350, 700);
const QSize MainInside(1366, 700);

// The criteria dialog of the receipt's detail report, as its window makes it.
class ReceiptDetailCriteria : public CriteriaDialog {
public:
    explicit ReceiptDetailCriteria(ReportWindow *window)
        : CriteriaDialog(QStringLiteral("sp_cgzhmxfind_frm"), window)
    {
    }
};

QString Describe(const QWidget *w)
{
    return QStringLiteral("%1: least %2×%3, hint %4×%5")
        .arg(w->objectName())
        .arg(w->minimumWidth())
        .arg(w->minimumHeight())
        .arg(w->minimumSizeHint().width())
        .arg(w->minimumSizeHint().height());
}

// The least size a window can be shown with: its minimum size where one is
// set, otherwise what its layout needs.
QSize LeastSize(const QWidget *w)
{
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}

bool Fits(const QSize &least, const QSize &room)
{
    return least.width() <= room.width() && least.height() <= room.height();
}

// A desktop of that screen size with a 40-pixel taskbar along its bottom, as
// scripts/screenshot.sh declares it, and a window frame of a title bar and
// borders.
const int Taskbar = 40;
const QMargins Frame(8, 20, 8, 8);
QSize WorkArea(const QSize &screen)
{
    return screen - QSize(0, Taskbar);
}

// A goods code as the automatic numbering makes it: a quick-search box
// holds it whole with a character to spare.
const QString GoodsCode = QStringLiteral("SP100018");

// A whole goods code with two wide characters to spare.
const QString RoomyGoodsCode = QStringLiteral("SP100018WW");

// Whether the box shows the whole of `text` typed into it: with the cursor
// moved from its start to its end the line does not scroll (a rounding pixel
// allowed). The box keeps its own text.
bool ShowsWhole(QLineEdit *box, const QString &text)
{
    const QString kept = box->text();
    const auto cursorAt = [box](int position) {
        box->setCursorPosition(position);
        box->repaint(); // the line scrolls to the cursor when it is painted
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    box->setText(text);
    const int start = cursorAt(0);
    const int end = cursorAt(int(text.size()));
    box->setText(kept);
    return end - start >= box->fontMetrics().horizontalAdvance(text) - 1;
}

// A picker with quick-search boxes by its form name, set up as its opener
// sets it up (the goods picker as 商品信息&A of the receipt's entry dialog,
// with "连续选择").
QWidget *NewQuickSearchPicker(const QString &form, DataSet *lines)
{
    if (form == QLatin1String("sp_spselect_frm")) {
        auto *picker = new Tsp_spselect_frm;
        picker->openFor(LineSink{lines, FindDocumentKind(QStringLiteral("cgzh"))}, true);
        return picker;
    }
    if (form == QLatin1String("sp_gys_spglselect_frm"))
        return new Tsp_gys_spglselect_frm(QStringLiteral("GYS001"));
    if (form == QLatin1String("sp_kh_spglselect_frm"))
        return new Tsp_kh_spglselect_frm(QStringLiteral("KH001"));
    if (form == QLatin1String("sp_wldwselect_frm"))
        return new Tsp_wldwselect_frm;
    return nullptr;
}

// Any picker with a toolbar by its form name, set up as its opener sets it up.
// Shows a picker at the size it gives itself on a screen of that size (its
// work area less the taskbar, the frame round it) and returns that size.
QSize ShowAtItsSize(QWidget *picker, const QSize &screen)
{
    const QSize size = PickerSize(screen, WorkArea(screen), Frame);
    picker->show();
    picker->resize(size);
    QCoreApplication::processEvents();
    return size;
}

QWidget *NewPicker(const QString &form, DataSet *lines)
{
    if (QWidget *picker = NewQuickSearchPicker(form, lines))
        return picker;
    if (form == QLatin1String("sp_spkcselect_frm"))
        return new Tsp_spkcselect_frm;
    if (form == QLatin1String("sp_kcbjselect_frm"))
        return new Tsp_kcbjselect_frm;
    if (form == QLatin1String("sp_gysspzjjhjlselect_frm"))
        return new Tsp_gysspzjjhjlselect_frm(QStringLiteral("GYS001"));
    if (form == QLatin1String("sp_ryselect_frm"))
        return new Tsp_ryselect_frm;
    if (form == QLatin1String("sp_cgzhglselect_frm")) // the receipts 采购退货 takes over
        return KindWindows::Picker(QStringLiteral("cgth"), QStringLiteral("cgzh")).release();
    return nullptr;
}

// The widgets a user works with in a window's toolbars and elsewhere in it:
// its buttons (but the ▼ choosers beside its boxes), boxes and check boxes,
// as they show.
QList<QWidget *> WorkedWidgets(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool worked = (qobject_cast<QPushButton *>(w) && static_cast<QPushButton *>(w)->text() != QStringLiteral("▼"))
                            || qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w);
        if (worked && w->isVisible())
            out << w;
    }
    return out;
}

// Whether the whole widget is in sight in `room` (a rectangle of `view`):
// inside each of the widgets that hold it and inside the room.
bool InSight(const QWidget *w, const QWidget *view, const QRect &room)
{
    QRect rect = w->rect();
    const QWidget *at = w;
    for (; at && at != view; at = at->parentWidget()) {
        rect.translate(at->pos());
        if (at->parentWidget() && !at->parentWidget()->rect().contains(rect))
            return false;
    }
    return at == view && room.contains(rect);
}
} // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    QMainWindow *m_main = nullptr;
    QMdiArea *m_area = nullptr;
    QMenuBar *m_bar = nullptr;

    // Shows a dialog, checks it fits the screen and closes it.
    void checkDialog(QWidget *dialog)
    {
        QVERIFY(dialog);
        dialog->show();
        QCoreApplication::processEvents();
        QVERIFY2(Fits(LeastSize(dialog), Inside), qPrintable(Describe(dialog)));
        // A maximised window takes whatever screen there is; any other is
        // shown at its own size.
        if (!dialog->isMaximized())
            QVERIFY2(Fits(dialog->geometry().size(), Inside),
                 qPrintable(Describe(dialog) + QStringLiteral(", shown %1×%2").arg(dialog->geometry().width())
                                                   .arg(dialog->geometry().height())));
        dialog->close();
        delete dialog;
    }

    // The main window set to fill the work area of a screen of that size,
    // until the guard it returns closes the child windows and puts the main
    // window back.
    auto onScreen(const QSize &screen)
    {
        const QRect before = m_main->geometry();
        m_main->setGeometry(QRect(QPoint(0, 0), WorkArea(screen)));
        QCoreApplication::processEvents();
        return qScopeGuard([this, before] {
            CloseAllChildWindows();
            m_main->setGeometry(before);
            QCoreApplication::processEvents();
        });
    }

    // The child window `form` opened by the main-menu entry `handler` and
    // maximised in the main window; nullptr when it did not open so.
    QWidget *openMaximised(const QString &handler, const QString &form)
    {
        DispatchMenuEntry(handler);
        QWidget *w = FindChildWindow(form);
        auto *frame = w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
        if (!frame || !QTest::qWaitFor([frame] { return frame->isMaximized(); }))
            return nullptr;
        QCoreApplication::processEvents();
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
        m_main = new QMainWindow;
        m_area = new QMdiArea(m_main);
        m_area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(m_area);
        m_bar = BuildMainMenu(m_main);
        GateMainMenu(m_bar);
        m_main->setStatusBar(new QStatusBar);
        m_main->statusBar()->showMessage(QStringLiteral("当前日期:"));
        m_main->setGeometry(QRect(QPoint(0, 0), MainInside));
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        QCOMPARE(m_main->size(), MainInside);
    }

    void cleanupTestCase()
    {
        CloseAllChildWindows();
        delete m_main;
        m_app.reset();
    }

    void menuWindowsFit_data()
    {
        QTest::addColumn<QString>("handler");
        int rows = 0;
        for (const MainMenuEntry &e : MainMenuEntries()) {
            if (e.kind == MainMenuEntry::Special || !MenuEntryAvailable(e.handlerName))
                continue;
            QTest::newRow(qPrintable(e.handlerName + QLatin1Char(' ') + e.caption)) << e.handlerName;
            ++rows;
        }
        QVERIFY(rows > 30);
    }

    void menuWindowsFit()
    {
        QFETCH(QString, handler);
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        QVERIFY(entry);
        MessageRecorder rec;
        if (entry->kind == MainMenuEntry::Modal) {
            QString problem = QStringLiteral("no dialog");
            QTimer::singleShot(50, [&problem] {
                QWidget *w = QApplication::activeModalWidget();
                if (!w)
                    return;
                problem = Fits(LeastSize(w), Inside) && Fits(w->geometry().size(), Inside)
                              ? QString()
                              : Describe(w);
                w->close();
            });
            DispatchMenuEntry(handler);
            if (problem == QLatin1String("no dialog"))
                QSKIP("asks for a file first, which needs a screen; its dialog is checked in dialogsFit");
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        DispatchMenuEntry(handler);
        QWidget *w = FindChildWindow(entry->formName);
        QVERIFY2(w, qPrintable(entry->formName));
        QCoreApplication::processEvents();
        QWidget *frame = w->parentWidget() && qobject_cast<QMdiSubWindow *>(w->parentWidget()) ? w->parentWidget() : w;
        const QSize room = m_area->viewport()->size();
        QVERIFY2(Fits(LeastSize(frame), room),
                 qPrintable(Describe(w) + QStringLiteral(" in %1×%2").arg(room.width()).arg(room.height())));
        CloseAllChildWindows();
        QTRY_VERIFY(!FindChildWindow(entry->formName));
    }

    void quickSearchBoxesHoldACode_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("oneLine"); // the boxes beside the buttons, as they always stood there
        const QStringList goods{"Edit1", "Edit2", "Edit3"};
        const QStringList partnerGoods{"Edit1", "Edit2", "Edit3", "Edit4"};
        for (const QSize screen : {QSize(1024, 768), QSize(1366, 768)}) {
            const QString at = QStringLiteral(" at %1×%2").arg(screen.width()).arg(screen.height());
            const bool wide = screen.width() >= 1366; // a narrower screen may put them on a line of their own
            QTest::newRow(qPrintable("商品信息" + at)) << "sp_spselect_frm" << goods << screen << wide;
            QTest::newRow(qPrintable("供应商--商品关联" + at))
                << "sp_gys_spglselect_frm" << partnerGoods << screen << wide;
            QTest::newRow(qPrintable("客户--商品关联" + at))
                << "sp_kh_spglselect_frm" << partnerGoods << screen << wide;
            QTest::newRow(qPrintable("往来单位信息" + at))
                << "sp_wldwselect_frm" << QStringList{"Edit1", "Edit2"} << screen << wide;
        }
    }

    // A picker sized to the screen keeps room in each of its quick-search
    // boxes for a whole goods code, and stays inside the screen's work area:
    // it takes the size it is given there, and its least size fits.
    void quickSearchBoxesHoldACode()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, boxes);
        QFETCH(QSize, screen);
        QFETCH(bool, oneLine);
        DataSet lines;
        std::unique_ptr<QWidget> picker(NewQuickSearchPicker(form, &lines));
        QVERIFY(picker);
        QCOMPARE(picker->objectName(), form);
        const QSize size = ShowAtItsSize(picker.get(), screen);
        auto *all = picker->findChild<QPushButton *>(QStringLiteral("SpeedButton1")); // 全部&A
        QVERIFY(all);
        const QRect buttons(all->mapTo(picker.get(), QPoint(0, 0)), all->size());
        for (const QString &name : boxes) {
            auto *box = picker->findChild<QLineEdit *>(name);
            QVERIFY2(box, qPrintable(name));
            const QFontMetrics metrics = box->fontMetrics();
            const int room = metrics.horizontalAdvance(GoodsCode) + metrics.averageCharWidth();
            QVERIFY2(box->isVisible() && box->width() >= room,
                     qPrintable(QStringLiteral("%1: %2 pixels, %3 wanted").arg(name).arg(box->width()).arg(room)));
            const QRect shown(box->mapTo(picker.get(), QPoint(0, 0)), box->size());
            QVERIFY2(picker->rect().contains(shown), qPrintable(name));
            if (oneLine)
                QVERIFY2(shown.center().y() >= buttons.top() && shown.center().y() <= buttons.bottom(),
                         qPrintable(name));
        }
        QVERIFY2(Fits(LeastSize(picker.get()).grownBy(Frame), WorkArea(screen)), qPrintable(Describe(picker.get())));
        QCOMPARE(picker->size(), size);
    }

    void goodsListFitsItsScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("oneLine"); // the quick search must stand beside the buttons
        for (const QSize screen :
             {QSize(1024, 768), QSize(1152, 864), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)})
            QTest::newRow(qPrintable(QStringLiteral("%1×%2").arg(screen.width()).arg(screen.height())))
                << screen << (screen.width() >= 1366);
    }

    // The goods list window 商品信息, maximised in the main window of a
    // screen, is no wider than its place there: each button and quick-search
    // box of its toolbar can be seen and clicked, each box shows a whole goods
    // code with two wide characters to spare, and the status choice, the tree,
    // the goods grid and the tabs keep at least their least size. From 1366
    // pixels on the quick search stands right of the buttons, on their line;
    // on a narrower screen it stands where the toolbar puts it (on the line
    // while the buttons and whole boxes fit there, else under the buttons).
    void goodsListFitsItsScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, oneLine);
        const auto restore = onScreen(screen);
        QWidget *w = openMaximised(QStringLiteral("N314"), QStringLiteral("sp_sp_frm"));
        QVERIFY(w);
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QWidget *viewport = m_area->viewport();
        const QRect room = viewport->rect();
        QVERIFY2(Fits(LeastSize(frame), room.size()) && frame->width() <= room.width(),
                 qPrintable(Describe(w) + QStringLiteral(", shown %1 wide in %2").arg(frame->width()).arg(room.width())));
        const auto shown = [viewport](const QWidget *c) { return QRect(c->mapTo(viewport, QPoint(0, 0)), c->size()); };
        const auto inView = [&](const QWidget *c) { return c && c->isVisible() && room.contains(shown(c)); };

        auto *all = w->findChild<QPushButton *>(QStringLiteral("SpeedButton1")); // 全部&A
        QVERIFY(inView(all));
        const QRect buttons = shown(all);
        for (const char *name : {"SpeedButton25", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                                 "SpeedButton6", "SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton20"})
            QVERIFY2(inView(w->findChild<QPushButton *>(QString::fromLatin1(name))), name);
        WrappingToolbar *toolbar = nullptr;
        for (QLayout *l : w->findChildren<QLayout *>())
            if (auto *t = dynamic_cast<WrappingToolbar *>(l))
                toolbar = t;
        QVERIFY(toolbar);
        const bool onLine = !toolbar->wrapsAt(toolbar->geometry().width());
        if (oneLine)
            QVERIFY(onLine);
        for (const char *name : {"Edit1", "Edit2", "Edit3"}) {
            auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(name));
            QVERIFY2(inView(box), name);
            QVERIFY2(ShowsWhole(box, RoomyGoodsCode),
                     qPrintable(QStringLiteral("%1: %2 pixels").arg(QString::fromLatin1(name)).arg(box->width())));
            const int middle = shown(box).center().y();
            QCOMPARE(middle >= buttons.top() && middle <= buttons.bottom(), onLine);
        }
        for (const char *name : {"RadioGroup1", "TreeView1", "DBGridEh1", "PageControl1", "Ribsetpage"}) {
            auto *part = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(inView(part), name);
            const QSize least = part->minimumSizeHint();
            QVERIFY2(part->width() >= least.width() && part->height() >= least.height(),
                     qPrintable(QStringLiteral("%1: %2×%3, least %4×%5")
                                    .arg(QString::fromLatin1(name))
                                    .arg(part->width())
                                    .arg(part->height())
                                    .arg(least.width())
                                    .arg(least.height())));
        }
    }

    void toolbarsInSightAt1024_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("child"); // a child window of the main menu, maximised there
        QTest::newRow("往来单位信息 list") << "sp_wldw_frm" << true;
        for (const char *picker : {"sp_spselect_frm", "sp_spkcselect_frm", "sp_kcbjselect_frm", "sp_gys_spglselect_frm",
                                   "sp_kh_spglselect_frm", "sp_gysspzjjhjlselect_frm", "sp_wldwselect_frm",
                                   "sp_ryselect_frm", "sp_cgzhglselect_frm"})
            QTest::newRow(picker) << QString::fromLatin1(picker) << false;
    }

    // On a 1024×768 screen every button, box and check box of the partner
    // list (maximised in the main window) and of each picker (at the size it
    // takes on that screen) is whole in sight, as the goods list's are.
    void toolbarsInSightAt1024()
    {
        QFETCH(QString, form);
        QFETCH(bool, child);
        const QSize screen(1024, 768);
        MessageRecorder rec;
        if (child) {
            const auto restore = onScreen(screen);
            QWidget *w = openMaximised(QStringLiteral("N311"), form);
            QVERIFY(w);
            const QList<QWidget *> widgets = WorkedWidgets(w);
            QVERIFY(widgets.size() >= 10);
            for (const QWidget *c : widgets)
                QVERIFY2(InSight(c, m_area->viewport(), m_area->viewport()->rect()),
                         qPrintable(c->objectName() + QLatin1Char(' ') + c->metaObject()->className()));
            return;
        }
        DataSet lines;
        std::unique_ptr<QWidget> picker(NewPicker(form, &lines));
        QVERIFY(picker);
        QCOMPARE(picker->objectName(), form);
        const QSize size = ShowAtItsSize(picker.get(), screen);
        QCOMPARE(picker->size(), size);
        const QList<QWidget *> widgets = WorkedWidgets(picker.get());
        QVERIFY(widgets.size() >= 4);
        for (const QWidget *c : widgets)
            QVERIFY2(InSight(c, picker.get(), picker->rect()),
                     qPrintable(c->objectName() + QLatin1Char(' ') + c->metaObject()->className()));
    }

    // The tile page's side tabs, down to 辅助设置, are all in view.
    void tilePageShowsEveryTab()
    {
        Tsp_zjm_frm *page = ShowTilePage();
        QVERIFY(page);
        QTRY_VERIFY(page->isMaximized() || page->parentWidget()->isMaximized());
        QCoreApplication::processEvents();
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("cxPageControl1"));
        QVERIFY(tabs);
        QTabBar *bar = tabs->tabBar();
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("辅助设置"));
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(tabs->tabText(i)));
        const QSize room = m_area->viewport()->size();
        QVERIFY2(Fits(LeastSize(page->parentWidget()), room),
                 qPrintable(Describe(page) + QStringLiteral(" in %1×%2").arg(room.width()).arg(room.height())));
    }

    void startWindowsFit()
    {
        checkDialog(new Tsp_zcts_frm);
        checkDialog(new Tsp_userenter_frm);
    }

    // The dialogs the windows open, each over its window.
    void dialogsFit()
    {
        MessageRecorder rec;
        // Backup and restore ask for the file first (no file dialog offscreen).
        checkDialog(new Tsp_bfsjk_frm);
        checkDialog(new Tsp_hfsjk_frm);
        DataSet rows;
        checkDialog(new Tsp_spadd_frm(&rows));
        checkDialog(new Tsp_spfind_frm(&rows));
        checkDialog(new Tsp_wldwadd_frm(&rows));
        DataSet contacts;
        checkDialog(new Tsp_wldwupdate_frm(&rows, &contacts));
        checkDialog(new Tsp_wldwfind_frm(&rows));
        checkDialog(new Tsp_ryadd_frm(&rows));
        checkDialog(new Tsp_ryfind_frm(&rows));
        checkDialog(new Tsp_spselect_frm);
        checkDialog(new Tsp_spkcselect_frm);
        checkDialog(new Tsp_kcbjselect_frm);
        checkDialog(new Tsp_gys_spglselect_frm);
        checkDialog(new Tsp_gysspzjjhjlselect_frm);
        // The purchase receipt's windows, as the program registers them.
        const KindDefinition &receipt = *FindKindDefinition(QStringLiteral("cgzh"));
        checkDialog(KindWindows::Picker(QStringLiteral("cgth"), QStringLiteral("cgzh")).release());

        auto *flat = new Tsp_zffs_frm;
        checkDialog(new Tsp_zffsadd_frm(flat));
        checkDialog(new Tsp_zffsfind_frm(flat));
        delete flat;

        auto *list = qobject_cast<DocumentListWindow *>(receipt.windows.list());
        QVERIFY(list);
        for (auto role : {DocumentDialogRole::Add, DocumentDialogRole::Edit, DocumentDialogRole::Search,
                          DocumentDialogRole::Settings})
            checkDialog(DocumentDialogs::create(receipt.code, role, list));
        checkDialog(new Tsp_xslsz_frm(list->DBGridEh1));
        delete list;

        auto *report = qobject_cast<ReportWindow *>(receipt.windows.detailReport());
        QVERIFY(report);
        checkDialog(new ReceiptDetailCriteria(report));
        delete report;

        TfrReport rep;
        QVERIFY(rep.LoadFromFile(SourcePath(QStringLiteral("resources/report/sp_cgzhgl.frf"))));
        rep.PrepareReport();
        checkDialog(new TfrPreviewForm(&rep));
        auto *designer = new TfrDesignerForm;
        designer->openReport(&rep);
        checkDialog(designer);
    }
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
