// The lists and the entry and edit dialogs of the kinds that take goods back
// from an earlier document (purchase and sales returns and exchanges), a
// row per kind: its names and captions, the columns of its grids, the stock
// its approval moves and the questions it asks.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DocumentFixtures.h"
#include "EntryFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"

Q_DECLARE_METATYPE(fixture::StockRow)

using namespace entry;
using namespace entry::Texts;

namespace {

using KindWindows::PopupItems;
using KindWindows::Titles;

// The five staff boxes of a customer (主任, 开发员, 跟单员, 业务员, 所属部门).
QStringList StaffShown(QWidget *form)
{
    QStringList names;
    for (const char *box : {"Edit31", "Edit32", "Edit33", "Edit34", "Edit35"}) {
        auto *e = form->findChild<QLineEdit *>(QString::fromLatin1(box));
        names << (e ? e->text() : QStringLiteral("(none)"));
    }
    return names;
}

QStringList PurchaseHeaderTitles(const QString &dateCaption)
{
    return {"单据编号", dateCaption, "出库仓库", "供应商编号", "供应商名称", "总额", "税率(%)",
            "结帐方式", "供应商单号", "地址", "电话", "传真", "联系人", "部门", "联系电话", "审核",
            "审核人", "作废", "作废人", "经办人", "操作员", "操作日期", "审核日期", "作废日期", "备注"};
}

QStringList SalesHeaderTitles(const QString &dateCaption, const QString &warehouseCaption)
{
    return {"单据编号", dateCaption, warehouseCaption, "客户编号", "客户名称", "总额", "税率(%)",
            "结帐方式", "客户单号", "地址", "电话", "传真", "主任", "开发员", "跟单员", "业务员",
            "所属部门", "联系人", "部门", "联系电话", "审核", "审核人", "作废", "作废人", "经办人",
            "操作员", "操作日期", "审核日期", "作废日期", "备注"};
}

} // namespace

class TestReturnKinds : public QObject, public KindTestFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsOfTheKinds_data();
    void listsOfTheKinds();
    void dialogsOfTheKinds_data();
    void dialogsOfTheKinds();

private:
    std::unique_ptr<DocumentListWindow> m_list;
};

void TestReturnKinds::init()
{
    openKindTest();
}

void TestReturnKinds::cleanup()
{
    m_list.reset();
    closeKindTest();
}

// ------------------------------------------------------------------ lists

void TestReturnKinds::listsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QStringList>("headerTitles");
    QTest::addColumn<QStringList>("lineTitles");
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<QStringList>("questions"); // approve, unapprove, void
    // SP01 in 一号库 before; SP01 and SP04 (no stock row before) after
    // approving 3 of SP01 and 2 of SP04.
    QTest::addColumn<fixture::StockRow>("stock");
    QTest::addColumn<fixture::StockRow>("approved");
    QTest::addColumn<fixture::StockRow>("newRowApproved");

    const QStringList purchaseLines = {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                       "金额", "条形码", "申请单号", "订单单号", "进货单号", "备注"};
    const QStringList salesLines = {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量",
                                    "单价", "金额", "条形码", "订单单号", "出货单号", "备注"};
    // A purchase return or exchange takes goods out (stock may go below zero).
    QTest::newRow("cgth") << "cgth" << "sp_cgthgl_frm" << "采购退货管理" << "GYS01" << PurchaseHeaderTitles("退货日期")
                          << purchaseLines
                          << QStringList{"采购退货打印", "采购退货设计", "采购退货列表", "采购退货商品信息"}
                          << QStringList{ApproveOut, UnapproveIn, VoidIn} << fixture::Row(10, 10, 0)
                          << fixture::Row(7, 10, 3) << fixture::Row(-2, 0, 2);
    QTest::newRow("cghh") << "cghh" << "sp_cghhgl_frm" << "采购换货管理" << "GYS01" << PurchaseHeaderTitles("换货日期")
                          << purchaseLines
                          << QStringList{"采购换货打印", "采购换货设计", "采购换货列表", "采购换货商品信息"}
                          << QStringList{ApproveOut, UnapproveIn, VoidIn} << fixture::Row(10, 10, 0)
                          << fixture::Row(7, 10, 3) << fixture::Row(-2, 0, 2);
    // A sales return brings goods in, a sales exchange takes them out; the
    // customer's staff are columns of the list.
    QTest::newRow("xsth") << "xsth" << "sp_xsthgl_frm" << "销售退货管理" << "KH01"
                          << SalesHeaderTitles("退货日期", "入库仓库") << salesLines
                          << QStringList{"销售退货打印", "销售退货设计", "销售退货列表", "销售退货商品信息"}
                          << QStringList{ApproveIn, UnapproveOut, VoidOut} << fixture::Row(20, 30, 10)
                          << fixture::Row(23, 33, 10) << fixture::Row(2, 2, 0);
    QTest::newRow("xshh") << "xshh" << "sp_xshhgl_frm" << "销售换货管理" << "KH01"
                          << SalesHeaderTitles("换货日期", "出库仓库") << salesLines
                          << QStringList{"销售换货打印", "销售换货设计", "销售换货列表", "销售换货商品信息"}
                          << QStringList{ApproveOut, UnapproveIn, VoidIn} << fixture::Row(20, 30, 10)
                          << fixture::Row(17, 30, 13) << fixture::Row(-2, 0, 2);
}

// Each list shows its kind with its warehouse, the partner's number and no
// due date, the lines with the documents they came from; approving moves
// the quantities in the kind's direction (a missing stock row is created),
// unapproving and voiding move them back.
void TestReturnKinds::listsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, partner);
    QFETCH(QStringList, headerTitles);
    QFETCH(QStringList, lineTitles);
    QFETCH(QStringList, menuItems);
    QFETCH(QStringList, questions);
    QFETCH(fixture::StockRow, stock);
    QFETCH(fixture::StockRow, approved);
    QFETCH(fixture::StockRow, newRowApproved);
    fixture::SetStock("SP01", "CK01", stock.kcsl, stock.rksl, stock.cksl);
    const DocumentKind &k = *FindDocumentKind(kind);
    fixture::InsertDocument(k, QStringLiteral("X1"), {fixture::Line{"SP01", 3, 2.5}, fixture::Line{"SP04", 2, 1}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}, {"wldwbh", partner}});
    DocumentForm *dialog = OpenKindDialog(kind, DocumentDialogRole::Add, m_list);
    QVERIFY(dialog);
    dialog->close();
    DocumentListWindow *w = m_list.get();
    QCOMPARE(w->objectName(), form);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Titles(w->DBGridEh1), headerTitles);
    QCOMPARE(Titles(w->DBGridEh2), lineTitles);
    QCOMPARE(QStringList({w->N1->text(), w->N3->text(), w->N4->text(), w->N6->text()}), menuItems);
    QCOMPARE(w->SpeedButton6->text(), QStringLiteral("审核&W"));

    m_msgs->clear();
    w->SpeedButton6->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[0]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), approved);
    QCOMPARE(fixture::Stock("SP04", "CK01"), newRowApproved);
    m_msgs->clear();
    w->SpeedButton7->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[1]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), stock);
    QCOMPARE(fixture::Stock("SP04", "CK01"), fixture::Row(0, 0, 0));
    w->SpeedButton6->click();
    m_msgs->clear();
    w->SpeedButton8->click();
    QCOMPARE(m_msgs->texts(), QStringList{questions[2]});
    QCOMPARE(fixture::Stock("SP01", "CK01"), stock);
    QCOMPARE(fixture::HeaderText(k, "X1", "sfzf"), QStringLiteral("Y"));
    QCOMPARE(fixture::HeaderText(k, "X1", "sfsh"), QStringLiteral("Y"));
}

// ------------------------------------------------------------------ dialogs

void TestReturnKinds::dialogsOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dateCaption");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::addColumn<QString>("customer"); // entered to show his staff (none for a supplier's kinds)
    QTest::addColumn<QStringList>("popup");
    QTest::addColumn<QString>("sourceColumn"); // the last line column
    QTest::addColumn<QString>("importTemplate");

    const QStringList purchasePopup = {"MenuItem3 采购进货", "MenuItem2 供应商--商品关联", "N1 商品库存信息"};
    const QStringList salesPopup = {"N1 销售出货", "MenuItem2 客户--商品关联", "MenuItem3 商品库存信息"};
    QTest::newRow("cgth new") << "cgth" << false << "sp_cgthgladd_frm" << "添加采购退货" << "退货日期" << "出库仓库"
                              << "" << purchasePopup << "进货单号" << "采购退货单.xlsx";
    QTest::newRow("cgth edit") << "cgth" << true << "sp_cgthglupdate_frm" << "修改采购退货" << "退货日期"
                               << "出库仓库" << "" << purchasePopup << "进货单号" << "采购退货单.xlsx";
    QTest::newRow("cghh new") << "cghh" << false << "sp_cghhgladd_frm" << "添加采购换货" << "换货日期" << "出库仓库"
                              << "" << purchasePopup << "进货单号" << "采购换货单.xlsx";
    QTest::newRow("cghh edit") << "cghh" << true << "sp_cghhglupdate_frm" << "修改采购换货" << "换货日期"
                               << "出库仓库" << "" << purchasePopup << "进货单号" << "采购换货单.xlsx";
    QTest::newRow("xsth new") << "xsth" << false << "sp_xsthgladd_frm" << "添加销售退货" << "退货日期" << "入库仓库"
                              << "KH01" << salesPopup << "出货单号" << "销售退货单.xlsx";
    QTest::newRow("xsth edit") << "xsth" << true << "sp_xsthglupdate_frm" << "修改销售退货" << "退货日期"
                               << "入库仓库" << "KH01" << salesPopup << "出货单号" << "销售退货单.xlsx";
    QTest::newRow("xshh new") << "xshh" << false << "sp_xshhgladd_frm" << "添加销售换货" << "换货日期" << "出库仓库"
                              << "KH01" << salesPopup << "出货单号" << "销售换货单.xlsx";
    QTest::newRow("xshh edit") << "xshh" << true << "sp_xshhglupdate_frm" << "修改销售换货" << "换货日期"
                               << "出库仓库" << "KH01" << salesPopup << "出货单号" << "销售换货单.xlsx";
}

// The kind's warehouse (always required), the partner's number, no due
// date, a customer's staff shown once the customer is entered; 其它信息&B
// offers the source documents, the partner's goods and the stock in this
// order; the lines end with the source's number; 导入&R imports into the
// dialog's lines from the kind's template.
void TestReturnKinds::dialogsOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QString, dateCaption);
    QFETCH(QString, warehouseCaption);
    QFETCH(QString, customer);
    QFETCH(QStringList, popup);
    QFETCH(QString, sourceColumn);
    QFETCH(QString, importTemplate);
    fixture::InsertDocument(*FindDocumentKind(kind), QStringLiteral("X1"), {fixture::Line{"SP01", 2, 3}},
                            {{"ckbh", "CK01"}, {"ckmc", "一号库"}});
    DocumentForm *f = OpenKindDialog(kind, edit ? DocumentDialogRole::Edit : DocumentDialogRole::Add, m_list);
    QVERIFY(f);
    DocumentHeaderBlocks *h = f->Header;
    QCOMPARE(f->objectName(), form);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(h->caption(QStringLiteral("DateTimePicker1"))->text(), dateCaption);
    QVERIFY(h->ComboBox120);
    QCOMPARE(h->caption(QStringLiteral("ComboBox120"))->text(), warehouseCaption);
    QCOMPARE(DocumentHeaderBlocks::CaptionColor(h->caption(QStringLiteral("ComboBox120"))),
             DocumentHeaderBlocks::Red());
    QVERIFY(h->Edit77);
    QVERIFY(!h->DateTimePicker3);
    if (!customer.isEmpty()) {
        h->Edit3->setText(customer);
        h->Edit3Exit();
        QCOMPARE(StaffShown(f), QStringList({"周主任", "吴开发", "郑跟单", "王业务", "销售部"}));
    }
    QCOMPARE(PopupItems(f), popup);
    QCOMPARE(f->DBGridEh1->column(f->DBGridEh1->columnCount() - 1).title, sourceColumn);
    QCOMPARE(FindDocumentKind(kind)->importTemplate, importTemplate);
    QVERIFY(InLineImport(f, kind, [&importTemplate](DocumentLineImportDialog *d) {
        ImportsIntoItsDialog(d, importTemplate);
        d->close();
    }));
}

QTEST_MAIN(TestReturnKinds)
#include "tst_returnkinds.moc"
