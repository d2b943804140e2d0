// Other receipts (qtrk) and other issues (qtck) on their real windows: the
// lists, the entry and edit dialogs with the partner block of any partner
// (往来单位), settings, search, import and print; approval raising or
// lowering the stock of the document's warehouse; the line rule of quantity,
// price and amount; an edit of the remark alone.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/LineImportDialog.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/db/AppDir.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"
#include "reference/sp_ryselect.h"
#include "shell/RegisterWindows.h"
#include "stock_documents/OtherStockDocuments.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;
using namespace entry::Texts;

namespace {

using KindWindows::PopupItems;
using KindWindows::Titles;

QString CaptionText(DocumentForm *form, const char *control)
{
    QLabel *label = form->Header->caption(QString::fromLatin1(control));
    return label ? label->text() : QStringLiteral("(none)");
}

// The stored lines of a document, one text per line with its id.
QStringList StoredLines(const DocumentKind &kind, const QString &djbh)
{
    QStringList out;
    QSqlQuery q = Db::Exec(QStringLiteral("select id, djbh, spbh, spmc, sl, dj, je, bz from %1 where djbh=? order by id")
                               .arg(kind.lineTable()),
                           {djbh});
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QString Stored(const char *kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(fixture::Kind(kind), djbh, QString::fromLatin1(column));
}

} // namespace

class TestOtherStock : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsOfTheKinds_data();
    void windowsOfTheKinds();
    void documentMovesStock_data();
    void documentMovesStock();
    void printsThePartnerBlock_data();
    void printsThePartnerBlock();
    void settingsGiveTheNewDocument_data();
    void settingsGiveTheNewDocument();
    void lineRule_data();
    void lineRule();
    void editOfTheRemarkOnly_data();
    void editOfTheRemarkOnly();

private:
    // The kind's list, shown.
    DocumentListWindow *openList(const QString &kind);
    // A dialog of the kind opened from its list (shown).
    QDialog *openDialog(const QString &kind, DocumentDialogRole role);
    DocumentForm *openForm(const QString &kind, DocumentDialogRole role = DocumentDialogRole::Add)
    {
        return qobject_cast<DocumentForm *>(openDialog(kind, role));
    }
    // A saved document of the kind made in its entry dialog: RY01, 一号库,
    // GYS01 with 张三, partner's number WL-7, one line SP01 × 3.
    QString saveThroughEntry(const QString &kind);

    std::unique_ptr<DocumentListWindow> m_list;
    std::unique_ptr<QDialog> m_dialog;
};

void TestOtherStock::init()
{
    openKindTest();
}

void TestOtherStock::cleanup()
{
    m_dialog.reset();
    m_list.reset();
    closeKindTest();
}

DocumentListWindow *TestOtherStock::openList(const QString &kind)
{
    m_dialog.reset();
    if (kind == QLatin1String("qtrk"))
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("qtrk"));
    else
        m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("qtck"));
    m_list->show();
    return m_list.get();
}

QDialog *TestOtherStock::openDialog(const QString &kind, DocumentDialogRole role)
{
    if (!m_list || m_list->kind().code != kind)
        openList(kind);
    m_dialog.reset(DocumentDialogs::create(kind, role, m_list.get()));
    if (m_dialog) {
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            return nullptr;
    }
    return m_dialog.get();
}

QString TestOtherStock::saveThroughEntry(const QString &kind)
{
    DocumentForm *f = openForm(kind);
    if (!f)
        return QString();
    FillHeader(f, m_contacts);
    f->Header->Edit77->setText(QStringLiteral("WL-7"));
    f->Header->Edit10->setText(QStringLiteral("样品"));
    AddByCode(f, QStringLiteral("SP01"));
    if (!TypeCell(f, 0, "sl", "3"))
        return QString();
    m_msgs->clear();
    f->SpeedButton2Click();
    if (m_msgs->texts() != QStringList{Saved})
        return QString();
    return f->Header->Edit6->text();
}

// ------------------------------------------------------------------ windows

void TestOtherStock::windowsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");      // 其它入库
    QTest::addColumn<QString>("date");      // 入库日期
    QTest::addColumn<QString>("warehouse"); // 入库仓库
    QTest::addColumn<int>("defaultPrice");
    QTest::newRow("other receipt") << "qtrk" << "其它入库" << "入库日期" << "入库仓库" << 2;
    QTest::newRow("other issue") << "qtck" << "其它出库" << "出库日期" << "出库仓库" << 6;
}

// Each kind's list, entry and edit dialogs, settings, search and import
// under the kind's names: the partner is 往来单位 everywhere, the partner's
// number stands in the header and the search, there is no due date and no
// source, and the popup offers the two partner-goods pickers and the stock.
void TestOtherStock::windowsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, warehouse);
    QFETCH(int, defaultPrice);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, k.series + "0001", {fixture::Line{"SP01", 2, 3}}, {{"wldwbh", "GYS01"}});

    DocumentListWindow *w = openList(kind);
    QCOMPARE(w->objectName(), "sp_" + kind + "gl_frm");
    QCOMPARE(w->windowTitle(), name + "管理");
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&S"));
    QCOMPARE(Titles(w->DBGridEh1),
             (QStringList{"单据编号", date, warehouse, "往来单位编号", "往来单位名称", "总额", "税率(%)", "结帐方式",
                          "往来单位单号", "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核", "审核人", "作废",
                          "作废人", "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"}));
    QCOMPARE(Titles(w->DBGridEh2), (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                               "金额", "条形码", "备注"}));
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}),
             QStringList({name + "打印", name + "设计", name + "列表", name + "商品信息"}));

    for (const bool edit : {false, true}) {
        DocumentForm *f = openForm(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add);
        QVERIFY(f);
        QCOMPARE(f->objectName(), "sp_" + kind + (edit ? "glupdate_frm" : "gladd_frm"));
        QCOMPARE(f->windowTitle(), (edit ? "修改" : "添加") + name);
        QCOMPARE(CaptionText(f, "DateTimePicker1"), date);
        QCOMPARE(CaptionText(f, "ComboBox120"), warehouse);
        QCOMPARE(CaptionText(f, "Edit77"), QStringLiteral("往来单位单号"));
        QCOMPARE(CaptionText(f, "Edit3"), QStringLiteral("往来单位编号"));
        QVERIFY(!f->Header->DateTimePicker3);
        QCOMPARE(PopupItems(f), (QStringList{"MenuItem3 客户--商品关联", "MenuItem2 供应商--商品关联",
                                             "N1 商品库存信息"}));
        QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, QStringLiteral("条形码"));
        // 导入&R: the kind's import over the dialog's lines, naming its template.
        QVERIFY(InLineImport(f, kind, [&name](DocumentLineImportDialog *d) {
            ImportsIntoItsDialog(d, name + "单.xlsx");
            d->close();
        }));
    }

    auto *settings = qobject_cast<EntrySettingsDialog *>(openDialog(kind, DocumentDialogRole::Settings));
    QVERIFY(settings);
    QCOMPARE(settings->objectName(), "sp_" + kind + "glsz_frm");
    for (const char *box : {"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox20", "CheckBox21"})
        QVERIFY2(settings->findChild<QCheckBox *>(QString::fromLatin1(box)), box);
    QCOMPARE(settings->findChild<QCheckBox *>("CheckBox3")->text(), QStringLiteral("往来单位"));
    QVERIFY(settings->findChild<QComboBox *>("ComboBox4"));
    QCOMPARE(settings->caption("ComboBox120")->text(), warehouse);
    QCOMPARE(settings->caption("Edit3")->text(), QStringLiteral("往来单位编号"));
    QVERIFY(settings->priceButton(defaultPrice)->isChecked());

    auto *search = qobject_cast<DocumentSearchDialog *>(openDialog(kind, DocumentDialogRole::Search));
    QVERIFY(search);
    QCOMPARE(search->objectName(), "sp_" + kind + "glfind_frm");
    QStringList labels;
    for (const ReportCriterion &c : search->criteria())
        labels << c.label;
    QCOMPARE(labels, (QStringList{"单据编号", "备注%", "往来单位编号", "往来单位名称%", "经办人编号", "经办人姓名",
                                  "结帐方式", "审核", "作废", "往来单位单号%", warehouse, date}));
}

// ------------------------------------------------------------------ stock

void TestOtherStock::documentMovesStock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("price"); // the default price of the kind
    QTest::addColumn<QString>("approveQuestion");
    QTest::addColumn<fixture::StockRow>("approved");
    QTest::addColumn<QString>("voidQuestion");
    // 10 in stock (4 received, 1 issued) before.
    QTest::newRow("other receipt raises the stock")
        << "qtrk" << Purchase << "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?"
        << fixture::Row(13, 7, 1) << "作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?";
    QTest::newRow("other issue lowers the stock")
        << "qtck" << Retail << "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?"
        << fixture::Row(7, 4, 4) << "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?";
}

// A document made in the entry dialog with the whole partner block is saved
// without touching stock; approving it from the list moves the stock of its
// warehouse, voiding it moves the stock back.
void TestOtherStock::documentMovesStock()
{
    QFETCH(QString, kind);
    QFETCH(double, price);
    QFETCH(QString, approveQuestion);
    QFETCH(fixture::StockRow, approved);
    QFETCH(QString, voidQuestion);
    fixture::SetStock("SP01", "CK01", 10, 4, 1);
    fixture::SetStock("SP01", "CK02", 5);
    const QString djbh = saveThroughEntry(kind);
    QVERIFY2(djbh.startsWith(FindDocumentKind(kind)->series + QDate::currentDate().toString("yyMMdd")),
             qPrintable(djbh + " " + m_msgs->texts().join(',')));
    const QByteArray k = kind.toLatin1();
    const char *code = k.constData();
    const QVector<QPair<const char *, QString>> header = {
        {"wldwbh", "GYS01"},    {"wldwmc", "大成供应"},  {"dz", "杭州路1号"},   {"dh", "0571-1"},
        {"cz", "0571-2"},       {"lxr_xm", "张三"},      {"lxr_bh", QString::number(m_contacts.zhangSan)},
        {"lxr_bm", "采购部"},   {"lxr_lxdh", "139001"}, {"hsl", "13"},         {"jzfs", "月结"},
        {"wldwdh", "WL-7"},     {"ckbh", "CK01"},        {"ckmc", "一号库"},    {"jbrbh", "RY01"},
        {"jbrxm", "张经办"},    {"bz", "样品"},          {"sfsh", "N"},         {"czyxm", "管理员"},
        {"ze", QString::number(3 * price)}};
    for (const auto &column : header)
        QCOMPARE(Stored(code, djbh, column.first), column.second);
    QSqlQuery q = Db::Exec("select spbh, sl, dj, je from " + FindDocumentKind(kind)->lineTable());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("SP01"));
    QCOMPARE(q.value(1).toDouble(), 3.0);
    QCOMPARE(q.value(2).toDouble(), price);
    QCOMPARE(q.value(3).toDouble(), 3 * price);
    QVERIFY(!q.next());
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 4, 1));

    m_dialog.reset();
    DocumentListWindow *w = m_list.get();
    w->refresh();
    QVERIFY(GoTo(w->ADOQuery1, "djbh", djbh));
    m_msgs->clear();
    w->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{approveQuestion});
    QCOMPARE(Stored(code, djbh, "sfsh"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), approved);
    QCOMPARE(fixture::Stock("SP01", "CK02"), fixture::Row(5, 0, 0)); // another warehouse stays

    m_msgs->clear();
    w->SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{voidQuestion});
    QCOMPARE(Stored(code, djbh, "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::Stock("SP01", "CK01"), fixture::Row(10, 4, 1));
}

// ------------------------------------------------------------------ print

void TestOtherStock::printsThePartnerBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("operatorName");
    QTest::newRow("other receipt, entry dialog") << "qtrk" << false << "其它入库单" << "管理员";
    QTest::newRow("other issue, list") << "qtck" << true << "其它出库单" << "管理员";
}

// The kind's template carries the partner block under objects of its own;
// the entry dialog and the list fill them from the document.
void TestOtherStock::printsThePartnerBlock()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromList);
    QFETCH(QString, title);
    QFETCH(QString, operatorName);
    const QString file = "report/sp_" + kind + "gl.frf";
    QDir().mkpath(AppPath(QStringLiteral("report")));
    QVERIFY(QFile::copy(SourcePath("resources/" + file), AppPath(file)));
    const QString djbh = saveThroughEntry(kind);
    QVERIFY(!djbh.isEmpty());
    int previews = 0;
    TfrReport::setPreviewHook([&previews](TfrPreviewForm *) { ++previews; });
    TfrReport *report = nullptr;
    if (fromList) {
        m_dialog.reset();
        m_list->refresh();
        QVERIFY(GoTo(m_list->ADOQuery1, "djbh", djbh));
        m_list->N1->trigger();
        report = m_list->frReport1;
    } else {
        auto *f = static_cast<DocumentForm *>(m_dialog.get());
        f->SpeedButton3Click();
        report = f->frReport1;
    }
    TfrReport::setPreviewHook({});
    QCOMPARE(previews, 1);
    const auto memo = [report](const char *name) {
        TfrObject *o = report->FindObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("(none)");
    };
    const QVector<QPair<const char *, QString>> expected = {
        {"Memo1", title},       {"Memo22", djbh},         {"Memo18", operatorName}, {"Memo23", "张经办"},
        {"Memo99", "WL-7"},     {"Memo29", "GYS01"},      {"Memo33", "大成供应"},   {"Memo36", "0571-1"},
        {"Memo38", "0571-2"},   {"Memo47", "杭州路1号"},  {"Memo42", "张三"},       {"Memo43", "采购部"},
        {"Memo46", "139001"},   {"Memo92", "13"},         {"Memo93", "月结"},       {"Memo26", "样品"},
        {"Memo450", "一号库"},  {"Memo100", "测试商贸公司"}};
    for (const auto &e : expected)
        QCOMPARE(memo(e.first), e.second);
    const double total = 3 * (kind == QLatin1String("qtrk") ? Purchase : Retail);
    QCOMPARE(memo("Memo88"), AmountToChineseCapitals(total));
}

// ------------------------------------------------------------------ settings

void TestOtherStock::settingsGiveTheNewDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warehouse"); // typed into the settings' warehouse box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("priceCode"); // stored for no chosen price
    QTest::addColumn<double>("price");
    QTest::newRow("other receipt") << "qtrk" << "二号库" << Saved << "2" << Purchase;
    QTest::newRow("other issue") << "qtck" << "二号库" << Saved << "6" << Retail;
    QTest::newRow("other receipt, unknown warehouse")
        << "qtrk" << "三号库" << "没有这个入库仓库,请从下拉框中选择!" << "" << 0.0;
    QTest::newRow("other issue, unknown warehouse")
        << "qtck" << "三号库" << "没有这个出库仓库,请从下拉框中选择!" << "" << 0.0;
}

// The settings dialog stores the kind's rows; a new document then opens with
// the default partner (whose missing tax rate and settlement come from the
// settings), its contacts and the default warehouse, and prices its lines by
// the stored price code. The kind's warehouse word names an unknown warehouse.
void TestOtherStock::settingsGiveTheNewDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, warehouse);
    QFETCH(QString, message);
    QFETCH(QString, priceCode);
    QFETCH(double, price);
    auto *s = qobject_cast<EntrySettingsDialog *>(openDialog(kind, DocumentDialogRole::Settings));
    QVERIFY(s);
    s->findChild<QCheckBox *>("CheckBox3")->setChecked(true);
    s->Edit1->setText("RY01");
    s->ComboBox120->setEditText(warehouse);
    s->Edit3->setText("GYS03");
    s->Edit91->setText("6");
    s->findChild<QComboBox *>("ComboBox4")->setEditText("现金");
    for (int code = 1; code <= 7; ++code) { // no price chosen
        s->priceButton(code)->setAutoExclusive(false);
        s->priceButton(code)->setChecked(false);
    }
    m_msgs->clear();
    s->SpeedButton1->click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    const auto stored = [&kind](const char *item, const char *column) {
        return fixture::Value(QStringLiteral("select %1 from sp_kdszb where gjz=?").arg(column),
                              {kind + "gl_" + item})
            .toString();
    };
    if (message != Saved) {
        QCOMPARE(fixture::Value("select count(*) from sp_kdszb where gjz like ?", {kind + "gl_%"}).toInt(), 0);
        return;
    }
    QCOMPARE(stored("dj", "sz"), priceCode);
    QCOMPARE(stored("wldw", "bt"), QStringLiteral("Y"));
    QCOMPARE(stored("ckmc", "sz"), warehouse);
    QCOMPARE(stored("jzfs", "mc"), QStringLiteral("结帐方式"));

    DocumentForm *f = openForm(kind);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->Edit2->text(), QStringLiteral("张经办"));
    QCOMPARE(h->ComboBox120->currentText(), warehouse);
    QCOMPARE(h->Edit4->text(), QStringLiteral("远方供应"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("6"));
    QCOMPARE(h->ComboBox92->currentText(), QStringLiteral("现金"));
    QCOMPARE(h->ComboBox51->count(), 1);
    QCOMPARE(h->ComboBox51->itemText(0), ContactText("李四", m_contacts.liSi));
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption("Edit3")), DocumentHeaderBlocks::Red());
    AddByCode(f, "SP02");
    QCOMPARE(Cell(f, 0, "dj").toDouble(), price);
    // A required partner left empty refuses the save in the kind's words.
    h->Edit3->clear();
    h->Edit3Exit();
    QVERIFY(TypeCell(f, 0, "sl", "1"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{"往来单位编号不能为空!"});
}

// ------------------------------------------------------------------ lines

void TestOtherStock::lineRule_data()
{
    QTest::addColumn<QStringList>("typed"); // "field=text" typed into the line's cells, in order
    QTest::addColumn<QString>("line");      // sl dj je afterwards
    QTest::addColumn<QStringList>("messages");
    const QString qtyRefused = QStringLiteral("必须为不能小于零的小数类型的数量!");
    const QString priceRefused = QStringLiteral("必须为不能小于零的小数类型的单价!");
    const QString amountRefused = QStringLiteral("必须为不能小于零的小数类型的金额!");
    QTest::newRow("a picked line has no amount") << QStringList{} << "0 2.5 0" << QStringList{};
    QTest::newRow("the quantity gives the amount") << QStringList{"sl=3"} << "3 2.5 7.5" << QStringList{};
    QTest::newRow("a typed amount stands") << QStringList{"sl=3", "je=8"} << "3 2.5 8" << QStringList{};
    QTest::newRow("a remark keeps the typed amount")
        << QStringList{"sl=3", "je=8", "bz=少算"} << "3 2.5 8" << QStringList{};
    QTest::newRow("a new price gives the amount again")
        << QStringList{"sl=3", "je=8", "dj=3"} << "3 3 9" << QStringList{};
    QTest::newRow("a new quantity gives the amount again")
        << QStringList{"sl=3", "je=8", "sl=4"} << "4 2.5 10" << QStringList{};
    QTest::newRow("each value rounded by its mask")
        << QStringList{"dj=1.236", "sl=2.456"} << "2.46 1.24 3.05" << QStringList{};
    QTest::newRow("a typed amount rounded") << QStringList{"sl=3", "je=8.456"} << "3 2.5 8.46" << QStringList{};
    QTest::newRow("an empty quantity is 0") << QStringList{"sl=3", "sl="} << "0 2.5 0" << QStringList{};
    // A refused value stays in the line, still in editing, for correction.
    QTest::newRow("negative quantity refused")
        << QStringList{"sl=3", "sl=-1"} << "-1 2.5 7.5" << QStringList{qtyRefused};
    QTest::newRow("negative price refused") << QStringList{"sl=2", "dj=-2"} << "2 -2 5" << QStringList{priceRefused};
    QTest::newRow("negative amount refused")
        << QStringList{"sl=3", "je=-1"} << "3 2.5 -1" << QStringList{amountRefused};
}

// Quantity, price and amount of a line each follow their own change: a new
// quantity or price gives the amount, a typed amount stands until one of
// them changes again; each is rounded by its display mask and must not be
// negative (a refused value stays in the line being edited, to be corrected;
// the stored line is left as it was).
void TestOtherStock::lineRule()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    QFETCH(QStringList, messages);
    DocumentForm *f = openForm("qtrk");
    QVERIFY(f);
    AddByCode(f, "SP01");
    m_msgs->clear();
    for (const QString &t : typed)
        TypeCell(f, 0, t.section('=', 0, 0), t.section('=', 1));
    QCOMPARE(m_msgs->texts(), messages);
    QCOMPARE(m_msgs->errorTexts(), messages); // each refusal in the error box
    const QString shown = QStringLiteral("%1 %2 %3")
                              .arg(Cell(f, 0, "sl").toDouble())
                              .arg(Cell(f, 0, "dj").toDouble())
                              .arg(Cell(f, 0, "je").toDouble());
    QCOMPARE(shown, line);
    QCOMPARE(f->ClientDataSet1->state(),
             messages.isEmpty() ? DataSet::State::Browse : DataSet::State::Edit);
}

// ------------------------------------------------------------------ edit

void TestOtherStock::editOfTheRemarkOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("other receipt") << "qtrk";
    QTest::newRow("other issue") << "qtck";
}

// Editing only the remark rewrites the whole header as the dialog holds it:
// the editing operator, the partner's name and address as they are now, the
// stored tax rate (although the partner now has another), the same number
// (none drawn); the lines are left exactly as they were.
void TestOtherStock::editOfTheRemarkOnly()
{
    QFETCH(QString, kind);
    const DocumentKind &k = *FindDocumentKind(kind);
    const QString djbh = k.series + "2405060001";
    fixture::InsertDocument(k, djbh, {fixture::Line{"SP01", 2, 2.5}, fixture::Line{"SP02", 1, 4}},
                            {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"dz", "旧地址"}, {"hsl", 9},
                             {"jzfs", "现金"}, {"wldwdh", "WL-1"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                             {"lxr_xm", "张三"}, {"lxr_bh", QString::number(m_contacts.zhangSan)}, {"lxr_bm", "采购部"},
                             {"lxr_lxdh", "139001"}, {"czybh", "RY09"}, {"czrq", "2024-05-06 08:00:00"},
                             {"bz", "旧备注"}});
    const QStringList lines = StoredLines(k, djbh);
    QCOMPARE(lines.size(), 2);
    DocumentForm *f = openForm(kind, DocumentDialogRole::Edit);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(h->Edit6->text(), djbh);
    QCOMPARE(h->Edit77->text(), QStringLiteral("WL-1"));
    QCOMPARE(h->Edit91->text(), QStringLiteral("9"));
    QCOMPARE(h->ComboBox51->currentText(), ContactText("张三", m_contacts.zhangSan));
    h->Edit10->setText(QStringLiteral("新备注"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});

    const QByteArray code = kind.toLatin1();
    const char *c = code.constData();
    QCOMPARE(Stored(c, djbh, "bz"), QStringLiteral("新备注"));
    QCOMPARE(Stored(c, djbh, "czybh"), QStringLiteral("00000"));
    QCOMPARE(Stored(c, djbh, "czyxm"), QStringLiteral("管理员"));
    QVERIFY(Stored(c, djbh, "czrq") > QStringLiteral("2024-05-06 08:00:00"));
    QCOMPARE(Stored(c, djbh, "hsl"), QStringLiteral("9"));
    QCOMPARE(Stored(c, djbh, "dz"), QStringLiteral("杭州路1号")); // the partner as it is now
    QCOMPARE(Stored(c, djbh, "wldwdh"), QStringLiteral("WL-1"));
    QCOMPARE(Stored(c, djbh, "lxr_bh"), QString::number(m_contacts.zhangSan));
    QCOMPARE(Stored(c, djbh, "ze"), QStringLiteral("9"));
    QCOMPARE(StoredLines(k, djbh), lines);
    QCOMPARE(fixture::Value("select count(*) from sp_lsh where dh=?", {k.series}).toInt(), 0);
    QCOMPARE(fixture::Value("select count(*) from " + k.headerTable()).toInt(), 1);
}

QTEST_MAIN(TestOtherStock)
#include "tst_otherstock.moc"
