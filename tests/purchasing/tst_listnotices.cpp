// The purchase-receipt list window learns of changes made elsewhere - by the
// engine's services, with no dialog in between - from the engine's notices:
// a new document becomes its current row with its lines, an edited,
// approved, unapproved, voided or deleted one is shown as stored. Changes of
// another kind, and changes rolled back, leave it alone.
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentListWindow.h"
#include "engine/DocumentSaver.h"
#include "engine/ApprovalService.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

using namespace fixture;

namespace {

QString Number(int n)
{
    return QStringLiteral("CJ240506%1").arg(n, 4, 10, QLatin1Char('0'));
}

QVariantMap Header(const QString &sfsh = QStringLiteral("N"), const QString &sfzf = QStringLiteral("N"))
{
    return {{"ckbh", "CK01"},  {"ckmc", "一号库"}, {"wldwbh", "GYS01"}, {"wldwmc", "大成供应"},
            {"jbrxm", "李四"}, {"czyxm", "王五"},  {"sfsh", sfsh},      {"sfzf", sfzf}};
}

// The entry dialog's lines of a receipt: two goods.
void EntryLines(const DocumentKind &kind, DataSet *lines)
{
    QVector<DataSet::Field> fields;
    for (const QString &f : kind.lineFields) {
        const bool number = f == QLatin1String("sl") || f == QLatin1String("dj") || f == QLatin1String("je");
        fields.push_back(number ? DataSet::Field{f, DataSet::FieldKind::Float, 0}
                                : DataSet::Field{f, DataSet::FieldKind::Text, 100});
    }
    lines->setFields(fields);
    lines->createDataSet();
    for (const char *spbh : {"G1", "G2"}) {
        lines->append();
        for (const QString &f : kind.lineFields)
            if (f != QLatin1String("sl") && f != QLatin1String("dj") && f != QLatin1String("je"))
                lines->setValue(f, QString(""));
        lines->setValue(QStringLiteral("spbh"), QString::fromLatin1(spbh));
        lines->setValue(QStringLiteral("spmc"), QStringLiteral("商品") + QString::fromLatin1(spbh));
        lines->setValue(QStringLiteral("sl"), 2.0);
        lines->setValue(QStringLiteral("dj"), 3.0);
        lines->setValue(QStringLiteral("je"), 6.0);
        QVERIFY(lines->post());
    }
}

// The row of the list holding `djbh`, or -1.
int RowOf(const DocumentListWindow &list, const QString &djbh)
{
    return list.ADOQuery1->locate(QStringLiteral("djbh"), djbh);
}

} // namespace

class TestListNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        Session();
        // Two receipts on the list; the current row is the newest.
        InsertDocument(Kind("cgzh"), Number(1), {{"G1", 2}}, Header());
        InsertDocument(Kind("cgzh"), Number(2), {{"G3", 4}}, Header());
        m_list = std::make_unique<DocumentListWindow>(Kind("cgzh"));
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
        QVERIFY(m_list->OpenHeaders());
        QCOMPARE(m_list->ADOQuery1->recordCount(), 2);
        QCOMPARE(m_list->currentNumber(), Number(2));
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    void savedDocumentBecomesCurrentRow()
    {
        DataSet lines;
        EntryLines(Kind("cgzh"), &lines);
        const DocumentSaveResult saved = DocumentSaver::SaveNewDocument(Kind("cgzh"), Header(), lines);
        QVERIFY2(saved.ok, qPrintable(saved.message));

        QCOMPARE(m_list->ADOQuery1->recordCount(), 3);
        QCOMPARE(m_list->currentNumber(), saved.number);
        QCOMPARE(m_list->ADOQuery1->text("wldwmc"), QStringLiteral("大成供应"));
        // Its stored lines under it.
        QCOMPARE(m_list->ClientDataSet1->recordCount(), 2);
        QCOMPARE(m_list->ClientDataSet1->valueAt(1, "spbh").toString(), QStringLiteral("G2"));
    }

    // Each command run by the engine on the first receipt (not the current
    // one) shows in the list as stored.
    void changesElsewhereReachTheList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before"); // sfsh of the receipt before the command
        QTest::addColumn<bool>("listed");    // the receipt is still on the list
        QTest::addColumn<QString>("sfsh");
        QTest::addColumn<QString>("sfzf");
        QTest::addColumn<QString>("bz");
        QTest::newRow("approved") << "approve" << "N" << true << "Y" << "N" << "";
        QTest::newRow("unapproved") << "unapprove" << "Y" << true << "N" << "N" << "";
        QTest::newRow("voided") << "void" << "Y" << true << "Y" << "Y" << "";
        QTest::newRow("edited") << "edit" << "N" << true << "N" << "N" << "改过";
        QTest::newRow("deleted") << "delete" << "N" << false << "" << "" << "";
    }
    void changesElsewhereReachTheList()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(bool, listed);
        QFETCH(QString, sfsh);
        QFETCH(QString, sfzf);
        QFETCH(QString, bz);
        const DocumentKind &kind = Kind("cgzh");
        if (before == QLatin1String("Y")) {
            QString message;
            QVERIFY2(ApprovalService::Run(kind, ApprovalAction::Approve, Number(1), &message), qPrintable(message));
        }
        QCOMPARE(m_list->ADOQuery1->valueAt(RowOf(*m_list, Number(1)), "sfsh").toString(), before);

        QString message;
        bool done = false;
        if (command == QLatin1String("approve"))
            done = ApprovalService::Run(kind, ApprovalAction::Approve, Number(1), &message);
        else if (command == QLatin1String("unapprove"))
            done = ApprovalService::Run(kind, ApprovalAction::Unapprove, Number(1), &message);
        else if (command == QLatin1String("void"))
            done = ApprovalService::Run(kind, ApprovalAction::Void, Number(1), &message);
        else if (command == QLatin1String("delete"))
            done = DocumentSaver::DeleteDocument(kind, Number(1));
        else {
            DataSet lines;
            lines.setUpdateTable(kind.lineTable(), {QStringLiteral("id")}, QStringLiteral("id"));
            QVERIFY(lines.loadFromQuery(QStringLiteral("select * from sp_cgzhjlb where djbh=? order by id"), {Number(1)}));
            QVariantMap header = Header();
            header.insert(QStringLiteral("bz"), bz);
            const DocumentSaveResult saved = DocumentSaver::SaveEditedDocument(kind, Number(1), header, lines);
            done = saved.ok;
            message = saved.message;
        }
        QVERIFY2(done, qPrintable(message));

        const int row = RowOf(*m_list, Number(1));
        QCOMPARE(row >= 0, listed);
        QCOMPARE(m_list->ADOQuery1->recordCount(), listed ? 2 : 1);
        if (listed) {
            QCOMPARE(m_list->ADOQuery1->valueAt(row, "sfsh").toString(), sfsh);
            QCOMPARE(m_list->ADOQuery1->valueAt(row, "sfzf").toString(), sfzf);
            QCOMPARE(m_list->ADOQuery1->valueAt(row, "bz").toString(), bz);
        }
        // The list stays on the document it stood on.
        QCOMPARE(m_list->currentNumber(), Number(2));
    }

    // A change of another kind, and a save rolled back by the caller's
    // transaction, tell the list nothing: it is not read again.
    void otherChangesLeaveTheListAlone()
    {
        // A change written behind the list's back shows whether it was read
        // again.
        Exec("update sp_cgzhb set bz='悄悄改过' where djbh=?", {Number(2)});

        InsertDocument(Kind("cgdd"), QStringLiteral("CD2405060001"), {{"G1", 1}}, Header());
        QString message;
        QVERIFY2(ApprovalService::Run(Kind("cgdd"), ApprovalAction::Approve, QStringLiteral("CD2405060001"), &message),
                 qPrintable(message));
        {
            Db::TransactionGuard outer;
            DataSet lines;
            EntryLines(Kind("cgzh"), &lines);
            QVERIFY(DocumentSaver::SaveNewDocument(Kind("cgzh"), Header(), lines).ok);
            // outer rolls back
        }
        QCOMPARE(m_list->ADOQuery1->recordCount(), 2);
        QCOMPARE(m_list->currentNumber(), Number(2));
        QCOMPARE(m_list->ADOQuery1->text("bz"), QString());
        m_list->refresh();
        QCOMPARE(m_list->ADOQuery1->text("bz"), QStringLiteral("悄悄改过"));
    }

private:
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<DocumentListWindow> m_list;
};

QTEST_MAIN(TestListNotices)
#include "tst_listnotices.moc"
