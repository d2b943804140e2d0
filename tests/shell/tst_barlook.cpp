// The command bars as a user meets them, read from the drawn pixels. Each
// window is opened as the user opens it: the child windows from the main
// menu, the entry and edit dialogs by 添加&N and 修改&E of their list, the
// goods picker by 商品信息&A of the receipt's entry dialog, the open amounts
// by 采购进货&E of the payment's, the other pickers as their openers make
// them.
//
// Every button of their bars draws its command's picture above its blue
// caption, without a frame, with the hand cursor; the report windows, the
// stock windows and the document lists draw theirs 50×45 (网格列&T and 设置&H
// 60 wide) on a bar 45 high, edge to edge from the bar's left edge. One
// command has one picture wherever it stands, and no two commands share one.
// The captions keep their accelerators, and Alt with the letter still clicks
// the button.
#include <QApplication>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "../documents/EntryFixtures.h"
#include "BarLook.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "partners_goods/sp_wldwselect.h"
#include "pickers_stock/LatestTradePicker.h"
#include "pickers_stock/sp_gys_spglselect.h"
#include "pickers_stock/sp_kcbjselect.h"
#include "pickers_stock/sp_spkcselect.h"
#include "platform/dialogs/WindowRegistry.h"
#include "reference/sp_ryselect.h"
#include "reference/sp_treeselect.h"
#include "shell/RegisterWindows.h"
#include "shell/sp_mainmenu.h"

namespace {

// ------------------------------------------------------------------ windows

// What is checked in a window while it shows.
using Look = std::function<void(QWidget *)>;
// Opens a window as the user opens it, runs the look in it (inside a modal
// dialog's own loop) and closes it again.
using Opener = std::function<void(const Look &)>;

// A main-menu window: a child window, maximised in the main window, or a
// modal dialog.
Opener Menu(const QString &handler)
{
    return [=](const Look &look) {
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        QVERIFY2(entry, qPrintable(handler));
        if (entry->kind == MainMenuEntry::Modal) {
            entry::OnModal shown(entry->formName, [&look](QWidget *w) {
                look(w);
                w->close();
            });
            DispatchMenuEntry(handler);
            QVERIFY2(shown.done, qPrintable(entry->formName));
            return;
        }
        const auto close = qScopeGuard([] { CloseAllChildWindows(); });
        DispatchMenuEntry(handler);
        QWidget *w = FindChildWindow(entry->formName);
        QVERIFY2(w, qPrintable(entry->formName));
        QCoreApplication::processEvents();
        look(w);
    };
}

// A page of the window that `opener` opens, brought to the front; the look
// sees the page.
Opener OnPage(const Opener &opener, const QString &tabs, int page)
{
    return [=](const Look &look) {
        bool shown = false;
        opener([&](QWidget *w) {
            auto *pages = w->findChild<QTabWidget *>(tabs);
            QVERIFY2(pages, qPrintable(tabs));
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            shown = true;
            look(pages->currentWidget());
        });
        QVERIFY2(shown, qPrintable(tabs));
    };
}

// A dialog that a button of a menu window opens (添加&N, 修改&E of a
// document list), looked at while it shows. `before` runs in the window
// first (全部&A that lists the document to edit).
Opener FromWindow(const QString &handler, const QString &button, const QString &dialog,
                  const QString &before = QString())
{
    return [=](const Look &look) {
        const MainMenuEntry *entry = FindMainMenuEntry(handler);
        QVERIFY2(entry, qPrintable(handler));
        const auto close = qScopeGuard([] { CloseAllChildWindows(); });
        DispatchMenuEntry(handler);
        QWidget *w = FindChildWindow(entry->formName);
        QVERIFY2(w, qPrintable(entry->formName));
        if (!before.isEmpty()) {
            auto *first = w->findChild<QPushButton *>(before);
            QVERIFY2(first, qPrintable(before));
            first->click();
        }
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY2(b, qPrintable(button));
        entry::OnModal shown(dialog, [&look](QWidget *d) {
            look(d);
            d->close();
        });
        b->click();
        QVERIFY2(shown.done, qPrintable(dialog));
    };
}

// A picker that a button of a dialog opens, the dialog opened by `opener`;
// `typed` goes into the dialog's box `box` first (the partner whose
// documents the picker lists).
Opener FromDialog(const Opener &opener, const QString &button, const QString &picker,
                  const QString &box = QString(), const QString &typed = QString())
{
    return [=](const Look &look) {
        bool shown = false;
        opener([&](QWidget *d) {
            if (!box.isEmpty()) {
                auto *edit = d->findChild<QLineEdit *>(box);
                QVERIFY2(edit, qPrintable(box));
                edit->setText(typed);
            }
            auto *b = d->findChild<QPushButton *>(button);
            QVERIFY2(b, qPrintable(button));
            entry::OnModal picking(picker, [&look](QWidget *p) {
                look(p);
                p->close();
            });
            b->click();
            shown = picking.done;
        });
        QVERIFY2(shown, qPrintable(picker));
    };
}

// A window made as its opener makes it, shown on its own.
Opener Made(const std::function<QWidget *()> &make)
{
    return [=](const Look &look) {
        std::unique_ptr<QWidget> w(make());
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        look(w.get());
        w->close();
    };
}

const QString ReceiptList = QStringLiteral("N406"); // 采购进货管理
const QString ReceiptNumber = QStringLiteral("CGZH-BAR-01");

Opener ReceiptEntry()
{
    return FromWindow(ReceiptList, QStringLiteral("SpeedButton2"), QStringLiteral("sp_cgzhgladd_frm"));
}

// How a window's bar sizes its buttons.
enum class Sizes {
    Drawn,   // 50×45 (60 for 网格列&T and 设置&H) on a bar 45 high
    Caption, // as their captions and pictures need
};

struct Window {
    QString name;
    Opener open;
    Sizes sizes;
    // "objectName caption" of each button of its bars, as they always were.
    QStringList captions;
};

// "SpeedButton1 全部&A, SpeedButton2 添加&N" → its items.
QStringList Captions(const char *list)
{
    return QString::fromUtf8(list).split(QStringLiteral(", "));
}

QStringList ListBar(const char *approve)
{
    return Captions("SpeedButton1 全部&A, SpeedButton2 添加&N, SpeedButton3 修改&E, SpeedButton4 删除&D, "
                    "SpeedButton5 查询&F")
           << QStringLiteral("SpeedButton6 ") + QString::fromUtf8(approve)
           << Captions("SpeedButton7 反审&X, SpeedButton8 作废&R, SpeedButton9 打印&P, SpeedButton10 导出&C, "
                       "SpeedButton11 网格列&T, SpeedButton12 设置&H, SpeedButton13 退出&Q");
}

const QStringList ReportBar = Captions(
    "SpeedButton1 查询&F, SpeedButton2 打印&P, SpeedButton3 导出&C, SpeedButton4 网格列&T, SpeedButton5 退出&Q");

QStringList StockPage(int first)
{
    QStringList out;
    const char *captions[] = {"全部&A", "查询&F", "打印&P", "导出&C", "网格列&T", "退出&Q"};
    for (int i = 0; i < 6; ++i)
        out << QStringLiteral("SpeedButton%1 ").arg(first + i) + QString::fromUtf8(captions[i]);
    return out;
}

const QStringList FlatBar = Captions("SpeedButton1 全部&A, SpeedButton2 添加&N, SpeedButton3 修改&E, "
                                     "SpeedButton4 删除&D, SpeedButton5 查询&F, SpeedButton7 退出&Q");
const QStringList TreeBar = Captions("SpeedButton1 添加同极&J, SpeedButton2 添加子极&K, SpeedButton3 修改&E, "
                                     "SpeedButton4 删除&D, SpeedButton5 退出&Q");
const QStringList MasterBar =
    Captions("SpeedButton1 全部&A, SpeedButton25 导入&R, SpeedButton2 添加&N, SpeedButton3 修改&E, "
             "SpeedButton4 删除&D, SpeedButton5 查询&F, SpeedButton6 打印&P, SpeedButton8 导出&C, "
             "SpeedButton9 网格列&T, SpeedButton7 退出&Q");
// With the quick search.
const QStringList BrowserBar = MasterBar + QStringList{QStringLiteral("SpeedButton20 查询&Y")};
const QStringList BrowsePickerBar = Captions("SpeedButton1 全部&A, SpeedButton2 添加&N, SpeedButton3 修改&E, "
                                             "SpeedButton4 删除&D, SpeedButton10 选中&S, SpeedButton5 查询&F, "
                                             "SpeedButton7 退出&Q");
const QStringList SourcePickerBar =
    Captions("SpeedButton3 最近&U, SpeedButton1 全部&A, SpeedButton55 选中&S, SpeedButton2 选中全部&C, "
             "SpeedButton6 审核&W, SpeedButton5 查询&F, SpeedButton13 退出&Q");
const QStringList EntryLineBar = Captions("SpeedButton7 增行&Y, SpeedButton10 删行&D, SpeedButton34 导入&R");

QStringList PriceBar(int first)
{
    QStringList out;
    const char *captions[] = {"添加&N", "修改&E", "删除&D", "保存&S", "取消&C"};
    for (int i = 0; i < 5; ++i)
        out << QStringLiteral("SpeedButton%1 ").arg(first + i) + QString::fromUtf8(captions[i]);
    return out;
}

// The windows, as rows.
const QVector<Window> &Windows()
{
    static const QVector<Window> windows = [] {
        QVector<Window> w;
        const auto drawn = [&w](const char *name, const Opener &open, const QStringList &captions) {
            w.push_back({QString::fromUtf8(name), open, Sizes::Drawn, captions});
        };
        const auto free = [&w](const char *name, const Opener &open, const QStringList &captions) {
            w.push_back({QString::fromUtf8(name), open, Sizes::Caption, captions});
        };
        // The document lists of every area.
        drawn("采购进货管理", Menu(ReceiptList), ListBar("审核&W"));
        drawn("销售出货管理", Menu(QStringLiteral("N505")), ListBar("审核&W"));
        drawn("付款单管理", Menu(QStringLiteral("N703")), ListBar("审核&S"));
        drawn("商品盘点管理", Menu(QStringLiteral("N643")), ListBar("审核&S"));
        drawn("商品调拨管理", Menu(QStringLiteral("N624")), ListBar("审核&S"));
        // The report windows: detail and summary, an analysis, a ranking,
        // the yearly chart (no 网格列&T) and table, the receivables and
        // payables.
        drawn("采购进货明细表", Menu(QStringLiteral("N407")), ReportBar);
        drawn("采购进货汇总表", Menu(QStringLiteral("N408")), ReportBar);
        drawn("采购价格分析表", Menu(QStringLiteral("N415")), ReportBar);
        drawn("商品销售量排行榜", Menu(QStringLiteral("N516")), ReportBar);
        drawn("年份采购额表", Menu(QStringLiteral("N417")),
              Captions("SpeedButton1 查询&F, SpeedButton2 打印&P, SpeedButton3 导出&C, SpeedButton4 退出&Q"));
        drawn("商品年份采购额表", Menu(QStringLiteral("N418")), ReportBar);
        drawn("应收款列表", Menu(QStringLiteral("N706")), ReportBar);
        drawn("应付款列表", Menu(QStringLiteral("N707")), ReportBar);
        drawn("出货收款分析表", Menu(QStringLiteral("N712")), ReportBar);
        // The stock windows, both pages, the stock balance and the log.
        drawn("商品库存信息", Menu(QStringLiteral("N646")), StockPage(1));
        drawn("商品库存信息 second page", OnPage(Menu(QStringLiteral("N646")), QStringLiteral("PageControl1"), 1),
              StockPage(11));
        drawn("库存报警信息", Menu(QStringLiteral("N647")), StockPage(1));
        drawn("库存报警信息 second page", OnPage(Menu(QStringLiteral("N647")), QStringLiteral("PageControl1"), 1),
              StockPage(11));
        drawn("库存结存单", Menu(QStringLiteral("N648")), ReportBar);
        drawn("操作日志", Menu(QStringLiteral("N807")),
              Captions("SpeedButton3 全部&A, SpeedButton5 查询&F, SpeedButton2 导出&C, SpeedButton1 网格列&T, "
                       "SpeedButton7 退出&Q"));
        // The admin windows.
        free("权限设置", Menu(QStringLiteral("N803")),
             Captions("SpeedButton1 添加&N, SpeedButton2 修改&E, SpeedButton3 删除&D, SpeedButton4 保存&S, "
                      "SpeedButton5 取消&C, SpeedButton6 全选&T, SpeedButton7 全空&W, SpeedButton8 修改密码&T, "
                      "SpeedButton9 展开&R, SpeedButton10 收缩&M, SpeedButton11 退出&Q, SpeedButton12 分配"));
        free("权限设置 roles", OnPage(Menu(QStringLiteral("N803")), QStringLiteral("PageControl1"), 1),
             Captions("SpeedButton31 添加&N, SpeedButton32 修改&E, SpeedButton33 删除&D, SpeedButton34 保存&S, "
                      "SpeedButton35 取消&C, SpeedButton36 全选&T, SpeedButton37 全空&W, SpeedButton38 展开&R, "
                      "SpeedButton39 收缩&M, SpeedButton40 退出&Q"));
        free("数据清空设置", Menu(QStringLiteral("N800")),
             Captions("SpeedButton7 全选&T, SpeedButton8 全空&W, SpeedButton9 展开&R, SpeedButton10 收缩&M, "
                      "SpeedButton4 清空&A, SpeedButton11 退出&Q"));
        // The master lists: persons, two flat lists, a tree editor, the
        // partners, the goods and the price lists of its goods dialog (whose
        // 确定&Y and 退出&Q are a dialog's confirm row, not a bar).
        free("人员信息", Menu(QStringLiteral("N301")), MasterBar);
        free("仓库信息", Menu(QStringLiteral("N302")), FlatBar);
        free("支付方式", Menu(QStringLiteral("N305")), FlatBar);
        free("商品分类信息", Menu(QStringLiteral("N312")), TreeBar);
        free("往来单位信息", Menu(QStringLiteral("N311")), BrowserBar);
        free("商品信息", Menu(QStringLiteral("N314")), BrowserBar);
        const Opener goodsDialog =
            FromWindow(QStringLiteral("N314"), QStringLiteral("SpeedButton2"), QStringLiteral("sp_spadd_frm"));
        free("添加商品 客户--商品关联", OnPage(goodsDialog, QStringLiteral("PageControl1"), 0), PriceBar(20));
        free("添加商品 供应商--商品关联", OnPage(goodsDialog, QStringLiteral("PageControl1"), 1), PriceBar(30));
        // The pickers.
        free("商品信息 picker",
             FromDialog(ReceiptEntry(), QStringLiteral("SpeedButton8"), QStringLiteral("sp_spselect_frm")),
             Captions("SpeedButton20 查询&Y, SpeedButton1 全部&A, SpeedButton2 添加&N, SpeedButton3 修改&E, "
                      "SpeedButton4 删除&D, SpeedButton55 选中&S, SpeedButton5 查询&F, SpeedButton7 退出&Q"));
        free("商品库存 picker", Made([] { return new Tsp_spkcselect_frm; }),
             Captions("SpeedButton1 全部&A, SpeedButton6 选中&S, SpeedButton5 查询&F, SpeedButton7 退出&Q"));
        free("库存报警 picker", Made([] { return new Tsp_kcbjselect_frm; }),
             Captions("SpeedButton1 全部&A, SpeedButton3 选中&S, SpeedButton2 查询&F, SpeedButton6 退出&Q"));
        free("往来单位 picker", Made([] { return new Tsp_wldwselect_frm; }),
             BrowsePickerBar + QStringList{QStringLiteral("SpeedButton20 查询&Y")});
        free("供应商--商品关联 picker", Made([] { return new Tsp_gys_spglselect_frm(QStringLiteral("GYS001")); }),
             Captions("SpeedButton20 查询&Y, SpeedButton1 全部&A, SpeedButton55 选中&S, SpeedButton4 商品信息&B, "
                      "SpeedButton2 查询&F, SpeedButton6 退出&Q"));
        free("最近进货 picker", Made([] { return new Tsp_gysspzjjhjlselect_frm; }),
             Captions("SpeedButton1 全部&A, SpeedButton3 选中&S, SpeedButton2 查询&F, SpeedButton7 退出&Q"));
        free("人员 picker", Made([] { return new Tsp_ryselect_frm; }), BrowsePickerBar);
        free("商品分类 picker", Made([] { return new Tsp_flselect_frm; }),
             TreeBar + QStringList{QStringLiteral("SpeedButton6 选中&S")});
        free("采购进货 source picker",
             Made([] { return KindWindows::Picker(QStringLiteral("cgth"), QStringLiteral("cgzh")).release(); }),
             SourcePickerBar);
        const Opener paymentEntry =
            FromWindow(QStringLiteral("N703"), QStringLiteral("SpeedButton2"), QStringLiteral("sp_fkdgladd_frm"));
        free("采购进货 open amounts picker",
             FromDialog(paymentEntry, QStringLiteral("SpeedButton89"), QStringLiteral("sp_cgzhglselect02_frm"),
                        QStringLiteral("Edit3"), QStringLiteral("GYS001")),
             SourcePickerBar);
        // The entry and edit dialogs.
        const QStringList save = Captions("SpeedButton2 保存&S, SpeedButton3 打印&P, SpeedButton4 退出&Q");
        const QStringList goods = Captions("SpeedButton8 商品信息&A, SpeedButton111 其它信息&B");
        free("添加采购进货", ReceiptEntry(),
             QStringList{QStringLiteral("SpeedButton1 开新单&N")} + save + EntryLineBar + goods);
        free("修改采购进货",
             FromWindow(ReceiptList, QStringLiteral("SpeedButton3"), QStringLiteral("sp_cgzhglupdate_frm"),
                        QStringLiteral("SpeedButton1")),
             save + EntryLineBar + goods);
        free("添加商品盘点",
             FromWindow(QStringLiteral("N643"), QStringLiteral("SpeedButton2"), QStringLiteral("sp_sppdgladd_frm")),
             QStringList{QStringLiteral("SpeedButton1 盘仓库&N")} + save + EntryLineBar
                 + Captions("SpeedButton8 商品信息&A, SpeedButton6 删除全部&C"));
        free("添加付款单", paymentEntry,
             QStringList{QStringLiteral("SpeedButton1 开新单&N")} + save + EntryLineBar
                 + QStringList{QStringLiteral("SpeedButton89 采购进货&E")});
        return w;
    }();
    return windows;
}

const Window *FindWindow(const QString &name)
{
    for (const Window &w : Windows())
        if (w.name == name)
            return &w;
    return nullptr;
}

// ------------------------------------------------------------------ buttons

// "查询&F" → "查询".
QString Command(const QString &caption)
{
    QString c = caption;
    const int amp = c.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 2 == c.size())
        c.truncate(amp);
    return c.remove(QLatin1Char('&'));
}

// Whether the button is the window's own, not one of a dialog or picker
// the window keeps.
bool OwnedBy(const QWidget *button, const QWidget *window)
{
    for (const QWidget *w = button->parentWidget(); w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// The command buttons of the window's bars as they show: every push button
// in sight but the small choosers beside the boxes (▼, 多仓库).
QList<QPushButton *> BarButtons(QWidget *window)
{
    QList<QPushButton *> out;
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!OwnedBy(b, window) || !b->isVisible())
            continue;
        if (b->text() == QStringLiteral("▼") || b->text() == QStringLiteral("多仓库"))
            continue;
        out << b;
    }
    return out;
}

// Runs `read` on the button as it looks enabled: a button the window's
// state disables (保存&S before anything is typed) draws greyed, its look
// is that of its command all the same.
template <class F>
auto Enabled(QPushButton *b, F read)
{
    const bool was = b->isEnabled();
    b->setEnabled(true);
    auto result = read(b);
    b->setEnabled(was);
    return result;
}

// The bar a button stands on: the panel Panel1 where the window has one,
// else the layout row that holds it; its height and the button's place in it.
struct Bar {
    int height = -1;
    QRect button; // the button's geometry in the bar's coordinates
    const QObject *bar = nullptr; // the panel or the layout row
};

Bar BarOf(QPushButton *b)
{
    QWidget *parent = b->parentWidget();
    if (parent->objectName() == QLatin1String("Panel1"))
        return {parent->height(), b->geometry(), parent};
    for (QLayout *l : parent->findChildren<QLayout *>())
        if (l->indexOf(b) >= 0)
            return {l->geometry().height(), b->geometry().translated(-l->geometry().topLeft()), l};
    return {};
}

QString Where(const QString &window, const QPushButton *b)
{
    return window + QLatin1Char(' ') + b->objectName() + QLatin1Char(' ') + b->text();
}

} // namespace

class TestBarLook : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    QMainWindow *m_main = nullptr;

    void windowRows()
    {
        QTest::addColumn<QString>("window");
        for (const Window &w : Windows())
            QTest::newRow(qPrintable(w.name)) << w.name;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        fixture::Session();
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 1};
        RegisterAllWindows();
        // A receipt for 修改&E.
        fixture::InsertDocument(KindWindows::Kind(QStringLiteral("cgzh")), ReceiptNumber,
                                {{QStringLiteral("SP01"), 2, 3}});
        m_main = new QMainWindow;
        auto *area = new QMdiArea(m_main);
        area->setObjectName(QStringLiteral("MDIClient"));
        m_main->setCentralWidget(area);
        GateMainMenu(BuildMainMenu(m_main));
        m_main->setGeometry(0, 0, 1366, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanupTestCase()
    {
        CloseAllChildWindows();
        delete m_main;
        m_app.reset();
    }

    void barButtonsLookTheirPart_data() { windowRows(); }

    // Each button of the window's bars: the picture above the blue caption,
    // no frame, the hand cursor; the drawn windows' buttons 50×45 (网格列&T
    // and 设置&H 60) on a bar 45 high.
    void barButtonsLookTheirPart()
    {
        QFETCH(QString, window);
        const Window *w = FindWindow(window);
        QVERIFY(w);
        MessageRecorder rec;
        QStringList faults;
        int buttons = 0;
        w->open([&](QWidget *shown) {
            for (QPushButton *b : BarButtons(shown)) {
                ++buttons;
                const QString fault = Enabled(b, [](QPushButton *e) { return BarLook::Fault(e); });
                if (!fault.isEmpty())
                    faults << window + QLatin1Char(' ') + fault;
                if (w->sizes != Sizes::Drawn)
                    continue;
                const QString command = Command(b->text());
                const QSize size(command == QStringLiteral("网格列") || command == QStringLiteral("设置") ? 60 : 50,
                                 45);
                if (b->size() != size)
                    faults << Where(window, b) + QStringLiteral(": %1×%2").arg(b->width()).arg(b->height());
                const Bar bar = BarOf(b);
                if (bar.height != 45 || bar.button.top() < 0 || bar.button.bottom() >= bar.height)
                    faults << Where(window, b) + QStringLiteral(": on a bar %1 high at %2")
                                                     .arg(bar.height)
                                                     .arg(bar.button.top());
            }
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(buttons >= 3, qPrintable(QStringLiteral("%1 buttons").arg(buttons)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void drawnBarsEdgeToEdge_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"采购进货管理", "付款单管理", "商品盘点管理", "采购进货明细表", "年份采购额表",
                                 "应收款列表", "商品库存信息", "库存报警信息 second page", "库存结存单"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    // The bars of the document lists, the report windows, the stock windows
    // and the stock balance: the first button at the bar's left edge, every
    // next one touching the one before it.
    void drawnBarsEdgeToEdge()
    {
        QFETCH(QString, window);
        const Window *w = FindWindow(window);
        QVERIFY(w);
        MessageRecorder rec;
        QStringList faults;
        int bars = 0;
        w->open([&](QWidget *shown) {
            QHash<const QObject *, QList<QPushButton *>> onBar;
            for (QPushButton *b : BarButtons(shown))
                onBar[BarOf(b).bar] << b;
            for (QList<QPushButton *> buttons : onBar) {
                ++bars;
                std::sort(buttons.begin(), buttons.end(),
                          [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
                const QRect first = BarOf(buttons.first()).button;
                if (first.left() != 0)
                    faults << Where(window, buttons.first()) + QStringLiteral(": first at %1").arg(first.left());
                for (int i = 1; i < buttons.size(); ++i) {
                    const QPushButton *before = buttons.at(i - 1);
                    if (buttons.at(i)->x() != before->x() + before->width() || buttons.at(i)->y() != before->y())
                        faults << Where(window, buttons.at(i))
                                      + QStringLiteral(": at %1,%2 after %3 at %4,%5 (%6 wide)")
                                            .arg(buttons.at(i)->x())
                                            .arg(buttons.at(i)->y())
                                            .arg(before->objectName())
                                            .arg(before->x())
                                            .arg(before->y())
                                            .arg(before->width());
                }
            }
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bars, 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Across the windows: every command shows one picture wherever it
    // stands ("查询&F" of a report, "查询&Y" of a quick search), and no two
    // commands show the same one (but 采购进货&E and 销售出货&E, the
    // settled documents of the two money kinds).
    void oneCommandOnePicture()
    {
        MessageRecorder rec;
        struct Seen {
            QImage picture;
            QString where;
        };
        QHash<QString, Seen> pictures;
        QStringList faults;
        for (const Window &w : Windows()) {
            w.open([&](QWidget *shown) {
                for (QPushButton *b : BarButtons(shown)) {
                    const QImage picture = Enabled(b, [](QPushButton *e) { return BarLook::Picture(e); });
                    const QString command = Command(b->text());
                    if (picture.isNull()) {
                        faults << Where(w.name, b) + QStringLiteral(": no picture");
                        continue;
                    }
                    const auto it = pictures.constFind(command);
                    if (it == pictures.constEnd())
                        pictures.insert(command, {picture, Where(w.name, b)});
                    else if (it->picture != picture)
                        faults << Where(w.name, b) + QStringLiteral(": another picture than ") + it->where;
                }
            });
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList sameMeaning = {QStringLiteral("采购进货"), QStringLiteral("销售出货")};
        const QStringList commands = pictures.keys();
        for (int i = 0; i < commands.size(); ++i)
            for (int j = i + 1; j < commands.size(); ++j) {
                const Seen &a = pictures[commands[i]];
                const Seen &b = pictures[commands[j]];
                if (a.picture == b.picture
                    && !(sameMeaning.contains(commands[i]) && sameMeaning.contains(commands[j])))
                    faults << a.where + QStringLiteral(" and ") + b.where + QStringLiteral(": one picture");
            }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(pictures.size() >= 30, qPrintable(QStringLiteral("%1 commands").arg(pictures.size())));
    }

    void captionsKeepTheirAccelerators_data() { windowRows(); }

    // The bars hold the buttons they always held, under their names, with
    // their captions and accelerators.
    void captionsKeepTheirAccelerators()
    {
        QFETCH(QString, window);
        const Window *w = FindWindow(window);
        QVERIFY(w);
        MessageRecorder rec;
        QStringList shown;
        w->open([&shown](QWidget *opened) {
            for (QPushButton *b : BarButtons(opened))
                shown << b->objectName() + QLatin1Char(' ') + b->text();
        });
        if (QTest::currentTestFailed())
            return;
        QStringList expected = w->captions;
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    void altLetterClicks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialog"); // the dialog the button opens
        QTest::newRow("采购进货明细表 查询&F") << "采购进货明细表" << int(Qt::Key_F) << "sp_cgzhmxfind_frm";
        QTest::newRow("库存结存单 查询&F") << "库存结存单" << int(Qt::Key_F) << "sp_kcjcdfind_frm";
        QTest::newRow("采购进货管理 查询&F") << "采购进货管理" << int(Qt::Key_F) << "sp_cgzhglfind_frm";
        QTest::newRow("采购进货管理 添加&N") << "采购进货管理" << int(Qt::Key_N) << "sp_cgzhgladd_frm";
        QTest::newRow("添加采购进货 商品信息&A") << "添加采购进货" << int(Qt::Key_A) << "sp_spselect_frm";
        QTest::newRow("商品信息 查询&F") << "商品信息" << int(Qt::Key_F) << "sp_spfind_frm";
        QTest::newRow("商品信息 添加&N") << "商品信息" << int(Qt::Key_N) << "sp_spadd_frm";
    }

    // Alt with a caption's letter clicks its button in the active window.
    void altLetterClicks()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, dialog);
        const Window *w = FindWindow(window);
        QVERIFY(w);
        MessageRecorder rec;
        bool pressed = false;
        w->open([&](QWidget *shown) {
            QWidget *top = shown->window();
            top->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(top));
            entry::OnModal opened(dialog, [](QWidget *d) { d->close(); });
            QTest::keyClick(shown, Qt::Key(key), Qt::AltModifier);
            QTRY_VERIFY2(opened.done, qPrintable(dialog)); // a mnemonic clicks after the pressed look
            pressed = true;
        });
        QVERIFY(pressed);
    }
};

QTEST_MAIN(TestBarLook)
#include "tst_barlook.moc"
