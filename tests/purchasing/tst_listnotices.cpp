// The purchase-receipt list window learns of changes made elsewhere - by the
// engine's services, with no dialog in between - from the engine's notices:
// a new document becomes its current row with its lines, an edited,
// approved, unapproved, voided or deleted one is shown as stored, in its own
// row, whatever the list shows (rows it appended, a search, the newest 100).
// Changes of another kind, and changes rolled back, leave it alone.
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "documents/DocumentListWindow.h"
#include "engine/DocumentSaver.h"
#include "engine/ApprovalService.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/grid/DBGridEh.h"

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

// Runs a command of the engine on a receipt, as another window does; the
// edit gives the receipt the remark 改过, the total 99 and its first line the
// quantity 7.
bool RunElsewhere(const QString &command, const QString &djbh, QString *message)
{
    const DocumentKind &kind = Kind("cgzh");
    if (command == QLatin1String("approve"))
        return ApprovalService::Run(kind, ApprovalAction::Approve, djbh, message);
    if (command == QLatin1String("unapprove"))
        return ApprovalService::Run(kind, ApprovalAction::Unapprove, djbh, message);
    if (command == QLatin1String("void"))
        return ApprovalService::Run(kind, ApprovalAction::Void, djbh, message);
    if (command == QLatin1String("delete"))
        return DocumentSaver::DeleteDocument(kind, djbh);
    DataSet lines;
    lines.setFields({{QStringLiteral("id"), DataSet::FieldKind::Integer, 0},
                     {QStringLiteral("spbh"), DataSet::FieldKind::Text, 100},
                     {QStringLiteral("sl"), DataSet::FieldKind::Float, 0}});
    lines.createDataSet();
    lines.setUpdateTable(kind.lineTable(), {QStringLiteral("id")}, QStringLiteral("id"));
    lines.setCachedUpdates(true);
    if (!lines.loadFromQuery(QStringLiteral("select * from sp_cgzhjlb where djbh=? order by id"), {djbh}))
        return false;
    lines.first();
    lines.edit();
    lines.setValue(QStringLiteral("sl"), 7.0);
    lines.post();
    QVariantMap header = Header();
    header.insert(QStringLiteral("bz"), QStringLiteral("改过"));
    header.insert(QStringLiteral("ze"), 99.0);
    const DocumentSaveResult saved = DocumentSaver::SaveEditedDocument(kind, djbh, header, lines);
    *message = saved.message;
    return saved.ok;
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

    // A document changed elsewhere is read again in its own row: the rows
    // the list shows - with a receipt it appended after its save, as a
    // search found them, the newest 100 - their order and the current row
    // stay, and the row shows the stored state, approver, total and colour
    // (a deleted receipt leaves). A receipt the list does not show is not
    // added, nor one written after the list was read.
    void changedDocumentReadInPlace_data()
    {
        QTest::addColumn<QString>("list");    // all receipts, "search" (0001 and 0002), "newest" 100 of 102
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("changed");     // the receipt changed, Number(n)
        QTest::addColumn<int>("current");     // the receipt the list stands on; 0: the one it appended
        QTest::addColumn<QString>("before");  // its sfsh before (approved by 原审核人)
        QTest::addColumn<bool>("listed");     // the list shows it afterwards
        QTest::addColumn<QVariantMap>("shows"); // its row's fields afterwards
        QTest::addColumn<QColor>("colour");

        const QColor plain;
        const QString op = QStringLiteral("审核员甲");
        QTest::newRow("approved, after a row appended") << "all" << "approve" << 1 << 2 << "N" << true
            << QVariantMap{{"sfsh", "Y"}, {"sfzf", "N"}, {"shrxm", op}} << QColor(Qt::blue);
        QTest::newRow("unapproved, the current row") << "all" << "unapprove" << 2 << 2 << "Y" << true
            << QVariantMap{{"sfsh", "N"}, {"sfzf", "N"}, {"shrxm", ""}} << plain;
        QTest::newRow("voided, in a search") << "search" << "void" << 1 << 0 << "Y" << true
            << QVariantMap{{"sfsh", "Y"}, {"sfzf", "Y"}, {"shrxm", "原审核人"}, {"zfrxm", op}} << QColor(Qt::red);
        QTest::newRow("edited, the current row of a search") << "search" << "edit" << 2 << 2 << "N" << true
            << QVariantMap{{"sfsh", "N"}, {"bz", "改过"}, {"ze", 99.0}} << plain;
        QTest::newRow("deleted, in a search") << "search" << "delete" << 1 << 2 << "N" << false
            << QVariantMap{} << plain;
        QTest::newRow("approved, in the newest 100") << "newest" << "approve" << 50 << 0 << "N" << true
            << QVariantMap{{"sfsh", "Y"}, {"shrxm", op}} << QColor(Qt::blue);
        QTest::newRow("approved, older than the newest 100") << "newest" << "approve" << 1 << 60 << "N" << false
            << QVariantMap{} << plain;
        QTest::newRow("voided, not found by the search") << "search" << "void" << 103 << 1 << "Y" << false
            << QVariantMap{} << plain;
        QTest::newRow("approved, written after the list was read") << "all" << "approve" << 104 << 1 << "N" << false
            << QVariantMap{} << plain;
    }
    void changedDocumentReadInPlace()
    {
        QFETCH(QString, list);
        QFETCH(QString, command);
        QFETCH(int, changed);
        QFETCH(int, current);
        QFETCH(QString, before);
        QFETCH(bool, listed);
        QFETCH(QVariantMap, shows);
        QFETCH(QColor, colour);
        const DocumentKind &kind = Kind("cgzh");
        for (int n = 3; n <= (list == QLatin1String("newest") ? 102 : 2); ++n)
            InsertDocument(kind, Number(n), {{"G2", 1}}, Header());
        InsertDocument(kind, Number(103), {{"G2", 1}}, Header()); // after 0001 and 0002
        Exec("update sp_cgzhb set sfsh=?, shrxm=? where djbh=?",
             {before, before == QLatin1String("Y") ? "原审核人" : "", Number(changed)});
        if (list == QLatin1String("search"))
            QVERIFY(m_list->showFound(" where djbh<=?", {Number(2)}, " order by djbh desc"));
        else
            QVERIFY(m_list->OpenHeaders(QString(), {}, list == QLatin1String("newest") ? 100 : 0));
        // The list's own save appends its receipt, whatever the order.
        DataSet lines;
        EntryLines(kind, &lines);
        const DocumentSaveResult saved = DocumentSaver::SaveNewDocument(kind, Header(), lines);
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QCOMPARE(m_list->currentNumber(), saved.number);
        if (changed == 104) // written behind the list's back
            InsertDocument(kind, Number(104), {{"G2", 1}}, Header());
        const QString standsOn = current ? Number(current) : saved.number;
        QVERIFY(m_list->ADOQuery1->moveTo(RowOf(*m_list, standsOn)));
        QStringList rows = KindWindows::Numbers(m_list->ADOQuery1);
        QCOMPARE(rows.last(), saved.number);
        QCOMPARE(rows.size(), list == QLatin1String("newest") ? 101 : list == QLatin1String("search") ? 3 : 4);

        CurrentOperator.OperatorName = QStringLiteral("审核员甲");
        QString message;
        QVERIFY2(RunElsewhere(command, Number(changed), &message), qPrintable(message));

        if (command == QLatin1String("delete"))
            rows.removeOne(Number(changed));
        QCOMPARE(KindWindows::Numbers(m_list->ADOQuery1), rows);
        QCOMPARE(m_list->currentNumber(), standsOn);
        const int row = RowOf(*m_list, Number(changed));
        QCOMPARE(row >= 0, listed);
        for (auto it = shows.cbegin(); it != shows.cend(); ++it)
            QCOMPARE(m_list->ADOQuery1->valueAt(row, it.key()).toString(), it.value().toString());
        if (listed)
            QCOMPARE(KindWindows::RowColour(m_list->DBGridEh1, row), colour);
        // The lines under the current row are its stored lines.
        QVERIFY(m_list->ClientDataSet1->recordCount() > 0);
        QCOMPARE(m_list->ClientDataSet1->text("djbh"), standsOn);
        QCOMPARE(m_list->ClientDataSet1->number("sl"),
                 Value("select sl from sp_cgzhjlb where djbh=? order by id limit 1", {standsOn}).toDouble());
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
