// The document pickers learn of changes made elsewhere from the engine's
// notices while they are open: the source-document picker of a purchase
// return shows a receipt approved, voided or deleted by the engine as
// stored, and the open-amount picker of a payment shows what a payment
// approved or taken back has settled (a receipt settled in full leaves its
// list). Changes that do not concern a picker's list leave it alone.
#include <QtTest>
#include <memory>

#include "MoneyFixtures.h"
#include "documents/SourcePicker.h"
#include "engine/ApprovalService.h"
#include "engine/DocumentSaver.h"
#include "platform/db/DataSet.h"

using namespace fixture;

namespace {

const QString Receipt1 = QStringLiteral("CJ2405060001");
const QString Receipt2 = QStringLiteral("CJ2405060002");

QVariantMap Supplier(const QString &sfsh = QStringLiteral("N"))
{
    return {{"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}, {"ckbh", "CK01"}, {"ckmc", "一号库"}, {"sfsh", sfsh}};
}

int RowOf(const DataSet *headers, const QString &djbh)
{
    return headers->locate(QStringLiteral("djbh"), djbh);
}

QString Current(const DataSet *headers)
{
    return headers->recNo() >= 0 ? headers->text(QStringLiteral("djbh")) : QString();
}

} // namespace

class TestPickerNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        Session();
    }
    void cleanup() { m_app.reset(); }

    // The receipt picker of a purchase return, standing on the newer
    // receipt, while the engine changes the older one.
    void sourcePickerShowsStoredReceipts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("listed"); // the receipt is still on the list
        QTest::addColumn<QString>("sfsh");
        QTest::newRow("approved") << "approve" << true << "Y";
        QTest::newRow("voided") << "void" << false << "";
        QTest::newRow("deleted") << "delete" << false << "";
    }
    void sourcePickerShowsStoredReceipts()
    {
        QFETCH(QString, command);
        QFETCH(bool, listed);
        QFETCH(QString, sfsh);
        const DocumentKind &cgzh = Kind("cgzh");
        InsertDocument(cgzh, Receipt1, {Line{"SP01", 3, 2}}, Supplier(command == "void" ? "Y" : "N"));
        InsertDocument(cgzh, Receipt2, {Line{"SP02", 1, 4}}, Supplier());
        DataSet lines;
        SourcePickTarget target;
        target.kind = &Kind("cgth");
        target.lines = &lines;
        target.partnerEmpty = [] { return false; };
        target.copyHeader = [](const QVariantMap &) {};
        SourceDocumentPicker picker(cgzh);
        QVERIFY(picker.Prepare(target));
        QCOMPARE(picker.ADOQuery1->recordCount(), 2);
        QCOMPARE(Current(picker.ADOQuery1), Receipt2);

        QString message;
        bool done = false;
        if (command == QLatin1String("approve"))
            done = ApprovalService::Run(cgzh, ApprovalAction::Approve, Receipt1, &message);
        else if (command == QLatin1String("void"))
            done = ApprovalService::Run(cgzh, ApprovalAction::Void, Receipt1, &message);
        else
            done = DocumentSaver::DeleteDocument(cgzh, Receipt1);
        QVERIFY2(done, qPrintable(message));

        const int row = RowOf(picker.ADOQuery1, Receipt1);
        QCOMPARE(row >= 0, listed);
        QCOMPARE(picker.ADOQuery1->recordCount(), listed ? 2 : 1);
        if (listed)
            QCOMPARE(picker.ADOQuery1->valueAt(row, "sfsh").toString(), sfsh);
        // The picker stays on the receipt it stood on, its lines under it.
        QCOMPARE(Current(picker.ADOQuery1), Receipt2);
        QCOMPARE(picker.ClientDataSet1->recordCount(), 1);
        QCOMPARE(picker.ClientDataSet1->text("spbh"), QStringLiteral("SP02"));
    }

    // The payment picker lists the supplier's receipts still open; payments
    // approved and taken back by the engine move the settled amounts.
    void openAmountPickerShowsSettledAmounts()
    {
        const DocumentKind &fkd = Kind("fkd");
        money::Settled(QStringLiteral("cgzh"), Receipt1, 10);
        money::Settled(QStringLiteral("cgzh"), Receipt2, 20);
        InsertDocument(fkd, QStringLiteral("FK1"), {Line{Receipt1, 4, 0}}, {{"wldwbh", "GYS01"}});
        InsertDocument(fkd, QStringLiteral("FK2"), {Line{Receipt1, 6, 0}}, {{"wldwbh", "GYS01"}});
        std::unique_ptr<OpenAmountPicker> picker(NewOpenAmountPicker(fkd, nullptr));
        QVERIFY(picker->Prepare(QStringLiteral("GYS01"), false, nullptr));
        QCOMPARE(picker->ADOQuery1->recordCount(), 2);
        QCOMPARE(Current(picker->ADOQuery1), Receipt2);

        QString message;
        QVERIFY2(ApprovalService::Run(fkd, ApprovalAction::Approve, QStringLiteral("FK1"), &message),
                 qPrintable(message));
        QCOMPARE(picker->ADOQuery1->valueAt(RowOf(picker->ADOQuery1, Receipt1), "yje").toDouble(), 4.0);
        // Settled in full: no longer open.
        QVERIFY2(ApprovalService::Run(fkd, ApprovalAction::Approve, QStringLiteral("FK2"), &message),
                 qPrintable(message));
        QCOMPARE(RowOf(picker->ADOQuery1, Receipt1), -1);
        QCOMPARE(Current(picker->ADOQuery1), Receipt2);
        // Taken back: open again.
        QVERIFY2(ApprovalService::Run(fkd, ApprovalAction::Unapprove, QStringLiteral("FK2"), &message),
                 qPrintable(message));
        QCOMPARE(picker->ADOQuery1->valueAt(RowOf(picker->ADOQuery1, Receipt1), "yje").toDouble(), 4.0);
        QCOMPARE(Current(picker->ADOQuery1), Receipt2);
    }

    // Changes of kinds a picker does not list, and a change rolled back,
    // leave its list unread.
    void otherChangesLeaveThePickerAlone()
    {
        money::Settled(QStringLiteral("cgzh"), Receipt1, 10);
        std::unique_ptr<OpenAmountPicker> picker(NewOpenAmountPicker(Kind("fkd"), nullptr));
        QVERIFY(picker->Prepare(QStringLiteral("GYS01"), false, nullptr));
        // Written behind the picker's back: shows whether it read again.
        Exec("update sp_cgzhb set bz='悄悄改过' where djbh=?", {Receipt1});

        InsertDocument(Kind("cgdd"), QStringLiteral("CD1"), {Line{"SP01", 1, 1}}, Supplier());
        QString message;
        QVERIFY2(ApprovalService::Run(Kind("cgdd"), ApprovalAction::Approve, QStringLiteral("CD1"), &message),
                 qPrintable(message));
        InsertDocument(Kind("fkd"), QStringLiteral("FK1"), {Line{Receipt1, 4, 0}}, {{"wldwbh", "GYS01"}});
        {
            Db::TransactionGuard outer;
            QVERIFY(ApprovalService::Run(Kind("fkd"), ApprovalAction::Approve, QStringLiteral("FK1"), &message));
            // outer rolls back
        }
        QCOMPARE(picker->ADOQuery1->text("bz"), QString());
        QCOMPARE(picker->ADOQuery1->number("yje"), 0.0);
    }

private:
    std::unique_ptr<TestAppDir> m_app;
};

QTEST_MAIN(TestPickerNotices)
#include "tst_pickernotices.moc"
