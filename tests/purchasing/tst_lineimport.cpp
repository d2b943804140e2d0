// The line import of purchase receipts (DocumentLineImportDialog) on real widgets:
// refused rows undo the whole run and name the sheet row, good sheets append
// every line priced from the sheet or by the price source, the path checks,
// both workbook types, the remembered options, and the opening from the
// receipt's entry dialog.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <optional>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "../pickers_stock/PickerTestSupport.h"
#include "FileObstacles.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "common/sp_public_unit.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ProgressWindows.h"
#include "documents/DocumentDialogs.h"
#include "documents/LineImport.h"
#include "DrawnInk.h"
#include "KindWindows.h"
#include "shell/RegisterWindows.h"

using Row = WorkbookRow; // a double is written as a number, a text as text, nothing as no cell

namespace {

const Row Heading = {QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("商品规格"),
                     QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("备注")};

Row Good(int n)
{
    const QString code = QStringLiteral("G%1").arg(n, 2, 10, QLatin1Char('0'));
    return {code, QStringLiteral("名称") + code, QString(), 1.0, 2.0, QStringLiteral("第%1行").arg(n)};
}

bool ProgressWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Tsp_jd_frm *>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

class TestLineImport : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<DataSet> m_lines;
    std::unique_ptr<DocumentLineImportDialog> m_dialog;
    QString m_priceCode = QStringLiteral("2"); // the opening receipt dialog's PriceSourceCode

    const DocumentKind &kind() const { return fixture::Kind("cgzh"); }

    QString file(const QString &name) const { return m_app->file(name); }

    // The dialog shown (options read), then set as the test wants.
    DocumentLineImportDialog *dialog(bool byCode, bool priceFromSheet)
    {
        m_dialog = std::make_unique<DocumentLineImportDialog>(KindWindows::Kind("cgzh"));
        m_dialog->setTarget({m_lines.get(), &kind(), false, m_priceCode});
        m_dialog->show();
        (byCode ? m_dialog->RadioButton1 : m_dialog->RadioButton2)->setChecked(true);
        m_dialog->CheckBox2->setChecked(priceFromSheet);
        return m_dialog.get();
    }

    LineImportOutcome run(const QString &path, bool byCode, bool priceFromSheet)
    {
        DocumentLineImportDialog *d = dialog(byCode, priceFromSheet);
        d->Edit20->setText(path);
        d->SpeedButton1Click();
        return d->lastOutcome();
    }

    QStringList codes() const { return PickerTest::Column(m_lines.get(), QStringLiteral("spbh")); }

    // Imports the sheet at path into new lines of a kind, by code, with the
    // sheet's price when fromSheet: its third row refused for reason, or
    // without a reason every row imported, G01 and G07, into *imported.
    void importThirdRow(const QString &kind, const QString &path, bool fromSheet, const QString &reason,
                        std::unique_ptr<DataSet> *imported)
    {
        const DocumentKind &k = fixture::Kind(qPrintable(kind));
        std::unique_ptr<DataSet> lines = PickerTest::MakeLines(k);
        LineImportOptions options;
        options.byCode = true;
        options.priceFromSheet = fromSheet;
        options.priceSourceCode = QStringLiteral("2");
        MessageRecorder messages;
        const LineImportOutcome outcome = ImportDocumentLines(k, path, options, lines.get());
        if (reason.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(PickerTest::Column(lines.get(), QStringLiteral("spbh")),
                     (QStringList{QStringLiteral("G01"), QStringLiteral("G07")}));
            *imported = std::move(lines);
            return;
        }
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Excel表的第3行:") + reason});
        QCOMPARE(outcome.status, LineImportOutcome::Refused);
        QCOMPARE(lines->recordCount(), 0);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        fixture::Session();
        for (int n = 1; n <= 8; ++n)
            QVERIFY(PickerTest::AddGoods({QStringLiteral("G%1").arg(n, 2, 10, QLatin1Char('0'))}));
        // The receipt already holds two lines; a run must keep them.
        m_lines = PickerTest::MakeLines(kind());
        for (const char *code : {"OLD1", "OLD2"}) {
            m_lines->append();
            m_lines->setValue(QStringLiteral("spbh"), QString::fromLatin1(code));
            m_lines->setValue(QStringLiteral("sl"), 1.0);
            QVERIFY(m_lines->post());
        }
        m_priceCode = QStringLiteral("2");
    }

    void cleanup()
    {
        m_dialog.reset();
        FileDlg::SetOpenResponder(nullptr);
        DocumentDialogs::setFactory(QStringLiteral("cgzh"), DocumentDialogRole::Import, {});
        m_lines.reset();
        m_app.reset();
    }

    // Any refused row takes back every line of the run (rows 2 to 6 were
    // good) and names the sheet row; the lines from before stay.
    void refusedRowUndoesTheRun_data()
    {
        QTest::addColumn<Row>("bad");
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<QString>("reason");
        const QString g = QStringLiteral("G07"), n = QStringLiteral("名称G07"), e;
        QTest::newRow("negative quantity") << Row{g, n, e, -1.0, 2.0} << false << true
                                           << LineImportMsg::QuantityNegative;
        QTest::newRow("quantity not a number") << Row{g, n, e, QStringLiteral("三个"), 2.0} << false << true
                                               << LineImportMsg::QuantityNotNumber;
        QTest::newRow("negative sheet price") << Row{g, n, e, 1.0, -0.5} << true << true
                                              << LineImportMsg::PriceNegative;
        QTest::newRow("sheet price not a number") << Row{g, n, e, 1.0, QStringLiteral("1.2.3")} << true << true
                                                  << LineImportMsg::PriceNotNumber;
        QTest::newRow("unknown code") << Row{QStringLiteral("NOPE"), n, e, 1.0, 2.0} << true << true
                                      << LineImportMsg::NoGoodsWithCode(QStringLiteral("NOPE"));
        QTest::newRow("unknown name") << Row{g, QStringLiteral("无此商品"), e, 1.0, 2.0} << false << true
                                      << LineImportMsg::NoGoodsWithName(QStringLiteral("无此商品"));
        QTest::newRow("by name, code only") << Row{g, e, e, 1.0, 2.0} << false << true
                                            << LineImportMsg::NoGoodsWithName(QString());
        QTest::newRow("negative quantity shown in words")
            << Row{g, n, e, Shown(-5, QStringLiteral("[<0]\"欠\"0;0")), 2.0} << false << true
            << LineImportMsg::QuantityNegative;
        QTest::newRow("negative price shown with its own sign")
            << Row{g, n, e, 1.0, Shown(-2, QStringLiteral("[>0]\"+\"0;[<0]\"-\"0;0"))} << false << true
            << LineImportMsg::PriceNegative;
    }
    void refusedRowUndoesTheRun()
    {
        QFETCH(Row, bad);
        QFETCH(bool, byCode);
        QFETCH(bool, fromSheet);
        QFETCH(QString, reason);
        const QString path = file(QStringLiteral("bad.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading, Good(1), Good(2), Good(3), Good(4), Good(5), bad, Good(8)}));

        MessageRecorder messages;
        const LineImportOutcome outcome = run(path, byCode, fromSheet);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Excel表的第7行:") + reason});
        QCOMPARE(outcome.status, LineImportOutcome::Refused);
        QCOMPARE(outcome.failedRow, 7);
        QCOMPARE(codes(), (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2")}));
        QCOMPARE(m_lines->state(), DataSet::State::Browse);
        QVERIFY(!ProgressWindowShown());
        QVERIFY(m_dialog->isVisible()); // open for another try
    }

    // A good sheet appends every goods row in order, priced from the sheet
    // or by the price source; blank rows are skipped and "记录数" ends the data.
    void goodSheetAppendsEveryLine_data()
    {
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<QString>("priceCode");
        QTest::addColumn<double>("price1"); // row 2: quantity 3, sheet price 2.345
        QTest::addColumn<double>("price2"); // row 4: quantity and price empty
        QTest::newRow("sheet price, rounded") << true << QStringLiteral("1") << 2.35 << 0.0;
        QTest::newRow("cost price") << false << QStringLiteral("1") << PickerTest::Cost << PickerTest::Cost;
        QTest::newRow("purchase price") << false << QStringLiteral("2") << PickerTest::Purchase << PickerTest::Purchase;
        QTest::newRow("retail price") << false << QStringLiteral("6") << PickerTest::Retail << PickerTest::Retail;
        QTest::newRow("code 7: zero") << false << QStringLiteral("7") << 0.0 << 0.0;
        QTest::newRow("other code: purchase price") << false << QStringLiteral("9") << PickerTest::Purchase
                                                    << PickerTest::Purchase;
        QTest::newRow("empty code: purchase price") << false << QString() << PickerTest::Purchase
                                                    << PickerTest::Purchase;
    }
    void goodSheetAppendsEveryLine()
    {
        QFETCH(bool, fromSheet);
        QFETCH(QString, priceCode);
        QFETCH(double, price1);
        QFETCH(double, price2);
        m_priceCode = priceCode;
        const QString e;
        const QString path = file(QStringLiteral("good.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading,
                                     {QStringLiteral("G01"), e, e, 3.0, 2.345, QStringLiteral("甲")},
                                     {e, e, e, 5.0, 1.0, QStringLiteral("空行")},
                                     {QStringLiteral("G02"), e, QStringLiteral("不读"), e, e, e},
                                     {QStringLiteral("记录数"), 2.0},
                                     {QStringLiteral("G03"), e, e, 1.0, 1.0}}));

        MessageRecorder messages;
        const LineImportOutcome outcome = run(path, true, fromSheet);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(outcome.appended, 2);
        QCOMPARE(codes(), (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2"), QStringLiteral("G01"),
                                       QStringLiteral("G02")}));
        const auto at = [this](int row, const char *field) { return m_lines->valueAt(row, QString::fromLatin1(field)); };
        QCOMPARE(at(2, "spmc").toString(), QStringLiteral("名称G01"));
        QCOMPARE(at(2, "sptxm").toString(), QStringLiteral("69G01"));
        QCOMPARE(at(2, "spgg").toString(), QStringLiteral("规格G01"));
        QCOMPARE(at(2, "spdwmc").toString(), QStringLiteral("个"));
        QCOMPARE(at(2, "bz").toString(), QStringLiteral("甲"));
        QCOMPARE(at(2, "sl").toDouble(), 3.0);
        QCOMPARE(at(2, "dj").toDouble(), price1);
        QCOMPARE(at(2, "je").toDouble(), RoundToPlaces(3 * price1, 2));
        QVERIFY(at(2, "dddh").toString().isEmpty() && at(2, "sqdh").toString().isEmpty());
        QCOMPARE(at(3, "sl").toDouble(), 0.0);
        QCOMPARE(at(3, "dj").toDouble(), price2);
        QCOMPARE(at(3, "je").toDouble(), 0.0);
        QVERIFY(!ProgressWindowShown());
    }

    // The quantity and the price are read as the numbers they are, however
    // the sheet shows them; the code and the remark as the user sees them.
    void numbersShownInWords_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QVariant>("quantity");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QVariant>("remark");
        QTest::addColumn<QString>("spbh");
        QTest::addColumn<double>("sl");
        QTest::addColumn<double>("dj");
        QTest::addColumn<QString>("bz");
        const QVariant g = QStringLiteral("G03");
        const QString box = QStringLiteral("0\"箱\"");
        QTest::newRow("quantity with its unit") << g << Shown(12, box) << QVariant(2.0) << QVariant() << "G03" << 12.0
                                                << 2.0 << "";
        QTest::newRow("quantity in the section its condition chooses")
            << g << Shown(12, QStringLiteral("[>=10]0\"箱\";0\"件\"")) << QVariant(2.0) << QVariant() << "G03"
            << 12.0 << 2.0 << "";
        QTest::newRow("price with its currency") << g << QVariant(3.0) << Shown(4, QStringLiteral("0\"元\""))
                                                 << QVariant() << "G03" << 3.0 << 4.0 << "";
        QTest::newRow("gain shown in words") << g << Shown(5, QStringLiteral("[>0]\"盈\"0;[<0]\"亏\"0;0"))
                                             << QVariant(1.5) << QVariant() << "G03" << 5.0 << 1.5 << "";
        QTest::newRow("code and remark as shown") << Shown(4, QStringLiteral("\"G\"00")) << QVariant(1.0)
                                                  << QVariant(1.0) << Shown(5, box) << "G04" << 1.0 << 1.0 << "5箱";
    }
    void numbersShownInWords()
    {
        QFETCH(QVariant, code);
        QFETCH(QVariant, quantity);
        QFETCH(QVariant, price);
        QFETCH(QVariant, remark);
        QFETCH(QString, spbh);
        QFETCH(double, sl);
        QFETCH(double, dj);
        QFETCH(QString, bz);
        const QString path = file(QStringLiteral("shown.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading, {code, QString(), QString(), quantity, price, remark}}));

        MessageRecorder messages;
        const LineImportOutcome outcome = run(path, true, true);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(outcome.appended, 1);
        const auto at = [this](const char *field) { return m_lines->valueAt(2, QString::fromLatin1(field)); };
        QCOMPARE(at("spbh").toString(), spbh);
        QCOMPARE(at("sl").toDouble(), sl);
        QCOMPARE(at("dj").toDouble(), dj);
        QCOMPARE(at("je").toDouble(), sl * dj);
        QCOMPARE(at("bz").toString(), bz);
    }

    // A quantity or a sheet price in a date or time format is no number, as
    // a text is not; a formula the file holds without its result refuses the
    // row in every column it reads, in .xlsx and .xls alike, for the
    // priced, the unpriced and the count lines; a formula's result is read,
    // a price column not read is not looked at; an .xls empty text alone in
    // its sheet is an empty remark and no name.
    void datesAndFormulas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<QString>("reason"); // none: imported
        // the kinds' layouts: the price column (none: no price), the remark column
        const struct {
            const char *kind;
            int price;
            int remark;
        } layouts[] = {{"cgzh", 5, 6}, {"lyd", 0, 5}, {"sppd", 5, 6}};
        for (const auto &layout : layouts)
            for (const QString &file : {QStringLiteral("行.xlsx"), QStringLiteral("行.xls")}) {
                const QByteArray tag = layout.kind + QByteArray(" ") + file.section(u'.', 1).toUtf8();
                for (const RefusedNumber &c : RefusedNumbers(file)) {
                    if (c.everyColumn || layout.kind == QByteArrayLiteral("cgzh"))
                        QTest::addRow("%s: quantity, %s", tag.constData(), c.what)
                            << layout.kind << file << 4 << c.cell << true
                            << (c.formula ? ImportMsg::NoFormulaResult(4) : LineImportMsg::QuantityNotNumber);
                    if (c.everyColumn && layout.price)
                        QTest::addRow("%s: price, %s", tag.constData(), c.what)
                            << layout.kind << file << 5 << c.cell << true
                            << (c.formula ? ImportMsg::NoFormulaResult(5) : LineImportMsg::PriceNotNumber);
                }
                for (int column : {1, 2, layout.remark})
                    QTest::addRow("%s: column %d without its result", tag.constData(), column)
                        << layout.kind << file << column << Formula(QStringLiteral("\"G07\"")) << true
                        << ImportMsg::NoFormulaResult(column);
                QTest::addRow("%s: quantity computed", tag.constData())
                    << layout.kind << file << 4 << Formula(QStringLiteral("1+2"), 3.0) << true << QString();
                if (layout.price)
                    QTest::addRow("%s: price not read", tag.constData())
                        << layout.kind << file << 5 << Formula(QStringLiteral("2*3")) << false << QString();
            }
        // The empty text of a sheet without a real result: an empty cell in
        // the remark, no result in the name.
        const QVariant emptyText = Formula(QStringLiteral("\"\""), QStringLiteral(""));
        for (const auto &layout : layouts) {
            QTest::addRow("%s xls: remark, an empty text", layout.kind)
                << layout.kind << QStringLiteral("行.xls") << layout.remark << emptyText << true << QString();
            QTest::addRow("%s xls: name, an empty text", layout.kind)
                << layout.kind << QStringLiteral("行.xls") << 2 << emptyText << true << ImportMsg::NoFormulaResult(2);
        }
    }
    void datesAndFormulas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(bool, fromSheet);
        QFETCH(QString, reason);
        Row bad = Good(7);
        bad[column - 1] = cell;
        const QString path = this->file(file);
        QVERIFY(WriteWorkbook(path, {Heading, Good(1), bad}));
        std::unique_ptr<DataSet> lines;
        importThirdRow(kind, path, fromSheet, reason, &lines);
        if (lines) {
            const QString quantity = fixture::Kind(qPrintable(kind)).lineShape == LineShape::Count
                                         ? QStringLiteral("pdsl")
                                         : QStringLiteral("sl");
            QCOMPARE(lines->valueAt(1, quantity).toDouble(), column == 4 ? 3.0 : 1.0);
            const int remark = LineImportHasPrice(fixture::Kind(qPrintable(kind))) ? 6 : 5;
            QCOMPARE(lines->valueAt(1, QStringLiteral("bz")).toString(),
                     column == remark ? QString() : Good(7)[remark - 1].toString());
        }
    }

    // A formula's stored result is read, in the quantity, the sheet's
    // price, the code and the remark, unless its writer left only
    // placeholders: an empty quantity or price is 0, an empty code names no
    // goods, an empty remark is empty, a placeholder alone in its sheet is a
    // formula without its result (an empty text only in the quantity, the
    // price and the code).
    void storedResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QVariant>("beside");
        QTest::addColumn<QString>("reason"); // none: imported
        QTest::addColumn<QString>("stored"); // sl|dj|bz of the line
        for (const StoredResult &c : StoredResults()) {
            const QString file = QStringLiteral("行") + QLatin1String(c.file);
            QTest::addRow("%s: quantity, %s", c.file, c.what)
                << file << 4 << c.cell << c.beside << c.refusal(QString(), 4) << "0|2|第7行";
            QTest::addRow("%s: price, %s", c.file, c.what)
                << file << 5 << c.cell << c.beside << c.refusal(QString(), 5) << "1|0|第7行";
            QTest::addRow("%s: code, %s", c.file, c.what)
                << file << 1 << c.cell << c.beside
                << c.refusal(QString(), 1, LineImportMsg::NoGoodsWithCode(""), LineImportMsg::NoGoodsWithCode("0"))
                << QString();
            const StoredResult remark = c.inOptionalText();
            QTest::addRow("%s: remark, %s", c.file, c.what)
                << file << 6 << c.cell << c.beside << remark.refusal(QString(), 6)
                << (remark.reads == StoredResult::Empty ? "1|2|" : "1|2|0");
        }
    }
    void storedResults()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QVariant, beside);
        QFETCH(QString, reason);
        QFETCH(QString, stored);
        const QString path = this->file(file);
        QVERIFY(WriteWorkbook(path, QVector<Row>{Heading} + StoredResultRows(Good(1), Good(7), column, cell, beside)));
        std::unique_ptr<DataSet> lines;
        importThirdRow(QStringLiteral("cgzh"), path, true, reason, &lines);
        if (lines)
            QCOMPARE(lines->valueAt(1, QStringLiteral("sl")).toString() + u'|'
                         + lines->valueAt(1, QStringLiteral("dj")).toString() + u'|'
                         + lines->valueAt(1, QStringLiteral("bz")).toString(),
                     stored);
    }

    // A price source the import does not know gives the purchase price for
    // every priced kind, also where the entry dialogs fall back to another.
    void unknownPriceSourceIsPurchasePrice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("receipt") << QStringLiteral("cgzh");
        QTest::newRow("shipment, retail in its dialogs") << QStringLiteral("xsch");
        QTest::newRow("quotation, quoted price in its dialogs") << QStringLiteral("xsbj");
        QTest::newRow("gift given, retail in its dialogs") << QStringLiteral("zsd");
    }
    void unknownPriceSourceIsPurchasePrice()
    {
        QFETCH(QString, kind);
        const DocumentKind &k = fixture::Kind(kind.toLatin1().constData());
        std::unique_ptr<DataSet> lines = PickerTest::MakeLines(k);
        const QString path = file(QStringLiteral("unknown.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading, {QStringLiteral("G01"), QString(), QString(), 2.0, 9.0}}));
        LineImportOptions options;
        options.byCode = true;
        options.priceFromSheet = false;
        options.priceSourceCode = QStringLiteral("9");
        MessageRecorder messages;
        QCOMPARE(ImportDocumentLines(k, path, options, lines.get()).appended, 1);
        QCOMPARE(lines->valueAt(0, QStringLiteral("dj")).toDouble(), PickerTest::Purchase);
        options.priceSourceCode = QStringLiteral("6");
        QCOMPARE(ImportDocumentLines(k, path, options, lines.get()).appended, 1);
        QCOMPARE(lines->valueAt(1, QStringLiteral("dj")).toDouble(), PickerTest::Retail);
    }

    // The target refusing a line is an error of the run: the general message
    // and every line of the run removed.
    void targetRefusalUndoesTheRun()
    {
        m_lines->setBeforePost([](DataSet &lines, QString *error) {
            if (lines.text(QStringLiteral("spbh")) != QLatin1String("G03"))
                return true;
            *error = QStringLiteral("不收G03");
            return false;
        });
        const QString path = file(QStringLiteral("refused.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading, Good(1), Good(2), Good(3), Good(4)}));
        MessageRecorder messages;
        const LineImportOutcome outcome = run(path, true, true);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("导入数据时出现错误!")});
        QCOMPARE(outcome.failedRow, 4);
        QCOMPARE(codes(), (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2")}));
    }

    void pathChecks_data()
    {
        QTest::addColumn<QString>("name"); // created unless "missing"
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("文件所在路径不能为空!");
        QTest::newRow("missing") << QStringLiteral("missing.xlsx") << QStringLiteral("路径所指向的文件不存在!");
        QTest::newRow("text file") << QStringLiteral("notes.txt") << QStringLiteral("路径所指向的文件不是Excel表!");
        QTest::newRow("backup of a workbook") << QStringLiteral("a.xls.bak")
                                              << QStringLiteral("路径所指向的文件不是Excel表!");
        QTest::newRow("xls without the point") << QStringLiteral("axls")
                                               << QStringLiteral("路径所指向的文件不是Excel表!");
    }
    void pathChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QString path;
        if (!name.isEmpty()) {
            path = file(name);
            if (name != QLatin1String("missing.xlsx"))
                QVERIFY(WriteWorkbook(path, {Heading, Good(1)}));
        }
        MessageRecorder messages;
        DocumentLineImportDialog *d = dialog(true, true);
        d->activateWindow();
        d->Edit20->setText(path);
        d->SpeedButton1->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(m_lines->recordCount(), 2);
        if (name.isEmpty())
            QCOMPARE(d->focusWidget(), d->Edit20);
    }

    // Both workbook types are read, whatever the letter case of the
    // extension: an .xls whose fifth row holds quantity -3.25.
    void bothWorkbookTypes()
    {
        const QString upper = file(QStringLiteral("UPPER.XLSX"));
        QVERIFY(WriteWorkbook(upper, {Heading, Good(1)}));
        {
            MessageRecorder messages;
            run(upper, true, true);
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(codes().last(), QStringLiteral("G01"));
        }

        for (const char *code : {"SP001", "SP002", "1001"})
            QVERIFY(PickerTest::AddGoods({QString::fromLatin1(code)}));
        const QString xls = file(QStringLiteral("商品.xls"));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("tests/platform/sheet/fixtures/goods.xls")), xls));
        MessageRecorder messages;
        const LineImportOutcome outcome = run(xls, true, true);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Excel表的第5行:数量不能小于零!")});
        QCOMPARE(outcome.failedRow, 5);
        QCOMPARE(m_lines->recordCount(), 3);
    }

    // A sheet of the heading row only (as the shipped template is) appends
    // nothing and says nothing.
    void headingOnly()
    {
        const QString path = file(QStringLiteral("heading.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading}));
        for (const QString &sheet : {path, SourcePath(QStringLiteral("resources/excel/采购进货单.xlsx"))}) {
            MessageRecorder messages;
            QCOMPARE(run(sheet, true, true).status, LineImportOutcome::NothingToRead);
            QCOMPARE(messages.count(), 0);
            QCOMPARE(m_lines->recordCount(), 2);
        }
    }

    // The options come from DezUD.ini [DR] when shown and go back on every
    // close; without the file: by name, price from the sheet.
    void optionsRemembered()
    {
        const QString ini = file(QStringLiteral("DezUD.ini"));
        QVERIFY(!QFile::exists(ini));
        {
            DocumentLineImportDialog d(KindWindows::Kind("cgzh"));
            d.show();
            QVERIFY(d.RadioButton2->isChecked());
            QVERIFY(d.CheckBox2->isChecked());
            d.RadioButton1->setChecked(true);
            d.CheckBox2->setChecked(false);
            d.SpeedButton2->click();
            QVERIFY(!d.isVisible());
        }
        {
            QSettings s(ini, QSettings::IniFormat);
            QCOMPARE(s.value(QStringLiteral("DR/SPBH")).toString(), QStringLiteral("1"));
            QCOMPARE(s.value(QStringLiteral("DR/DJ")).toString(), QStringLiteral("0"));
            s.setValue(QStringLiteral("SP/BS"), QStringLiteral("0")); // another section is left alone
        }
        {
            DocumentLineImportDialog d(KindWindows::Kind("cgzh"));
            d.show();
            QVERIFY(d.RadioButton1->isChecked());
            QVERIFY(!d.CheckBox2->isChecked());
            d.reject(); // Esc writes as well
        }
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("DR/SPBH"), QStringLiteral("x"));
            s.setValue(QStringLiteral("DR/DJ"), QStringLiteral("x"));
        }
        DocumentLineImportDialog d(KindWindows::Kind("cgzh"));
        d.show();
        QVERIFY(d.RadioButton2->isChecked());
        QVERIFY(d.CheckBox2->isChecked());
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("SP/BS")).toString(), QStringLiteral("0"));
    }

    // The dialog that closes while DezUD.ini cannot be written (its lock held
    // by another copy of the program, no room for the new content) waits a
    // few seconds at most and closes without remembering its options: the
    // file stays byte for byte as it was.
    void closingWhileTheSettingsCannotBeWritten_data()
    {
        QTest::addColumn<bool>("held"); // else no room
        QTest::newRow("lock held by another copy of the program") << true;
        QTest::newRow("no room for the new content") << false;
    }
    void closingWhileTheSettingsCannotBeWritten()
    {
        QFETCH(bool, held);
        const QString ini = file(QStringLiteral("DezUD.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("DR/SPBH"), QStringLiteral("2"));
            s.setValue(QStringLiteral("U/note"), QString(8192, QLatin1Char('n'))); // the user's, more than the room left
        }
        const QByteArray before = FileBytes(ini);
        std::optional<AnotherProcess> other;
        if (held)
            QVERIFY(other.emplace(file(QStringLiteral("DezUD.ini.lock")), QStringList{}, 15).holding());
        DocumentLineImportDialog d(KindWindows::Kind("cgzh"));
        d.show();
        d.RadioButton1->setChecked(true);
        QElapsedTimer waited;
        waited.start();
        {
            std::optional<FileSizeLimit> limit;
            if (!held)
                QVERIFY(limit.emplace(4096).ok());
            d.SpeedButton2->click();
        }
        QVERIFY2(waited.elapsed() < 6000, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!d.isVisible());
        QCOMPARE(FileBytes(ini), before);
        QCOMPARE(QDir(m_app->path()).entryList({QStringLiteral("~*")}, QDir::Files), QStringList());
    }

    // 导入&R of the receipt's entry dialog: the registered dialog, its note,
    // the file chosen with "▼", Enter in the path box; the lines pass the
    // dialog's own line check.
    void openedFromEntryDialog()
    {
        entry::Seed();
        RegisterAllDocumentKinds();
        const QString path = file(QStringLiteral("entry.xlsx"));
        QVERIFY(WriteWorkbook(path, {Heading,
                                     {QStringLiteral("SP01"), QString(), QString(), 2.0, 1.5},
                                     {QStringLiteral("SP02"), QString(), QString(), 4.0, 0.25}}));
        FileDlg::SetOpenResponder([path](const FileDlg::OpenRequest &r) {
            FileDlg::SaveResult res;
            res.accepted = r.title == QStringLiteral("打开") && r.filter.contains(QLatin1String("*.xlsx"))
                           && r.filter.contains(QLatin1String("*.xls"));
            res.fileName = path;
            return res;
        });
        DocumentListWindow list(KindWindows::Kind("cgzh"));
        DocumentEntryForm form(KindWindows::Kind("cgzh"), &list);
        form.show();
        QVERIFY(form.SpeedButton34->isEnabled());

        MessageRecorder messages;
        QStringList note;
        entry::OnModal importing(QStringLiteral("sp_djdr_cgzh_frm"), [&note](QWidget *w) {
            auto *d = static_cast<DocumentLineImportDialog *>(w);
            note = d->Memo1->toPlainText().split(QLatin1Char('\n'));
            d->RadioButton1->setChecked(true);
            d->SpeedButton4->click();
            QTest::keyClick(d->Edit20, Qt::Key_Return);
            d->close();
        });
        form.SpeedButton34Click();
        QVERIFY(importing.done);
        QCOMPARE(note.size(), 8);
        QCOMPARE(note.at(1), QStringLiteral("称为:采购进货单.xlsx,请按里面格式填写相关信息。"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(entry::LineCodes(form.ClientDataSet1), (QStringList{QStringLiteral("SP01"), QStringLiteral("SP02")}));
        QCOMPARE(entry::Cell(&form, 1, QStringLiteral("je")).toDouble(), 1.0);
        QVERIFY(form.SpeedButton2->isEnabled()); // the dialog's own rules ran on the posted lines
    }

    // The import of each family of lines; the money lines have no options.
    void importKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("options");
        QTest::newRow("purchase receipt") << "cgzh" << true;
        QTest::newRow("requisition, unpriced") << "lyd" << true;
        QTest::newRow("stocktaking") << "sppd" << true;
        QTest::newRow("payment") << "fkd" << false;
    }

    // The dialog of the kind, shown, importing into new lines of the kind.
    DocumentLineImportDialog *importDialog(const QString &kind)
    {
        const DocumentKind &k = fixture::Kind(qPrintable(kind));
        m_dialog = KindWindows::Import(kind);
        if (m_dialog) {
            m_lines = PickerTest::MakeLines(k);
            m_dialog->setTarget({m_lines.get(), &k, false, m_priceCode});
            m_dialog->show();
        }
        return m_dialog.get();
    }

    void captionsBlue_data() { importKinds(); }
    // The group 选项 has a blue title (its options keep the style's text
    // colour), 确定&Y and 退出&Q blue captions.
    void captionsBlue()
    {
        QFETCH(QString, kind);
        QFETCH(bool, options);
        DocumentLineImportDialog *d = importDialog(kind);
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        for (QPushButton *b : {d->SpeedButton1, d->SpeedButton2}) {
            const QImage drawn = DrawnInk::Drawn(b);
            const int blue = DrawnInk::Count(drawn, DrawnInk::Blue);
            QVERIFY2(blue > 20, qPrintable(b->text() + QStringLiteral(": blue ink %1").arg(blue)));
            QCOMPARE(DrawnInk::Count(drawn, DrawnInk::Black), 0);
        }
        QCOMPARE(d->GroupBox1->isVisible(), options);
        if (!options)
            return;
        QCOMPARE(d->GroupBox1->title(), QStringLiteral("选项"));
        const QImage group = DrawnInk::Drawn(d->GroupBox1);
        const QRect title(0, 0, group.width(), d->RadioButton1->y());
        const int blue = DrawnInk::Count(group, DrawnInk::Blue, title);
        QVERIFY2(blue > 20, qPrintable(QStringLiteral("title: blue ink %1").arg(blue)));
        QCOMPARE(DrawnInk::Count(group, DrawnInk::Black, title), 0);
        for (QWidget *option : {static_cast<QWidget *>(d->RadioButton1), static_cast<QWidget *>(d->RadioButton2)}) {
            const QImage drawn = DrawnInk::Drawn(option);
            QCOMPARE(DrawnInk::Count(drawn, DrawnInk::Blue), 0);
            QVERIFY(DrawnInk::Count(drawn, DrawnInk::Black) > 20);
        }
    }

    void buttonsAnswerTheirKeys_data() { importKinds(); }
    // Alt+Y runs the import (an empty path is refused and the dialog stays
    // open), Alt+Q closes the dialog.
    void buttonsAnswerTheirKeys()
    {
        QFETCH(QString, kind);
        MessageRecorder messages;
        DocumentLineImportDialog *d = importDialog(kind);
        QVERIFY(d);
        QCOMPARE(d->SpeedButton1->text(), QStringLiteral("确定&Y"));
        QCOMPARE(d->SpeedButton2->text(), QStringLiteral("退出&Q"));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_Y, Qt::AltModifier); // the button's click follows a moment later
        QTRY_COMPARE(messages.texts(), QStringList{QStringLiteral("文件所在路径不能为空!")});
        QCOMPARE(d->lastOutcome().status, LineImportOutcome::EmptyPath);
        QVERIFY(d->isVisible());
        QTest::keyClick(d, Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(!d->isVisible());
    }
};

QTEST_MAIN(TestLineImport)
#include "tst_lineimport.moc"
