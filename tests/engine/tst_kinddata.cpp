#include <QSqlRecord>
#include <QtTest>

#include "../pickers_stock/StockTestSupport.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "engine/ApprovalService.h"
#include "engine/DocumentSaver.h"
#include "engine/KindData.h"
#include "engine/kinds/KindCatalogue.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

using namespace StockTest;

// The engine alone knows every kind (nothing of the window layer is linked
// here): each kind's data is found by its code, agrees with the schema the
// program creates, its routes lead to known kinds whose flags exist, and a
// document is saved and approved from the data alone.
class TestKindData : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;

    static QStringList Columns(const QString &table)
    {
        QStringList columns;
        const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(table)).record();
        for (int i = 0; i < rec.count(); ++i)
            columns << rec.fieldName(i).toLower();
        return columns;
    }

    // The entry dialog's lines of a kind: each goods with quantity 2 (price
    // 3 where the kind prices its lines), `link` naming a source document.
    static void Lines(const KindData &kind, const QStringList &goods, DataSet *lines,
                      const QPair<QString, QString> &link = {})
    {
        static const QStringList numbers = {QStringLiteral("sl"), QStringLiteral("dj"), QStringLiteral("je")};
        QVector<DataSet::Field> fields;
        for (const QString &f : kind.lineFields)
            fields.push_back(numbers.contains(f) ? DataSet::Field{f, DataSet::FieldKind::Float, 0}
                                                 : DataSet::Field{f, DataSet::FieldKind::Text, 100});
        lines->setFields(fields);
        lines->createDataSet();
        for (const QString &spbh : goods) {
            lines->append();
            for (const QString &f : kind.lineFields)
                if (!numbers.contains(f))
                    lines->setValue(f, QString(""));
            lines->setValue(QStringLiteral("spbh"), spbh);
            lines->setValue(QStringLiteral("sl"), 2.0);
            if (kind.lineFields.contains(QStringLiteral("dj"))) {
                lines->setValue(QStringLiteral("dj"), 3.0);
                lines->setValue(QStringLiteral("je"), 6.0);
            }
            if (!link.first.isEmpty())
                lines->setValue(link.first, link.second);
            QVERIFY(lines->post());
        }
    }

    // A header every one-warehouse kind can take: the columns its table
    // lacks are left out by the save.
    static QVariantMap Header(const QString &partner = QStringLiteral("GYS01"))
    {
        return {{"ckbh", "CK01"},    {"ckmc", "一号库"}, {"wldwbh", partner}, {"wldwmc", "往来"},
                {"bmbh", "01"},      {"bmmc", "采购部"}, {"jbrxm", "李四"},   {"czyxm", "王五"},
                {"sfsh", "N"},       {"sfzf", "N"}};
    }

    static QString Flag(const QString &table, const QString &flag, const QString &djbh)
    {
        return Db::Scalar(QStringLiteral("select %1 from %2 where djbh=?").arg(flag, table), {djbh}).toString();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        DisplaySettings.QuantityFormat = QStringLiteral("0.##");
        DisplaySettings.PriceFormat = QStringLiteral("0.##");
        DisplaySettings.AmountFormat = QStringLiteral("0.##");
    }

    void cleanup() { m_app.reset(); }

    // Every kind once in the catalogue, under a number series of its own.
    void catalogueHoldsEachKindOnce()
    {
        QSet<QString> codes, series;
        for (const KindData &d : AllKindData()) {
            codes << d.code;
            series << d.series;
            QCOMPARE(FindKindData(d.code), &d);
        }
        QCOMPARE(codes.size(), int(AllKindData().size()));
        QCOMPARE(series.size(), int(AllKindData().size()));
    }

    void kindAgreesWithSchema_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"cgsq", "cgdd", "cgzh", "cgth", "cghh", "xsbj", "xsdd", "xsch", "xsth",
                                 "xshh", "lyd",  "lyghd", "jrd", "jrghd", "jcd", "jcghd", "hzd",  "zsd",
                                 "spdb", "spbs", "spby", "qtrk", "qtck", "sppd", "skd",  "fkd"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // The kind's tables exist with its line fields and links; each route's
    // source is a known kind whose header has the route's flag, the kind
    // taking its number into one of its links; the popup's source items are
    // the routes'; the flags a kind has are the ones routes from it set.
    void kindAgreesWithSchema()
    {
        QFETCH(QString, code);
        const KindData *kind = FindKindData(code);
        QVERIFY(kind);
        QCOMPARE(&KindDataOf(*kind), kind);
        QCOMPARE(kind->code, code);

        const QStringList header = Columns(kind->headerTable());
        const QStringList lineColumns = Columns(kind->lineTable());
        QVERIFY2(header.contains(QStringLiteral("djbh")), qPrintable(kind->headerTable()));
        for (const QString &f : kind->lineFields)
            QVERIFY2(lineColumns.contains(f), qPrintable(kind->lineTable() + QLatin1Char('.') + f));
        QCOMPARE(kind->sourceLinks.size(), kind->links.size());
        for (const LinkColumn &l : kind->links) {
            QVERIFY2(kind->lineFields.contains(l.field), qPrintable(l.field));
            QVERIFY(kind->sourceLinks.contains(l.field));
        }
        QCOMPARE(header.contains(QStringLiteral("sfone")), kind->hasSfone);
        QCOMPARE(header.contains(QStringLiteral("sftwo")), kind->hasSftwo);

        for (const SourceRoute &r : kind->routes) {
            const KindData *source = FindKindData(r.sourceKind);
            QVERIFY2(source, qPrintable(r.sourceKind));
            QVERIFY2(Columns(source->headerTable()).contains(r.flag), qPrintable(source->headerTable() + r.flag));
            QVERIFY2(kind->sourceLinks.contains(r.linkField), qPrintable(r.linkField));
            QCOMPARE(kind->routeAt(r.popupItem), &r);
            bool offered = false;
            for (const PopupItem &p : kind->popup)
                offered = offered || (p.name == r.popupItem && p.command == PopupCommand::Source);
            QVERIFY2(offered, qPrintable(r.popupItem));
        }
        for (const PopupItem &p : kind->popup)
            if (p.command == PopupCommand::Source)
                QVERIFY2(kind->routeAt(p.name), qPrintable(p.name));

        // A follow-on flag of the kind is set by a route from it, and only
        // by one route of each kind taking it over.
        for (const QString &flag : {QStringLiteral("sfone"), QStringLiteral("sftwo")}) {
            int setters = 0;
            for (const KindData &other : AllKindData())
                for (const SourceRoute &r : other.routes)
                    setters += r.sourceKind == code && r.flag == flag;
            QCOMPARE(setters > 0, flag == QLatin1String("sfone") ? kind->hasSfone : kind->hasSftwo);
            QVERIFY(setters <= 1);
        }

        if (kind->approval == ApprovalKind::SettlementPaid) {
            const KindData *settled = FindKindData(kind->settledKind);
            QVERIFY2(settled, qPrintable(kind->settledKind));
            QVERIFY(Columns(settled->headerTable()).contains(QStringLiteral("yje")));
        }
    }

    // A purchase receipt saved and approved through the engine, by its data
    // alone, puts its goods into the warehouse; unapproval takes them out.
    void receiptMovesStock()
    {
        QVERIFY(AddGoods({"G1", "一号商品"}));
        QVERIFY(AddGoods({"G2", "二号商品"}));
        QVERIFY(AddWarehouse("CK01", "一号库"));
        QVERIFY(SetStock("G1", "CK01", 5, 5));
        const KindData *receipt = FindKindData(QStringLiteral("cgzh"));
        QVERIFY(receipt);

        DataSet lines;
        Lines(*receipt, {"G1", "G2"}, &lines);
        const DocumentSaveResult saved = DocumentSaver::SaveNewDocument(*receipt, Header(), lines);
        QVERIFY2(saved.ok, qPrintable(saved.message + saved.error));
        QVERIFY(saved.number.startsWith(receipt->series));
        QCOMPARE(StockRow("G1", "CK01"), R(5, 5, 0));

        QString message;
        QVERIFY2(ApprovalService::Run(*receipt, ApprovalAction::Approve, saved.number, &message), qPrintable(message));
        QCOMPARE(StockRow("G1", "CK01"), R(7, 7, 0));
        QCOMPARE(StockRow("G2", "CK01"), R(2, 2, 0));

        QVERIFY2(ApprovalService::Run(*receipt, ApprovalAction::Unapprove, saved.number, &message),
                 qPrintable(message));
        QCOMPARE(StockRow("G1", "CK01"), R(5, 5, 0));
        QCOMPARE(StockRow("G2", "CK01"), R(0, 0, 0));
    }

    // Every one-warehouse kind moves its stock the way its data says.
    void oneWarehouseKindMovesItsWay_data()
    {
        QTest::addColumn<QString>("code");
        for (const KindData &d : AllKindData())
            if (d.approval == ApprovalKind::WarehouseStock)
                QTest::newRow(qPrintable(d.code)) << d.code;
    }
    void oneWarehouseKindMovesItsWay()
    {
        QFETCH(QString, code);
        QVERIFY(AddGoods({"G1", "一号商品"}));
        QVERIFY(AddWarehouse("CK01", "一号库"));
        const KindData &kind = KindDataOf(*FindKindData(code));
        DataSet lines;
        Lines(kind, {"G1"}, &lines);
        const DocumentSaveResult saved = DocumentSaver::SaveNewDocument(kind, Header(), lines);
        QVERIFY2(saved.ok, qPrintable(saved.message + saved.error));
        QString message;
        QVERIFY2(ApprovalService::Run(kind, ApprovalAction::Approve, saved.number, &message), qPrintable(message));
        const bool in = kind.direction == StockDirection::StockIn;
        QVERIFY(in || kind.direction == StockDirection::StockOut);
        QCOMPARE(StockRow("G1", "CK01"), in ? R(2, 2, 0) : R(-2, 0, 2));
    }

    // A receipt taking an order's lines marks the order as taken over (the
    // route's flag), and a return refuses a receipt of another supplier.
    void routesMarkAndKeepToThePartner()
    {
        QVERIFY(AddGoods({"G1", "一号商品"}));
        QVERIFY(AddWarehouse("CK01", "一号库"));
        const KindData &order = *FindKindData(QStringLiteral("cgdd"));
        const KindData &receipt = *FindKindData(QStringLiteral("cgzh"));
        const KindData &ret = *FindKindData(QStringLiteral("cgth"));

        DataSet orderLines;
        Lines(order, {"G1"}, &orderLines);
        const DocumentSaveResult ordered = DocumentSaver::SaveNewDocument(order, Header(), orderLines);
        QVERIFY2(ordered.ok, qPrintable(ordered.message + ordered.error));
        QCOMPARE(Flag(order.headerTable(), "sfone", ordered.number), QStringLiteral("N"));

        const SourceRoute *fromOrder = receipt.routeFrom(order.code);
        QVERIFY(fromOrder);
        DataSet receiptLines;
        Lines(receipt, {"G1"}, &receiptLines, {fromOrder->linkField, ordered.number});
        const DocumentSaveResult received = DocumentSaver::SaveNewDocument(receipt, Header(), receiptLines);
        QVERIFY2(received.ok, qPrintable(received.message + received.error));
        QCOMPARE(Flag(order.headerTable(), fromOrder->flag, ordered.number), QStringLiteral("Y"));

        const SourceRoute *fromReceipt = ret.routeFrom(receipt.code);
        QVERIFY(fromReceipt);
        DataSet returnLines;
        Lines(ret, {"G1"}, &returnLines, {fromReceipt->linkField, received.number});
        const DocumentSaveResult refused = DocumentSaver::SaveNewDocument(ret, Header("GYS02"), returnLines);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message,
                 QStringLiteral("进货单号") + received.number + QStringLiteral("的供应商与本单据的供应商不一致!"));
        QCOMPARE(Flag(receipt.headerTable(), fromReceipt->flag, received.number), QStringLiteral("N"));
    }

private:
    static Row R(double kcsl, double rksl, double cksl) { return {true, kcsl, rksl, cksl, 0}; }
};

QTEST_GUILESS_MAIN(TestKindData)
#include "tst_kinddata.moc"
