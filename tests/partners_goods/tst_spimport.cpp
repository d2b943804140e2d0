// The goods import through its dialog on real workbooks and a real
// database: a file with one bad row stores nothing (and gives drawn codes
// back), a good file is stored with its numbers rounded by the display
// masks, each row check speaks in its own words, and the list is not
// redrawn while rows are appended.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GoodsTestHelpers.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "partners_goods/GoodsRecords.h"
#include "partners_goods/sp_sp.h"
#include "partners_goods/sp_spdr.h"
#include "platform/sheet/SheetReader.h"

using namespace GoodsTest;

namespace {
using SheetRows = QVector<QStringList>;

const QStringList Titles{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "库存下限", "库存上限", "成本价",
                         "进价", "报价", "最低报价", "批发价", "零售价", "条形码", "备注"};

// The title row, then the rows given.
bool WriteBook(const QString &path, const QVector<WorkbookRow> &rows)
{
    return WriteWorkbook(path, QVector<WorkbookRow>{TypedCells(Titles)} + rows);
}

// Cells in a number's shortest form are written as numbers, as a user's
// sheet holds them.
bool WriteBook(const QString &path, const SheetRows &rows)
{
    QVector<WorkbookRow> cells;
    for (const QStringList &row : rows)
        cells << TypedCells(row);
    return WriteBook(path, cells);
}

// A good row: code, name, model (规格), category, unit, limits, prices, barcode, remark.
QStringList Row(const QString &code, const QString &name, const QString &unit = QStringLiteral("个"))
{
    return {code, name, "", "", unit, "", "", "", "", "", "", "", "", "", ""};
}

QStringList With(QStringList row, int column, const QString &value)
{
    row[column - 1] = value;
    return row;
}
} // namespace

class TestGoodsImport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_sp_frm> m_list;

    QString book(const SheetRows &rows)
    {
        const QString path = m_app->file(QStringLiteral("商品.xlsx"));
        QFile::remove(path);
        return WriteBook(path, rows) ? path : QString();
    }

    // Runs the dialog's "确定&Y" on the file.
    MasterImportOutcome import(const QString &path, bool autoNumbering, bool duplicatePrompt = true)
    {
        Tsp_spdr_frm dialog(m_list->ADOQuery1);
        dialog.show();
        dialog.Edit20->setText(path);
        dialog.CheckBox1->setChecked(autoNumbering);
        dialog.CheckBox2->setChecked(duplicatePrompt);
        dialog.SpeedButton1->click();
        return dialog.lastOutcome();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        SetDisplay(QStringLiteral("0"), QStringLiteral("0.##"));
        QVERIFY(AddUnit(QStringLiteral("个")));
        QVERIFY(AddUnit(QStringLiteral("箱")));
        QVERIFY(AddCategory(QStringLiteral("00000001"), QStringLiteral("食品")));
        QVERIFY(AddCategory(QStringLiteral("00000002"), QStringLiteral("饮料")));
        QVERIFY(AddCategory(QStringLiteral("000000020001"), QStringLiteral("饮料"))); // same name, later code
        QVERIFY(AddGoods(QStringLiteral("G1"), QStringLiteral("已有商品")));
        m_list = std::make_unique<Tsp_sp_frm>();
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    void dialogShape()
    {
        Tsp_spdr_frm dialog(m_list->ADOQuery1);
        QCOMPARE(dialog.objectName(), QStringLiteral("sp_spdr_frm"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("导入商品信息"));
        QCOMPARE(dialog.CheckBox2->text(), QStringLiteral("名称重复提示"));
        QVERIFY(dialog.CheckBox1->isChecked() && dialog.CheckBox2->isChecked());
        QVERIFY(dialog.Memo1->toPlainText().contains(QStringLiteral("商品信息.xlsx")));
        // The shipped template's titles follow the columns read.
        SheetData sheet;
        QString error;
        QVERIFY2(SheetReader::ReadFirstSheet(SourcePath(QStringLiteral("resources/excel/商品信息.xlsx")), &sheet, &error),
                 qPrintable(error));
        QStringList titles;
        for (int c = 1; c <= Titles.size(); ++c)
            titles << sheet.cell(1, c);
        QCOMPARE(titles, Titles);
    }

    // Every column lands where it belongs, rounded by the display masks
    // (QuantityFormat "0", PriceFormat "0.##"); codes are drawn; the rows
    // appear in the list.
    void succeedsWithRounding()
    {
        QVERIFY(AddGoods(QStringLiteral("SP000002"), QStringLiteral("手工编号")));
        const QString path = book({
            {"X1", "饼干", "200g", "食品", "箱", "2.6", "10", "3.456", "1.004", "1.005", "2", "0", "9.999", "6901", "甜"},
            With(With(Row("", "可乐"), 4, "饮料"), 6, "10"), // upper 0: no upper limit
            Row("", ""),                                      // empty: skipped
            {"记录数", "3"},                                  // a grid's footer ends the rows
            Row("", "不读"),
        });
        MessageRecorder messages;
        const MasterImportOutcome out = import(path, true);
        QCOMPARE(out.status, MasterImportOutcome::Imported);
        QCOMPARE(out.imported, 2);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(Rows(QStringLiteral("select spbh, spmc, spgg, spflbh, spflmc, spdwmc, spkcxx, spkcsx, spcbj, spjj, "
                                     "spbj, spzdbj, sppfj, spsj, sptxm, spbz, spty from sp_spb "
                                     "where spbh like 'SP%' order by spbh")),
                 QStringList({"SP000001|饼干|200g|00000001|食品|箱|3|10|3.46|1|1.01|2|0|10|6901|甜|N",
                              "SP000002|手工编号||||个|0|0|0|0|0|0|0|0|||N",
                              "SP000003|可乐||00000002|饮料|个|10|0|0|0|0|0|0|0|||N"}));
        QCOMPARE(SeriesSerial(QStringLiteral("SPBH")), QStringLiteral("3"));
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb")), 0);
        QVERIFY(Column(m_list->ADOQuery1, QStringLiteral("spbh")).contains(QStringLiteral("SP000003")));
    }

    // The limits and the prices are read as the numbers they are, however the
    // sheet shows them; the code, the model and the barcode as the user sees
    // them.
    void numbersShownInWords()
    {
        const QString path = m_app->file(QStringLiteral("shown.xlsx"));
        const QString yuan = QStringLiteral("0\"元\"");
        QVERIFY(WriteBook(path, QVector<WorkbookRow>{{Shown(42, QStringLiteral("0000")), "饼干",
                                                      Shown(200, QStringLiteral("0\"g\"")), "", "箱",
                                                      Shown(2, QStringLiteral("0\"箱\"")),
                                                      Shown(12, QStringLiteral("[>=10]0\"箱\";0\"件\"")),
                                                      Shown(3, yuan), Shown(4, yuan), Shown(5, yuan), Shown(6, yuan),
                                                      Shown(7, yuan), Shown(8, yuan),
                                                      Shown(6901, QStringLiteral("0000000")), ""}}));
        MessageRecorder messages;
        const MasterImportOutcome out = import(path, false);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(out.imported, 1);
        QCOMPARE(Rows(QStringLiteral("select spbh, spmc, spgg, spdwmc, spkcxx, spkcsx, spcbj, spjj, spbj, spzdbj, "
                                     "sppfj, spsj, sptxm from sp_spb where spbh = '0042'")),
                 QStringList{"0042|饼干|200g|箱|2|12|3|4|5|6|7|8|0006901"});
    }

    // The first bad row rolls back the whole file and the codes drawn for
    // it; the message names the row by its goods name.
    void oneFailingRowStoresNothing_data()
    {
        QTest::addColumn<bool>("autoNumbering");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("message");
        const QStringList ok = Row("B1", "坏行");
        const QString p = QStringLiteral("商品名称为:坏行");
        QTest::newRow("code empty") << false << With(ok, 1, "") << p + "的商品编号不能为空!";
        QTest::newRow("code stored") << false << With(ok, 1, "g1") << "系统已经存在一个商品编号为:g1的信息了!";
        QTest::newRow("code twice in the file") << false << With(ok, 1, "A1") << "系统已经存在一个商品编号为:A1的信息了!";
        QTest::newRow("name empty") << true << With(ok, 2, "") << "商品编号为:B1的商品名称不能为空!";
        QTest::newRow("category unknown") << true << With(ok, 4, "家电") << p + "的分类名称:家电不存在,请先将此分类名称加到商品分类信息界面中去!";
        QTest::newRow("unit empty") << true << With(ok, 5, "") << p + "的单位不能为空!";
        QTest::newRow("unit unknown") << true << With(ok, 5, "斤") << p + "的单位:斤不存在,请先将此单位加到商品单位信息界面中去!";
        QTest::newRow("lower not a number") << true << With(ok, 6, "abc") << p + "的库存下限不是小数类型!";
        QTest::newRow("lower negative") << true << With(ok, 6, "-1") << p + "的库存下限不能小于零!";
        QTest::newRow("upper not a number") << true << With(ok, 7, "x") << p + "的库存上限不是小数类型!";
        QTest::newRow("upper negative") << true << With(ok, 7, "-1") << p + "的库存上限不能小于零!";
        QTest::newRow("lower above upper") << true << With(With(ok, 6, "10"), 7, "5") << p + "的库存下限不能大于库存上限!";
        const QStringList prices{"成本价", "进价", "报价", "最低报价", "批发价", "零售价"};
        for (int i = 0; i < prices.size(); ++i) {
            QTest::newRow(qPrintable(prices.at(i) + " letters")) << true << With(ok, 8 + i, "abc") << p + "的" + prices.at(i) + "不是小数类型!";
            QTest::newRow(qPrintable(prices.at(i) + " negative")) << true << With(ok, 8 + i, "-1") << p + "的" + prices.at(i) + "不能小于零!";
        }
        QTest::newRow("unit before numbers") << true << With(With(ok, 5, "斤"), 6, "x") << p + "的单位:斤不存在,请先将此单位加到商品单位信息界面中去!";
    }
    void oneFailingRowStoresNothing()
    {
        QFETCH(bool, autoNumbering);
        QFETCH(QStringList, bad);
        QFETCH(QString, message);
        const QString path = book({Row("A1", "好行一"), With(Row("A2", "好行二"), 8, "1.5"), bad, Row("A3", "后面")});
        const int listed = m_list->ADOQuery1->recordCount();
        MessageRecorder messages;
        const MasterImportOutcome out = import(path, autoNumbering);
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Rows(QStringLiteral("select spbh from sp_spb")), QStringList{"G1"});
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(m_list->ADOQuery1->recordCount(), listed);
    }

    // A limit or a price in a date or time format is no number, as a text
    // is not; a formula the file holds without its result refuses the row
    // in every column it reads, in .xlsx and .xls alike; a formula's result
    // is read; an .xls empty text alone in its sheet is empty in a text a
    // row may leave empty, no result in the name and the unit.
    void datesAndFormulas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("message"); // none: imported
        const QString p = QStringLiteral("商品名称为:坏行的");
        for (const QString &file : {QStringLiteral("商品.xlsx"), QStringLiteral("商品.xls")}) {
            const QByteArray kind = file.section(u'.', 1).toUtf8();
            for (int i = 0; i < GoodsNumbers().size(); ++i) {
                const QString label = GoodsNumbers().at(i).label;
                for (const RefusedNumber &c : RefusedNumbers(file))
                    if (i == 0 || c.everyColumn)
                        QTest::addRow("%s: %s, %s", kind.constData(), qPrintable(label), c.what)
                            << file << 6 + i << c.cell
                            << p + (c.formula ? ImportMsg::NoFormulaResult(6 + i) : label + "不是小数类型!");
            }
            for (const auto &[column, what] : {qMakePair(1, "code"), qMakePair(3, "model"), qMakePair(4, "category"),
                                               qMakePair(5, "unit"), qMakePair(15, "remark")})
                QTest::addRow("%s: %s without its result", kind.constData(), what)
                    << file << column << Formula(QStringLiteral("\"x\"")) << p + ImportMsg::NoFormulaResult(column);
            QTest::addRow("%s: name without its result", kind.constData())
                << file << 2 << Formula(QStringLiteral("\"x\"")) << "商品编号为:B1的" + ImportMsg::NoFormulaResult(2);
            QTest::addRow("%s: limit computed", kind.constData()) << file << 6 << Formula("2+3", 5.0) << QString();
            QTest::addRow("%s: unit computed", kind.constData())
                << file << 5 << Formula("\"箱\"", QStringLiteral("箱")) << QString();
        }
        // The empty text of a sheet without a real result: an empty cell
        // where a row may leave the column empty, else no result.
        const QVariant emptyText = Formula(QStringLiteral("\"\""), QStringLiteral(""));
        for (const auto &[column, what] : {qMakePair(3, "model"), qMakePair(4, "category"), qMakePair(14, "barcode")})
            QTest::addRow("xls: %s, an empty text", what) << QStringLiteral("商品.xls") << column << emptyText << QString();
        QTest::addRow("xls: unit, an empty text")
            << QStringLiteral("商品.xls") << 5 << emptyText << p + ImportMsg::NoFormulaResult(5);
        QTest::addRow("xls: name, an empty text")
            << QStringLiteral("商品.xls") << 2 << emptyText << "商品编号为:B1的" + ImportMsg::NoFormulaResult(2);
    }
    void datesAndFormulas()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QString, message);
        WorkbookRow bad = TypedCells(Row("B1", "坏行"));
        bad[column - 1] = cell;
        const QString path = m_app->file(file);
        QVERIFY(WriteBook(path, QVector<WorkbookRow>{TypedCells(Row("A1", "好行")), bad}));
        MessageRecorder messages;
        const MasterImportOutcome out = import(path, false);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(Rows(QStringLiteral("select spbh, spdwmc, spkcxx from sp_spb where spbh = 'B1'")),
                     QStringList{column == 6 ? "B1|个|5" : column == 5 ? "B1|箱|0" : "B1|个|0"});
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Rows(QStringLiteral("select spbh from sp_spb")), QStringList{"G1"});
    }

    // A formula's stored result is read, in the purchase price, in the code
    // and in the remark, unless its writer left only placeholders: an empty
    // price is 0, an empty code is refused as such, an empty remark is
    // empty, a placeholder alone in its sheet is a formula without its
    // result (an empty text only in the price and the code).
    void storedResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QVariant>("beside");
        QTest::addColumn<QString>("message"); // none: imported
        QTest::addColumn<QString>("stored");  // spbh|spjj|spbz of the row
        const QString p = QStringLiteral("商品名称为:坏行的");
        for (const StoredResult &c : StoredResults()) {
            const QString file = QStringLiteral("商品") + QLatin1String(c.file);
            QTest::addRow("%s: purchase price, %s", c.file, c.what)
                << file << 9 << c.cell << c.beside << c.refusal(p, 9) << "B1|0|";
            QTest::addRow("%s: code, %s", c.file, c.what)
                << file << 1 << c.cell << c.beside << c.refusal(p, 1, "商品编号不能为空!") << "0|2|";
            const StoredResult remark = c.inOptionalText();
            QTest::addRow("%s: remark, %s", c.file, c.what)
                << file << 15 << c.cell << c.beside << remark.refusal(p, 15)
                << (remark.reads == StoredResult::Empty ? "B1|2|" : "B1|2|0");
        }
    }
    void storedResults()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QVariant, beside);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        const QString path = m_app->file(file);
        QVERIFY(WriteBook(path, StoredResultRows(TypedCells(Row("A1", "好行")),
                                                 TypedCells(With(Row("B1", "坏行"), 9, "2")), column, cell, beside)));
        MessageRecorder messages;
        const MasterImportOutcome out = import(path, false);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(Rows(QStringLiteral("select spbh, spjj, spbz from sp_spb where spmc = '坏行'")), QStringList{stored});
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Rows(QStringLiteral("select spbh from sp_spb")), QStringList{"G1"});
    }

    // A name already stored is asked about: Yes skips the row, No imports
    // it. While the question is up the list is not being redrawn.
    void duplicateNameQuestion()
    {
        const QString path = book({Row("", "已有商品"), Row("", "新的"), Row("", "已有商品")});
        DataSet *goods = m_list->ADOQuery1;
        QStringList seen;
        QVector<bool> answers{true, false};
        bool heldStill = true;
        Msg::SetResponder([&](const Msg::Shown &m) {
            seen << m.text;
            if (!m.question)
                return true;
            heldStill = heldStill && goods->controlsDisabled();
            return answers.isEmpty() || answers.takeFirst();
        });
        const MasterImportOutcome out = import(path, true);
        Msg::SetResponder(nullptr);
        QCOMPARE(out.status, MasterImportOutcome::Imported);
        const QString question = QStringLiteral("系统已经存在一个商品名称为:已有商品的信息了,系统将省略这条商品信息,确定吗?");
        QCOMPARE(seen, QStringList({question, question, QStringLiteral("数据导入成功!")}));
        QVERIFY(heldStill);
        QVERIFY(!goods->controlsDisabled());
        QCOMPARE(Rows(QStringLiteral("select spbh, spmc from sp_spb order by spbh")),
                 QStringList({"G1|已有商品", "SP000001|新的", "SP000002|已有商品"}));
        QCOMPARE(goods->recordCount(), 3); // the list shows them once it is drawn again
    }
};

QTEST_MAIN(TestGoodsImport)
#include "tst_spimport.moc"
