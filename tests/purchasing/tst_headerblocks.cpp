// The header of the entry and edit dialogs is made of the blocks the kind
// lists: only those are built, in that order, and a block type of an area's
// own takes part like the standard ones (placed in order, told of the
// partner, checked in order at the save, its columns saved and loaded).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "TestSupport.h"
#include "common/TypedValues.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "platform/dialogs/Messages.h"
#include "KindWindows.h"

using namespace entry;

namespace {

// A block as an area writes one: the partner's own number (typed, required,
// saved in wldwdh) and, beside it, the settlement method of the partner
// looked up.
class PartnerTermsBlock : public HeaderBlock {
public:
    using HeaderBlock::HeaderBlock;
    QLineEdit *number = nullptr;
    QLineEdit *terms = nullptr;

    void build() override
    {
        DocumentHeaderBlocks &p = panel();
        number = HeaderUi::Box(&p, "Edit70");
        p.place(p.addCaption(QStringLiteral("Edit70"), QStringLiteral("对方单号")), number);
        terms = HeaderUi::Box(&p, "Edit71", true);
        p.place(p.addCaption(QStringLiteral("Edit71"), QStringLiteral("对方结帐")), terms);
    }
    void clear() override
    {
        number->clear();
        terms->clear();
    }
    void load(const QVariantMap &row) override { number->setText(row.value(QStringLiteral("wldwdh")).toString()); }
    void setEditable(bool editable) override { number->setEnabled(editable); }
    bool checkEntries() override
    {
        if (!number->text().isEmpty())
            return true;
        refuse(QStringLiteral("对方单号不能为空!"), number);
        return false;
    }
    void values(QVariantMap &v) const override { v.insert(QStringLiteral("wldwdh"), StoredText(number->text())); }
    void partnerLookedUp(const QString &taxRate, const QString &settlement) override
    {
        Q_UNUSED(taxRate);
        terms->setText(settlement);
    }
};

// The receipt with the area's block in its first row and without the
// partner's document, tax and settlement blocks.
void ListOwnBlocks()
{
    namespace B = StandardHeaderBlock;
    EditableKindDefinition(QStringLiteral("cgzh"))->blocks = {
        B::DateAndStaff(), B::Warehouse(), HeaderBlockOf<PartnerTermsBlock>(), B::Number(), B::Partner(), B::Remark()};
}

QPoint CellOf(DocumentHeaderBlocks *h, const char *control)
{
    QLabel *label = h->caption(QString::fromLatin1(control));
    return label ? label->mapTo(h, QPoint(0, 0)) : QPoint(-1, -1);
}

} // namespace

class TestHeaderBlocks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void onlyListedBlocksInOrder();
    void checkedInListOrder_data();
    void checkedInListOrder();
    void editDialogLoadsAreaBlock();

private:
    void openEntry();

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    std::unique_ptr<DocumentListWindow> m_list;
    DocumentForm *m_form = nullptr;
    Contacts m_c;
};

void TestHeaderBlocks::init()
{
    m_app = std::make_unique<TestAppDir>();
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    fixture::Session(); // registers the kinds anew: every test starts from the standard lists
    m_msgs = std::make_unique<MessageRecorder>();
    m_c = Seed();
    ListOwnBlocks();
}

void TestHeaderBlocks::cleanup()
{
    m_list.reset();
    m_form = nullptr;
    m_msgs.reset();
    m_app.reset();
}

void TestHeaderBlocks::openEntry()
{
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    m_form = new DocumentEntryForm(KindWindows::Kind("cgzh"), m_list.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestHeaderBlocks::onlyListedBlocksInOrder()
{
    openEntry();
    DocumentHeaderBlocks *h = m_form->Header;
    QCOMPARE(h->blocks().size(), 6);
    // Blocks not listed build nothing, though the kind has their columns.
    QVERIFY(!h->Edit77 && !h->DateTimePicker3 && !h->Edit91 && !h->ComboBox92);
    for (const char *name : {"Edit77", "DateTimePicker3", "Edit91", "ComboBox92"})
        QVERIFY2(!m_form->findChild<QWidget *>(QString::fromLatin1(name)), name);
    QVERIFY(h->ComboBox120 && h->Edit3 && h->Edit10);

    // The first row in list order: date, staff, warehouse, the area's two
    // boxes, the number; the partner starts the next row.
    const QStringList firstRow = {"DateTimePicker1", "Edit1", "Edit2", "ComboBox120", "Edit70", "Edit71", "Edit6"};
    for (int i = 1; i < firstRow.size(); ++i) {
        const QPoint before = CellOf(h, qPrintable(firstRow.at(i - 1))), at = CellOf(h, qPrintable(firstRow.at(i)));
        QCOMPARE(at.y(), before.y());
        QVERIFY2(at.x() > before.x(), qPrintable(firstRow.at(i)));
    }
    QCOMPARE(h->caption(QStringLiteral("Edit70"))->text(), QStringLiteral("对方单号"));
    QVERIFY(CellOf(h, "Edit3").y() > CellOf(h, "Edit6").y());
    QCOMPARE(CellOf(h, "Edit3").x(), CellOf(h, "DateTimePicker1").x());

    // The area's block hears of every partner look-up.
    auto *terms = m_form->findChild<QLineEdit *>(QStringLiteral("Edit71"));
    for (const auto &partner : {std::pair{"GYS01", "月结"}, std::pair{"GYS03", ""}, std::pair{"NOPE", ""}}) {
        h->Edit3->setText(QString::fromLatin1(partner.first));
        h->Edit3Exit();
        QCOMPARE(terms->text(), QString::fromUtf8(partner.second));
    }
    // A new document empties it.
    static_cast<DocumentEntryForm *>(m_form)->SpeedButton1Click();
    QCOMPARE(terms->text(), QString());
}

// The save checks block by block in list order and stops at the first
// refusal, saving nothing; once every block agrees the area's column is saved.
void TestHeaderBlocks::checkedInListOrder_data()
{
    QTest::addColumn<QString>("warehouse");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("message");
    QTest::newRow("warehouse first") << "" << "" << "NOPE" << "入库仓库不能为空!";
    QTest::newRow("then the area's block") << "一号库" << "" << "NOPE" << "对方单号不能为空!";
    QTest::newRow("then the partner") << "一号库" << "DH-9" << "NOPE" << "供应商信息中没有这个供应商编号!";
    QTest::newRow("saved") << "一号库" << "DH-9" << "GYS01" << "数据保存成功!";
}

void TestHeaderBlocks::checkedInListOrder()
{
    QFETCH(QString, warehouse);
    QFETCH(QString, number);
    QFETCH(QString, partner);
    QFETCH(QString, message);
    openEntry();
    DocumentHeaderBlocks *h = m_form->Header;
    h->Edit1->setText(QStringLiteral("RY01"));
    h->ComboBox120->setEditText(warehouse);
    m_form->findChild<QLineEdit *>(QStringLiteral("Edit70"))->setText(number);
    h->Edit3->setText(partner);
    AddByCode(m_form, QStringLiteral("SP01"));
    QVERIFY(TypeCell(m_form, 0, "sl", "2"));
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->texts(), QStringList{message});
    const bool saved = message == QStringLiteral("数据保存成功!");
    QCOMPARE(Count("select count(*) from sp_cgzhb"), saved ? 1 : 0);
    if (!saved)
        return;
    QSqlQuery q = Db::Exec(QStringLiteral("select wldwdh, ckmc, wldwbh, hsl, jzfs from sp_cgzhb"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("DH-9"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("一号库"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("GYS01"));
    // No tax and settlement block: their columns are not written.
    QVERIFY(q.value(3).isNull());
    QVERIFY(q.value(4).isNull());
}

void TestHeaderBlocks::editDialogLoadsAreaBlock()
{
    fixture::InsertDocument(fixture::Kind("cgzh"), QStringLiteral("JH-1"), {{"SP01", 2, 2.5}},
                            {{"kdrq", "2024-05-06"}, {"jbrbh", "RY01"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                             {"wldwdh", "DH-7"}, {"wldwbh", "GYS01"}, {"wldwmc", "大成供应"}});
    m_list = std::make_unique<DocumentListWindow>(KindWindows::Kind("cgzh"));
    m_list->show();
    m_form = new DocumentEditForm(KindWindows::Kind("cgzh"), m_list.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    auto *number = m_form->findChild<QLineEdit *>(QStringLiteral("Edit70"));
    QVERIFY(number);
    QCOMPARE(number->text(), QStringLiteral("DH-7"));
    // Loading takes the row as stored: no look-up reaches the block.
    QCOMPARE(m_form->findChild<QLineEdit *>(QStringLiteral("Edit71"))->text(), QString());
    number->setText(QStringLiteral("DH-8"));
    m_msgs->clear();
    m_form->SpeedButton2Click();
    QCOMPARE(m_msgs->last(), QStringLiteral("数据保存成功!"));
    QCOMPARE(fixture::Value("select wldwdh from sp_cgzhb where djbh='JH-1'").toString(), QStringLiteral("DH-8"));
}

QTEST_MAIN(TestHeaderBlocks)
#include "tst_headerblocks.moc"
