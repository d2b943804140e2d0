/*
 * Tests the system settings dialog Tsp_xtcssz_frm, which edits the place counts and auto-numbering
 * flag kept in sp_szb and mirrored in the global DisplaySettings. Edit1, Edit2 and Edit3 hold the
 * quantity (sn), price (dj) and amount (ze) places, and CheckBox1 holds bh. Each test gets a fresh
 * folder, and init sets DisplaySettings to m_before so a test can tell whether a save touched it.
 * cleanup resets DisplaySettings to its default before the folder goes.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>

#include "AdminTestHelpers.h"
#include "TestSupport.h"
#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "admin/sp_xtcssz.h"

namespace {
QString Setting(const char *key)
{
    // Reads the sz text stored for one gjz key; the key is a Latin-1 literal.
    return Db::Scalar(QStringLiteral("select sz from sp_szb where gjz=?"), {QString::fromLatin1(key)}).toString();
}
} // namespace

// The system settings dialog: defaults for missing rows, the checks of the
// three place counts, the save in one transaction and DisplaySettings
// following at once.
class TestSystemSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    // Known masks with auto-numbering on. Failed saves must leave exactly these in place.
    const Tsp_sz m_before{QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        DisplaySettings = m_before;
    }

    void cleanup()
    {
        DisplaySettings = Tsp_sz{};
        m_app.reset();
    }

    void missingRowsAreCreatedWithDefaults()
    {
        // Only the dj row with 4 is left. Opening the dialog shows it and appends the missing rows
        // with defaults: 2 places for sn and ze, and 1 for bh.
        QVERIFY(Db::Change(QStringLiteral("delete from sp_szb")) >= 0);
        QCOMPARE(Db::Change(QStringLiteral("insert into sp_szb (gjz, mc, sz) values ('dj', '单价', '4')")), 1);
        Tsp_xtcssz_frm dialog;
        dialog.show();
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("4"));
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("2"));
        QVERIFY(dialog.CheckBox1->isChecked());
        QCOMPARE(TableRows(QStringLiteral("sp_szb")),
                 (QStringList{"dj|单价|4", "sn|数量|2", "ze|金额|2", "bh|自动生成编号|1"}));
    }

    void placesAreChecked_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row puts one bad text into one box. The faults are empty, above 9, below zero, and
        // not an integer.
        QTest::newRow("quantity empty") << 0 << "" << "数量不能为空!";
        QTest::newRow("quantity 10") << 0 << "10" << "数量不能大于9!";
        QTest::newRow("quantity -1") << 0 << "-1" << "数量不能小于零!";
        QTest::newRow("quantity 2.5") << 0 << "2.5" << "您输入的不是整数类型的数量!";
        QTest::newRow("price letters") << 1 << "两" << "您输入的不是整数类型的单价!";
        QTest::newRow("amount 12") << 2 << "12" << "金额不能大于9!";
        QTest::newRow("amount empty") << 2 << "" << "金额不能为空!";
    }
    void placesAreChecked()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QStringList rows = TableRows(QStringLiteral("sp_szb"));
        Tsp_xtcssz_frm dialog;
        dialog.show();
        QLineEdit *edits[] = {dialog.Edit1, dialog.Edit2, dialog.Edit3};
        edits[box]->setText(text);
        // A later box with its own fault is not reached.
        if (box < 2)
            dialog.Edit3->setText(QStringLiteral("x"));
        MessageRecorder rec;
        // A refused check returns false and writes no row. The dialog stays open, and
        // DisplaySettings keeps its mask.
        QVERIFY(!dialog.SpeedButton1Click());
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(TableRows(QStringLiteral("sp_szb")), rows);
        QCOMPARE(DisplaySettings.QuantityFormat, m_before.QuantityFormat);
        QVERIFY(dialog.isVisible());
    }

    void savingAppliesAtOnce()
    {
        Tsp_xtcssz_frm dialog;
        dialog.show();
        // "03" is stored as typed but counts as 3 places, giving the quantity mask "0.###". Price
        // 9 gives nine '#', and amount 0 gives "0" with no point.
        dialog.Edit1->setText(QStringLiteral("03"));
        dialog.Edit2->setText(QStringLiteral("9"));
        dialog.Edit3->setText(QStringLiteral("0"));
        dialog.CheckBox1->setChecked(false);
        MessageRecorder rec;
        QTest::keyClick(dialog.Edit3, Qt::Key_Return); // Enter saves
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("数据保存成功!")});
        // A successful save closes the dialog.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Setting("sn"), QStringLiteral("03"));
        QCOMPARE(Setting("dj"), QStringLiteral("9"));
        QCOMPARE(Setting("ze"), QStringLiteral("0"));
        QCOMPARE(Setting("bh"), QStringLiteral("0"));
        QCOMPARE(DisplaySettings.QuantityFormat, QStringLiteral("0.###"));
        QCOMPARE(DisplaySettings.PriceFormat, QStringLiteral("0.#########"));
        QCOMPARE(DisplaySettings.AmountFormat, QStringLiteral("0"));
        QCOMPARE(DisplaySettings.AutoNumbering, 0);
        // With the amount mask "0", 12.5 is shown rounded to 13.
        QCOMPARE(FormatByMask(12.5, DisplaySettings.AmountFormat), QStringLiteral("13"));
    }

    // The last of the four rows cannot be written: nothing is saved and the
    // settings in use stay as they were.
    void failedSaveChangesNothing()
    {
        // The trigger refuses only the update of the bh row, so the earlier sn change must be
        // undone with it.
        QVERIFY(Db::Change(QStringLiteral("create trigger no_bh before update on sp_szb when new.gjz='bh' "
                                          "begin select raise(abort, 'locked'); end"))
                >= 0);
        const QStringList rows = TableRows(QStringLiteral("sp_szb"));
        Tsp_xtcssz_frm dialog;
        dialog.show();
        dialog.Edit1->setText(QStringLiteral("5"));
        dialog.CheckBox1->setChecked(false);
        MessageRecorder rec;
        QVERIFY(!dialog.SpeedButton1Click());
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        QCOMPARE(TableRows(QStringLiteral("sp_szb")), rows);
        QCOMPARE(DisplaySettings.QuantityFormat, m_before.QuantityFormat);
        // Auto-numbering stays 1 even though the box was cleared.
        QCOMPARE(DisplaySettings.AutoNumbering, 1);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestSystemSettings)
#include "tst_xtcssz.moc"
