// A later document taking lines from its source, once for every route by
// which a kind takes over the documents of an earlier kind: a row per route
// (source->target, in the new-document or the edit dialog) with the picker
// its dialog opens, what the picker offers and refuses, the header and lines
// a pick fills in, the approval in the picker and the marking of the source
// by the save.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DocumentFixtures.h"
#include "EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;
using namespace entry::Texts;
using KindWindows::Numbers;
using KindWindows::Titles;

namespace {

using Boxes = QMap<QString, QString>; // control name -> text

bool IsSales(const QString &kind)
{
    return kind.startsWith(QLatin1String("xs"));
}

// The partner of the sources and of the documents edited: GYS01 (contact
// 王五) for the purchase kinds, KH01 (contact 赵六) for the sales kinds.
QString Partner(const QString &kind)
{
    return IsSales(kind) ? QStringLiteral("KH01") : QStringLiteral("GYS01");
}

QString Number(const QString &source, const char *suffix)
{
    return FindDocumentKind(source)->series + QString::fromLatin1(suffix);
}

QString Stored(const QString &kind, const QString &djbh, const char *column)
{
    return fixture::HeaderText(*FindDocumentKind(kind), djbh, QString::fromLatin1(column));
}

qint64 ContactId(const QString &partner, const QString &name)
{
    return fixture::Value(QStringLiteral("select id from sp_wldw_lxrb where wldwbh=? and xm=?"), {partner, name})
        .toLongLong();
}

// The documents of the source kind, numbered <series>0001 … 0006:
//   0001 approved, of the partner with his contact, in 二号库, SP01 3 × 8
//        (naming the earlier documents `links`) and SP02 1 × 4;
//   0002 unapproved (SP03 2 × 1.5, in 二号库); 0003 void; 0004 taken over
//   by the route already (its `flag`); 0005 approved, of another partner
//   (SP04 2 × 3); 0006 taken over by the source's other follow-on kind
//   (`otherFlag`, when it has one).
void SeedSources(const QString &source, const QString &flag, const QString &otherFlag, const QVariantMap &links)
{
    using fixture::Line;
    const DocumentKind &k = *FindDocumentKind(source);
    const bool sales = IsSales(source);
    const QString contact = sales ? QStringLiteral("赵六") : QStringLiteral("王五");
    const QVariantMap header = {
        {"wldwbh", Partner(source)},
        {"wldwmc", sales ? "东方商贸" : "大成供应"},
        {"lxr_xm", contact},
        {"lxr_bh", QString::number(ContactId(Partner(source), contact))},
        {"lxr_bm", "来源时部门"},
        {"lxr_lxdh", "来源时电话"},
        {"hsl", sales ? 17 : 9},
        {"jzfs", sales ? "月结" : "现金"},
        {"wldwdh", sales ? "KD-9" : "GY-778"},
        {"ckbh", "CK02"},
        {"ckmc", "二号库"},
        {"jbrbh", "RY01"},
        {"jbrxm", "张经办"},
        {"bz", "来源备注"},
        {"sfsh", "Y"}};
    const auto with = [&header](const char *column, const QVariant &value) {
        QVariantMap m = header;
        m.insert(QString::fromLatin1(column), value);
        return m;
    };
    fixture::InsertDocument(k, Number(source, "0001"), {Line{"SP01", 3, 8}, Line{"SP02", 1, 4}}, header);
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        fixture::Exec(QStringLiteral("update %1 set %2=? where djbh=? and spbh='SP01'").arg(k.lineTable(), it.key()),
                      {it.value(), Number(source, "0001")});
    fixture::InsertDocument(k, Number(source, "0002"), {Line{"SP03", 2, 1.5}}, with("sfsh", "N"));
    fixture::InsertDocument(k, Number(source, "0003"), {Line{"SP01", 1, 1}}, with("sfzf", "Y"));
    fixture::InsertDocument(k, Number(source, "0004"), {Line{"SP01", 1, 1}}, with(qPrintable(flag), "Y"));
    fixture::InsertDocument(k, Number(source, "0005"), {Line{"SP04", 2, 3}},
                            {{"wldwbh", sales ? "KH02" : "GYS03"},
                             {"wldwmc", sales ? "西方商贸" : "远方供应"},
                             {"hsl", 3},
                             {"wldwdh", "OTHER-5"},
                             {"ckbh", "CK02"},
                             {"ckmc", "二号库"},
                             {"sfsh", "Y"}});
    if (!otherFlag.isEmpty())
        fixture::InsertDocument(k, Number(source, "0006"), {Line{"SP01", 1, 1}}, with(qPrintable(otherFlag), "Y"));
}

// The document the edit dialogs open: X1 of the source's partner, tax 1,
// the other settlement, in 一号库, partner's number X-1, one line SP04.
void InsertEdited(const QString &target)
{
    const bool sales = IsSales(target);
    fixture::InsertDocument(*FindDocumentKind(target), QStringLiteral("X1"), {fixture::Line{"SP04", 1, 3}},
                            {{"wldwbh", Partner(target)},
                             {"wldwmc", sales ? "东方商贸" : "大成供应"},
                             {"hsl", 1},
                             {"jzfs", sales ? "现金" : "月结"},
                             {"wldwdh", "X-1"},
                             {"ckbh", "CK01"},
                             {"ckmc", "一号库"}});
}

// The header boxes a pick may fill, as the dialog shows them.
Boxes HeaderNow(DocumentForm *form)
{
    Boxes b;
    for (const char *box : {"Edit3", "Edit4", "ComboBox51", "Edit91", "ComboBox92", "Edit77", "ComboBox120"})
        b.insert(QString::fromLatin1(box), HeaderShown(form, QString::fromLatin1(box)));
    return b;
}

QString StoredLinks(const QString &kind, const QString &link, const QString &source)
{
    const QString sql =
        QStringLiteral("select group_concat(spbh, ' ') from (select spbh from %1 where %2=? order by id)");
    return fixture::Value(sql.arg(FindDocumentKind(kind)->lineTable(), link), {source}).toString();
}

} // namespace

class TestSourceLines : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickIntoTheDialog_data();
    void pickIntoTheDialog();
    void approvalInThePicker_data();
    void approvalInThePicker();
    void sourceOfAnotherPartner_data();
    void sourceOfAnotherPartner();
    void saveRefusesLinesOfAnotherPartner_data();
    void saveRefusesLinesOfAnotherPartner();

private:
    std::unique_ptr<DocumentListWindow> m_list;
};

void TestSourceLines::init()
{
    openKindTest();
    fixture::Exec(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, dz, hsl, jzfs, ty) values "
                                 "('KH02', '西方商贸', '西方路', null, '', 'N')"));
}

void TestSourceLines::cleanup()
{
    m_list.reset();
    closeKindTest();
}

// ------------------------------------------------------------------ the pick into the dialog

void TestSourceLines::pickIntoTheDialog_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("emptied");        // the edited document's partner erased before the pick
    QTest::addColumn<QString>("item");        // the popup item that opens the picker
    QTest::addColumn<QString>("itemCaption");
    QTest::addColumn<int>("callerCode");
    QTest::addColumn<QString>("iniSection"); // of 连续选择
    QTest::addColumn<QString>("flag");       // the source's flag the save sets
    QTest::addColumn<QString>("otherFlag");  // that of the source's other follow-on kind
    QTest::addColumn<QStringList>("headerTitles"); // of the picker's grids
    QTest::addColumn<QStringList>("lineTitles");
    QTest::addColumn<QString>("link");            // the target's line field naming the source
    QTest::addColumn<QVariantMap>("links");       // earlier documents the source line names, kept
    QTest::addColumn<Boxes>("shown");             // the header after the pick
    QTest::addColumn<QString>("contact");         // the contact the header then names
    QTest::addColumn<QString>("question");        // the target's duplicate question

    const QStringList requisitions = {"单据编号", "申请日期", "供应商编号", "供应商名称", "总额", "税率(%)",
                                      "结帐方式", "申请部门", "地址", "电话", "传真", "联系人", "部门", "联系电话",
                                      "审核", "审核人", "作废", "作废人", "经办人", "操作员", "审核日期", "作废日期",
                                      "操作日期", "备注"};
    const QStringList goods = {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价", "金额", "条形码"};
    const QStringList orders = {"单据编号", "订单日期", "供应商编号", "供应商名称", "总额", "税率(%)", "结帐方式",
                                "付款期限", "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核", "审核人",
                                "作废", "作废人", "经办人", "操作员", "审核日期", "作废日期", "操作日期", "备注"};
    const QStringList receipts = {"单据编号", "进货日期", "入库仓库", "供应商编号", "供应商名称", "总额",
                                  "税率(%)", "结帐方式", "付款期限", "供应商单号", "地址", "电话", "传真", "联系人",
                                  "部门", "联系电话", "审核", "审核人", "作废", "作废人", "经办人", "操作员",
                                  "审核日期", "作废日期", "操作日期", "备注"};
    const QStringList salesOrders = {"单据编号", "出货日期", "客户编号", "客户名称", "总额", "税率(%)", "结帐方式",
                                     "收款期限", "客户单号", "地址", "电话", "传真", "主任", "开发员", "跟单员",
                                     "业务员", "所属部门", "联系人", "部门", "联系电话", "审核", "审核人", "作废",
                                     "作废人", "经办人", "操作员", "审核日期", "作废日期", "操作日期", "备注"};
    const QStringList shipments = {"单据编号", "出货日期", "出库仓库", "客户编号", "客户名称", "总额", "税率(%)",
                                   "结帐方式", "收款期限", "客户单号", "地址", "电话", "传真", "主任", "开发员",
                                   "跟单员", "业务员", "所属部门", "联系人", "部门", "联系电话", "审核", "审核人",
                                   "作废", "作废人", "经办人", "操作员", "审核日期", "作废日期", "操作日期", "备注"};

    // A document without partner takes the source's partner with his
    // contact, tax rate, settlement, partner's number and warehouse (never
    // its remark or handling staff); one with a partner keeps its header.
    const Boxes purchaseNew = {{"Edit3", "GYS01"},   {"Edit4", "大成供应"}, {"Edit50", "杭州路1号"},
                               {"Edit56", "来源时部门"}, {"Edit58", "来源时电话"}, {"Edit91", "9"},
                               {"ComboBox92", "现金"}, {"Edit1", ""},       {"Edit10", ""}};
    const Boxes purchaseEdit = {{"Edit3", "GYS01"}, {"Edit91", "1"}, {"ComboBox92", "月结"}};
    const Boxes salesNew = {{"Edit3", "KH01"},    {"Edit4", "东方商贸"},  {"Edit56", "来源时部门"},
                            {"Edit58", "来源时电话"}, {"Edit91", "17"},      {"ComboBox92", "月结"},
                            {"Edit77", "KD-9"},   {"Edit1", ""},          {"Edit10", ""}};
    const Boxes salesEdit = {{"Edit3", "KH01"}, {"Edit91", "1"}, {"ComboBox92", "现金"}, {"Edit77", "X-1"}};
    const auto plus = [](Boxes b, const Boxes &more) {
        b.insert(more);
        return b;
    };
    const QVariantMap none;

    const QString orderQuestion = QStringLiteral("采购订单中已经添加了这个商品编号,是否还要添加?");
    QTest::newRow("cgsq->cgdd new") << "cgsq" << "cgdd" << false << false << "N2" << "采购申请" << 1 << "CGSQGL" << "sfone"
                                    << "" << requisitions << goods + QStringList{"备注"} << "sqdh" << none
                                    << purchaseNew << "王五" << orderQuestion;
    QTest::newRow("cgsq->cgdd edit") << "cgsq" << "cgdd" << true << false << "N2" << "采购申请" << 2 << "CGSQGL" << "sfone"
                                     << "" << requisitions << goods + QStringList{"备注"} << "sqdh" << none
                                     << purchaseEdit << "" << orderQuestion;

    const QString receiptQuestion = QStringLiteral("采购进货中已经添加了这个商品编号,是否还要添加?");
    const QStringList orderLines = goods + QStringList{"申请单号", "备注"};
    const QVariantMap fromRequisition = {{"sqdh", "CS0009"}};
    QTest::newRow("cgdd->cgzh new") << "cgdd" << "cgzh" << false << false << "N1" << "采购订单" << 1 << "CGDDGL" << "sfone"
                                    << "" << orders << orderLines << "dddh" << fromRequisition
                                    << plus(purchaseNew, {{"ComboBox120", ""}, {"Edit77", ""}}) << "王五"
                                    << receiptQuestion;
    QTest::newRow("cgdd->cgzh edit") << "cgdd" << "cgzh" << true << false << "N1" << "采购订单" << 2 << "CGDDGL" << "sfone"
                                     << "" << orders << orderLines << "dddh" << fromRequisition
                                     << plus(purchaseEdit, {{"ComboBox120", "一号库"}, {"Edit77", "X-1"}}) << ""
                                     << receiptQuestion;

    const QString returnQuestion = QStringLiteral("采购退货中已经添加了这个商品编号,是否还要添加?");
    const QString exchangeQuestion = QStringLiteral("采购换货中已经添加了这个商品编号,是否还要添加?");
    const QStringList receiptLines = goods + QStringList{"申请单号", "订单单号", "备注"};
    const QVariantMap fromOrder = {{"sqdh", "CS0009"}, {"dddh", "CD0009"}};
    const Boxes receiptNew = plus(purchaseNew, {{"ComboBox120", "二号库"}, {"Edit77", "GY-778"}});
    const Boxes receiptEdit = plus(purchaseEdit, {{"ComboBox120", "一号库"}, {"Edit77", "X-1"}});
    QTest::newRow("cgzh->cgth new") << "cgzh" << "cgth" << false << false << "MenuItem3" << "采购进货" << 1 << "CGZHGL"
                                    << "sfone" << "sftwo" << receipts << receiptLines << "zhdh" << fromOrder
                                    << receiptNew << "王五" << returnQuestion;
    QTest::newRow("cgzh->cgth edit") << "cgzh" << "cgth" << true << false << "MenuItem3" << "采购进货" << 2 << "CGZHGL"
                                     << "sfone" << "sftwo" << receipts << receiptLines << "zhdh" << fromOrder
                                     << receiptEdit << "" << returnQuestion;
    QTest::newRow("cgzh->cghh new") << "cgzh" << "cghh" << false << false << "MenuItem3" << "采购进货" << 7 << "CGZHGL"
                                    << "sftwo" << "sfone" << receipts << receiptLines << "zhdh" << fromOrder
                                    << receiptNew << "王五" << exchangeQuestion;
    QTest::newRow("cgzh->cghh edit") << "cgzh" << "cghh" << true << false << "MenuItem3" << "采购进货" << 8 << "CGZHGL"
                                     << "sftwo" << "sfone" << receipts << receiptLines << "zhdh" << fromOrder
                                     << receiptEdit << "" << exchangeQuestion;

    // A sales order brings no warehouse.
    const QString shipmentQuestion = QStringLiteral("销售出货中已经添加了这个商品编号,是否还要添加?");
    QTest::newRow("xsdd->xsch new") << "xsdd" << "xsch" << false << false << "N1" << "销售订单" << 1 << "CSDDGL" << "sfone"
                                    << "" << salesOrders << goods + QStringList{"备注"} << "dddh" << none
                                    << plus(salesNew, {{"ComboBox120", ""}}) << "赵六" << shipmentQuestion;
    QTest::newRow("xsdd->xsch edit") << "xsdd" << "xsch" << true << false << "N1" << "销售订单" << 2 << "CSDDGL" << "sfone"
                                     << "" << salesOrders << goods + QStringList{"备注"} << "dddh" << none
                                     << plus(salesEdit, {{"ComboBox120", "一号库"}}) << "" << shipmentQuestion;

    const QString salesReturnQuestion = QStringLiteral("销售退货中已经添加了这个商品编号,是否还要添加?");
    const QString salesExchangeQuestion = QStringLiteral("销售换货中已经添加了这个商品编号,是否还要添加?");
    const QStringList shipmentLines = goods + QStringList{"订单单号", "备注"};
    const QVariantMap fromSalesOrder = {{"dddh", "XD0009"}};
    const Boxes shipmentNew = plus(salesNew, {{"ComboBox120", "二号库"}});
    QTest::newRow("xsch->xsth new") << "xsch" << "xsth" << false << false << "N1" << "销售出货" << 1 << "XSCHGL" << "sfone"
                                    << "sftwo" << shipments << shipmentLines << "chdh" << fromSalesOrder
                                    << shipmentNew << "赵六" << salesReturnQuestion;
    QTest::newRow("xsch->xsth edit") << "xsch" << "xsth" << true << true << "N1" << "销售出货" << 2 << "XSCHGL" << "sfone"
                                     << "sftwo" << shipments << shipmentLines << "chdh" << fromSalesOrder
                                     << shipmentNew << "赵六" << salesReturnQuestion;
    QTest::newRow("xsch->xshh new") << "xsch" << "xshh" << false << false << "N1" << "销售出货" << 3 << "XSCHGL" << "sftwo"
                                    << "sfone" << shipments << shipmentLines << "chdh" << fromSalesOrder
                                    << shipmentNew << "赵六" << salesExchangeQuestion;
    QTest::newRow("xsch->xshh edit") << "xsch" << "xshh" << true << true << "N1" << "销售出货" << 4 << "XSCHGL" << "sftwo"
                                     << "sfone" << shipments << shipmentLines << "chdh" << fromSalesOrder
                                     << shipmentNew << "赵六" << salesExchangeQuestion;
}

// The dialog's popup item opens the source kind's picker under the route's
// caller code. It lists the sources not yet taken over by this route and not
// void, newest first (全部&A all of them); it refuses an unapproved or a
// void source; with 连续选择 ticked it stays open after a pick, and asks
// before taking goods already among the lines. A line comes with the
// source's quantity and price, the source's number in the target's link and
// the earlier documents it names; a dialog without partner takes the
// source's header. Nothing is marked before the save; the save marks the
// source, which is then offered no more.
void TestSourceLines::pickIntoTheDialog()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, edit);
    QFETCH(bool, emptied);
    QFETCH(QString, item);
    QFETCH(QString, itemCaption);
    QFETCH(int, callerCode);
    QFETCH(QString, iniSection);
    QFETCH(QString, flag);
    QFETCH(QString, otherFlag);
    QFETCH(QStringList, headerTitles);
    QFETCH(QStringList, lineTitles);
    QFETCH(QString, link);
    QFETCH(QVariantMap, links);
    QFETCH(Boxes, shown);
    QFETCH(QString, contact);
    QFETCH(QString, question);
    SeedSources(source, flag, otherFlag, links);
    if (edit)
        InsertEdited(target);
    const QString doc = Number(source, "0001");
    QStringList listed = {Number(source, "0005"), Number(source, "0002"), doc};
    QStringList all = {Number(source, "0005"), Number(source, "0004"), Number(source, "0003"),
                       Number(source, "0002"), doc};
    if (!otherFlag.isEmpty()) {
        listed.prepend(Number(source, "0006"));
        all.prepend(Number(source, "0006"));
    }

    DocumentForm *f = OpenKindDialog(target, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add, m_list);
    QVERIFY(f);
    QAction *a = f->popupItem(item);
    QVERIFY(a && a->isEnabled());
    QCOMPARE(a->text(), itemCaption);
    if (emptied)
        f->Header->Edit3->clear();
    const int before = f->ClientDataSet1->recordCount();
    bool stayedOpen = false;
    bool closed = false;
    QVERIFY(InSourcePicker(f, source, item, [&](QWidget *w) {
        auto *p = qobject_cast<SourceDocumentPicker *>(w);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), FindDocumentKind(source)->listCaption());
        QCOMPARE(p->callerCode(), callerCode);
        QCOMPARE(p->iniSection(), iniSection);
        QCOMPARE(Numbers(p->ADOQuery1), listed);
        QCOMPARE(Titles(p->DBGridEh1), headerTitles);
        QCOMPARE(Titles(p->DBGridEh2), lineTitles);
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), Number(source, "0002")));
        m_msgs->clear();
        p->SpeedButton55Click();
        QCOMPARE(m_msgs->texts(), QStringList{NotApproved});
        p->SpeedButton1Click();
        QCOMPARE(Numbers(p->ADOQuery1), all);
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), Number(source, "0003")));
        m_msgs->clear();
        p->SpeedButton2Click();
        QCOMPARE(m_msgs->texts(), QStringList{IsVoid});

        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), doc));
        p->CheckBox1->setChecked(true);
        QVERIFY(GoTo(p->ClientDataSet1, QStringLiteral("spbh"), QStringLiteral("SP01")));
        m_msgs->clear();
        p->SpeedButton55Click();
        stayedOpen = p->isVisible();
        QCOMPARE(m_msgs->count(), 0);
        m_msgs->answerNext(false);
        p->SpeedButton55Click(); // SP01 again: the question, No
        QCOMPARE(m_msgs->texts(), QStringList{question});
        QCOMPARE(f->ClientDataSet1->recordCount(), before + 1);
        p->CheckBox1->setChecked(false);
        QVERIFY(GoTo(p->ClientDataSet1, QStringLiteral("spbh"), QStringLiteral("SP02")));
        p->SpeedButton55Click();
        closed = !p->isVisible();
        QCOMPARE(m_msgs->texts(), QStringList{question});
        p->close();
    }));
    QVERIFY(stayedOpen);
    QVERIFY(closed);
    QCOMPARE(f->ClientDataSet1->recordCount(), before + 2);
    QCOMPARE(Cell(f, before, "spbh").toString(), QStringLiteral("SP01"));
    QCOMPARE(Cell(f, before, "sl").toDouble(), 3.0);
    QCOMPARE(Cell(f, before, "dj").toDouble(), 8.0); // the source's price, whatever the target's price source
    QCOMPARE(Cell(f, before, "je").toDouble(), 24.0);
    QCOMPARE(Cell(f, before + 1, "spbh").toString(), QStringLiteral("SP02"));
    QCOMPARE(Cell(f, before + 1, "je").toDouble(), 4.0);
    for (int r : {before, before + 1})
        QCOMPARE(Cell(f, r, link).toString(), doc);
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        QCOMPARE(Cell(f, before, it.key()).toString(), it.value().toString());
        QCOMPARE(Cell(f, before + 1, it.key()).toString(), QString());
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(it.key() + '=' + HeaderShown(f, it.key()), it.key() + '=' + it.value());
    if (!contact.isEmpty()) {
        const qint64 id = ContactId(Partner(source), contact);
        QCOMPARE(f->Header->ComboBox51->currentText(), ContactText(contact, id));
        QCOMPARE(f->Header->contactId(), QString::number(id));
    }
    QCOMPARE(Stored(source, doc, qPrintable(flag)), QStringLiteral("N")); // nothing stored before the save

    if (f->Header->ComboBox120 && f->Header->ComboBox120->currentText().isEmpty())
        f->Header->ComboBox120->setEditText(QStringLiteral("一号库"));
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored(source, doc, qPrintable(flag)), QStringLiteral("Y"));
    QCOMPARE(Stored(source, Number(source, "0005"), qPrintable(flag)), QStringLiteral("N"));
    QCOMPARE(StoredLinks(target, link, doc), QStringLiteral("SP01 SP02"));

    if (edit) // the edit dialog closes with its save: the next document's dialog
        f = OpenKindDialog(target, DocumentDialogRole::Add, m_list);
    else
        f->SpeedButton1->click(); // 开新单&N
    QVERIFY(f);
    QStringList again = {QStringLiteral("not opened")};
    QVERIFY(InSourcePicker(f, source, item, [&again](QWidget *p) {
        again = Numbers(static_cast<SourceDocumentPicker *>(p)->ADOQuery1);
        p->close();
    }));
    listed.removeOne(doc);
    QCOMPARE(again, listed);
}

// ------------------------------------------------------------------ approval in the picker

void TestSourceLines::approvalInThePicker_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("right");    // the source list's approve right
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("movesStock");  // and is held by an open stocktaking
    QTest::addColumn<fixture::StockRow>("approved"); // SP03 in 二号库 (5, 5, 0 before)

    QTest::newRow("cgsq->cgdd") << "cgsq" << "cgdd" << "N2" << "sfone" << "sqdh" << "04a1f1k5z" << ApproveStatus
                                << false << fixture::Row(5, 5, 0);
    QTest::newRow("cgdd->cgzh") << "cgdd" << "cgzh" << "N1" << "sfone" << "dddh" << "04a2f1k5z" << ApproveStatus
                                << false << fixture::Row(5, 5, 0);
    QTest::newRow("xsdd->xsch") << "xsdd" << "xsch" << "N1" << "sfone" << "dddh" << "05a1f1k5z" << ApproveStatus
                                << false << fixture::Row(5, 5, 0);
    QTest::newRow("cgzh->cgth") << "cgzh" << "cgth" << "MenuItem3" << "sfone" << "zhdh" << "04a3f1k5z" << ApproveIn
                                << true << fixture::Row(7, 7, 0);
    QTest::newRow("xsch->xsth") << "xsch" << "xsth" << "N1" << "sfone" << "chdh" << "05a2f1k5z" << ApproveOut
                                << true << fixture::Row(3, 5, 2);
}

// "审核&W" of the picker is the source list's approval: off, and doing
// nothing, without the list's approve right; with it, held by an open
// stocktaking of the source's warehouse where the kind moves stock, then
// asking the kind's question, approving under the operator and moving the
// stock. The row changes in place (the list is not read again) and can be
// picked at once, at the source's price. The source kind's list, open
// meanwhile, shows the approval in the document's row alone: its rows (not
// one written since it was read), their order and its current row stay.
void TestSourceLines::approvalInThePicker()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, item);
    QFETCH(QString, flag);
    QFETCH(QString, link);
    QFETCH(QString, right);
    QFETCH(QString, question);
    QFETCH(bool, movesStock);
    QFETCH(fixture::StockRow, approved);
    SeedSources(source, flag, QString(), {});
    fixture::SetStock("SP03", "CK02", 5, 5);
    const QString doc = Number(source, "0002");
    DocumentForm *f = OpenKindDialog(target, DocumentDialogRole::Add, m_list);
    QVERIFY(f);
    CurrentOperator.OperatorCode = QStringLiteral("00007");

    CurrentOperator.Rights = right + QStringLiteral("_1/");
    QVERIFY(InSourcePicker(f, source, item, [&](QWidget *w) {
        auto *p = static_cast<SourceDocumentPicker *>(w);
        QVERIFY(!p->SpeedButton6->isEnabled());
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), doc));
        m_msgs->clear();
        p->SpeedButton6Click();
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(Stored(source, doc, "sfsh"), QStringLiteral("N"));
        p->close();
    }));

    const std::unique_ptr<DocumentListWindow> sources = KindWindows::List(source);
    QVERIFY(sources);
    sources->show();
    QVERIFY(sources->OpenHeaders());
    QVERIFY(GoTo(sources->ADOQuery1, QStringLiteral("djbh"), Number(source, "0001")));
    fixture::InsertDocument(*FindDocumentKind(source), Number(source, "0009"), {fixture::Line{"SP01", 1, 1}},
                            {{"wldwbh", "NOBODY"}});
    const QStringList sourcesShown = Numbers(sources->ADOQuery1);

    CurrentOperator.Rights = right + QStringLiteral("_0/");
    bool closed = false;
    QVERIFY(InSourcePicker(f, source, item, [&](QWidget *w) {
        auto *p = static_cast<SourceDocumentPicker *>(w);
        QVERIFY(p->SpeedButton6->isEnabled());
        const QStringList listed = Numbers(p->ADOQuery1);
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), doc));
        m_msgs->clear();
        p->SpeedButton55Click();
        QCOMPARE(m_msgs->texts(), QStringList{NotApproved});
        if (movesStock) {
            fixture::OpenStocktaking(QStringLiteral("CK02"));
            m_msgs->clear();
            p->SpeedButton6Click();
            QCOMPARE(m_msgs->texts(), QStringList{Locked});
            QCOMPARE(Stored(source, doc, "sfsh"), QStringLiteral("N"));
            QCOMPARE(fixture::Stock("SP03", "CK02"), fixture::Row(5, 5, 0));
            fixture::Exec(QStringLiteral("delete from sp_sppdb"));
        }
        m_msgs->clear();
        p->SpeedButton6->click();
        QCOMPARE(m_msgs->texts(), QStringList{question});
        QCOMPARE(Stored(source, doc, "sfsh"), QStringLiteral("Y"));
        QCOMPARE(Stored(source, doc, "shrbh"), QStringLiteral("00007"));
        QCOMPARE(fixture::Stock("SP03", "CK02"), approved);
        QCOMPARE(p->ADOQuery1->text(QStringLiteral("djbh")), doc);
        QCOMPARE(p->ADOQuery1->text(QStringLiteral("sfsh")), QStringLiteral("Y"));
        QCOMPARE(Numbers(p->ADOQuery1), listed); // not read again
        m_msgs->clear();
        p->CheckBox1->setChecked(false);
        p->SpeedButton55Click();
        QCOMPARE(m_msgs->count(), 0);
        closed = !p->isVisible();
        p->close();
    }));
    QVERIFY(closed);
    QCOMPARE(LineCodes(f->ClientDataSet1), QStringList{"SP03"});
    QCOMPARE(Cell(f, 0, link).toString(), doc);
    QCOMPARE(Cell(f, 0, "dj").toDouble(), 1.5);
    QCOMPARE(f->Header->Edit3->text(), Partner(source));

    QCOMPARE(Numbers(sources->ADOQuery1), sourcesShown);
    QCOMPARE(sources->currentNumber(), Number(source, "0001"));
    const int row = sources->ADOQuery1->locate(QStringLiteral("djbh"), doc);
    QCOMPARE(sources->ADOQuery1->valueAt(row, QStringLiteral("sfsh")).toString(), QStringLiteral("Y"));
    QCOMPARE(sources->ADOQuery1->valueAt(row, QStringLiteral("shrxm")).toString(), CurrentOperator.OperatorName);
    QCOMPARE(KindWindows::RowColour(sources->DBGridEh1, row), QColor(Qt::blue));
}

// ------------------------------------------------------------------ a source of another partner

void TestSourceLines::sourceOfAnotherPartner_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("partner"); // entered in the dialog before the pick
    QTest::addColumn<QString>("picked");  // the source picked: 0001 of GYS01 or KH01, 0005 of another
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("message"); // empty: the lines are taken, the header stays
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("save");

    // The returns and exchanges of purchase receipts keep to their supplier
    // (letter case ignored).
    const QString returnRefusal = QStringLiteral("此单据的供应商与采购退货单的供应商不一致,不能选中!");
    const QString exchangeRefusal = QStringLiteral("此单据的供应商与采购换货单的供应商不一致,不能选中!");
    QTest::newRow("cgzh->cgth new, one line") << "cgzh" << "cgth" << false << "MenuItem3" << "sfone" << "GYS03"
                                              << "0001" << false << returnRefusal << QStringList() << false;
    QTest::newRow("cgzh->cgth new, every line") << "cgzh" << "cgth" << false << "MenuItem3" << "sfone" << "GYS03"
                                                << "0001" << true << returnRefusal << QStringList() << false;
    QTest::newRow("cgzh->cghh edit, every line") << "cgzh" << "cghh" << true << "MenuItem3" << "sftwo" << "GYS03"
                                                 << "0001" << true << exchangeRefusal << QStringList{"SP04"}
                                                 << false;
    QTest::newRow("cgzh->cgth new, same supplier in other letters")
        << "cgzh" << "cgth" << false << "MenuItem3" << "sfone" << "gys01" << "0001" << true << ""
        << QStringList{"SP01", "SP02"} << false;
    // The other routes take another partner's lines and keep the header.
    QTest::newRow("cgdd->cgzh new, another supplier") << "cgdd" << "cgzh" << false << "N1" << "sfone" << "GYS01"
                                                      << "0005" << true << "" << QStringList{"SP04"} << true;
    QTest::newRow("xsdd->xsch new, another customer") << "xsdd" << "xsch" << false << "N1" << "sfone" << "KH01"
                                                      << "0005" << true << "" << QStringList{"SP04"} << true;
}

// While the dialog names a partner, a source's header is not taken: the
// routes that keep to the partner refuse another partner's source (the
// picker stays open, nothing is appended), the others append its lines; the
// save then marks that source.
void TestSourceLines::sourceOfAnotherPartner()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, edit);
    QFETCH(QString, item);
    QFETCH(QString, flag);
    QFETCH(QString, partner);
    QFETCH(QString, picked);
    QFETCH(bool, all);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    QFETCH(bool, save);
    SeedSources(source, flag, QString(), {});
    if (edit)
        InsertEdited(target);
    const QString doc = Number(source, qPrintable(picked));
    DocumentForm *f = OpenKindDialog(target, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add, m_list);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    h->Edit3->setText(partner);
    h->Edit3Exit();
    if (h->ComboBox120)
        h->ComboBox120->setEditText(QStringLiteral("一号库"));
    const Boxes header = HeaderNow(f);
    bool stillOpen = false;
    m_msgs->clear();
    QVERIFY(InSourcePicker(f, source, item, [&](QWidget *p) {
        PickSource(p, doc, all, all ? QString() : QStringLiteral("SP02"));
        stillOpen = p->isVisible();
        p->close();
    }));
    QCOMPARE(HeaderNow(f), header);
    QCOMPARE(LineCodes(f->ClientDataSet1), lines);
    if (!message.isEmpty()) {
        QCOMPARE(m_msgs->texts(), QStringList{message});
        QVERIFY(stillOpen);
        return;
    }
    QCOMPARE(m_msgs->texts(), QStringList());
    QCOMPARE(Cell(f, lines.size() - 1, SourceLinkField(*FindDocumentKind(source), *FindDocumentKind(target)))
                 .toString(),
             doc);
    if (!save)
        return;
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored(source, doc, qPrintable(flag)), QStringLiteral("Y"));
    QCOMPARE(Stored(source, Number(source, "0001"), qPrintable(flag)), QStringLiteral("N"));
}

// ------------------------------------------------------------------ the save

void TestSourceLines::saveRefusesLinesOfAnotherPartner_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("flag");
    QTest::newRow("cgzh->cgth new") << "cgth" << false << "sfone";
    QTest::newRow("cgzh->cghh edit") << "cghh" << true << "sftwo";
}

// On a route that keeps to the partner, lines taken from a source keep
// naming it when the partner is changed afterwards; the save refuses them,
// stores nothing and marks nothing. Back to the source's partner, the same
// lines are saved.
void TestSourceLines::saveRefusesLinesOfAnotherPartner()
{
    QFETCH(QString, target);
    QFETCH(bool, edit);
    QFETCH(QString, flag);
    SeedSources(QStringLiteral("cgzh"), flag, QString(), {});
    InsertEdited(target);
    const QString receipt = Number(QStringLiteral("cgzh"), "0001");
    const DocumentKind &k = *FindDocumentKind(target);
    DocumentForm *f = OpenKindDialog(target, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add, m_list);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    if (!edit)
        h->Edit3->clear();
    QVERIFY(InSourcePicker(f, QStringLiteral("cgzh"), QStringLiteral("MenuItem3"),
                           [&receipt](QWidget *p) { PickSource(p, receipt, true); }));
    QCOMPARE(h->Edit3->text(), QStringLiteral("GYS01"));
    h->Edit3->setText(QStringLiteral("GYS03"));
    h->Edit3Exit();
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral("进货单号%1的供应商与本单据的供应商不一致!").arg(receipt)});
    QVERIFY(!f->isSaved());
    QCOMPARE(Stored("cgzh", receipt, qPrintable(flag)), QStringLiteral("N"));
    QCOMPARE(Count(QStringLiteral("select count(*) from %1").arg(k.headerTable())), 1);
    QCOMPARE(Count(QStringLiteral("select count(*) from %1").arg(k.lineTable())), 1);
    QCOMPARE(fixture::HeaderText(k, "X1", "wldwbh"), QStringLiteral("GYS01"));
    QCOMPARE(fixture::HeaderText(k, "X1", "czyxm"), QStringLiteral("录单员"));

    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
    m_msgs->clear();
    f->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{Saved});
    QCOMPARE(Stored("cgzh", receipt, qPrintable(flag)), QStringLiteral("Y"));
}

QTEST_MAIN(TestSourceLines)
#include "tst_sourcelines.moc"
