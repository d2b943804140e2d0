// The partner spreadsheet import on real workbooks and a real database: a
// file that succeeds with its contacts, references resolved by name, the
// "记录数" stop row; every row check failing on a later row, which stores
// nothing of the file (partners, contacts, drawn numbers) and re-reads the
// list; the duplicate-name question; the dialog opened from the list.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "PartnerTestHelpers.h"
#include "TestSupport.h"
#include "WorkbookFiles.h"
#include "partners_goods/sp_wldw.h"
#include "partners_goods/sp_wldwdr.h"
#include "platform/sheet/SheetReader.h"

using namespace PartnerTest;

namespace {
using Rows = QVector<QStringList>;

// A first sheet with the template's title row and then the rows given.
bool WriteBook(const QString &path, const QVector<WorkbookRow> &rows)
{
    WorkbookRow titles;
    for (int c = 0; c < 25; ++c)
        titles << QStringLiteral("列%1").arg(c + 1);
    return WriteWorkbook(path, QVector<WorkbookRow>{titles} + rows);
}

// The same with rows of texts, those in a number's shortest form written as
// numbers.
bool WriteBook(const QString &path, const Rows &rows)
{
    QVector<WorkbookRow> cells;
    for (const QStringList &row : rows)
        cells << TypedCells(row);
    return WriteBook(path, cells);
}

// A valid row: every reference named and a contact.
QStringList ValidRow(const QString &code, const QString &name, const QString &contact)
{
    return {code,   name,   "批发", "路1号", "021", "022",   "200000", "私营企业", "小型企业", "12.5",  "30",    "华东",
            "零售", "展会", "成交", "月结",  "17",  "文具", "备注",   contact,    "139",      "采购部", "经理", "男",
            "联系人备注"};
}

QStringList PartnersInDb()
{
    return Column(QStringLiteral("select wldwbh || ':' || wldwmc from sp_wldwb order by wldwbh"));
}
} // namespace

class TestPartnerImport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<Tsp_wldw_frm> m_list;

    QString book(const Rows &rows)
    {
        const QString path = m_app->file(QStringLiteral("往来单位.xlsx"));
        QFile::remove(path);
        return WriteBook(path, rows) ? path : QString();
    }

    MasterImportOutcome run(const QString &path, bool autoNumbering, bool duplicatePrompt = true)
    {
        MasterImportOptions options;
        options.autoNumbering = autoNumbering;
        options.duplicateNamePrompt = duplicatePrompt;
        return ImportMasterSheet(PartnerImportLayout(), path, options, m_list->ADOQuery1);
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwflb values ('00000001', '批发'), ('00000002', '批发')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_dqb values ('00000001', '华东')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_hyb values ('00000001', '零售')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_jzfsb values ('月结')")));
        QVERIFY(Exec(QStringLiteral("insert into sp_wldwlyb values ('展会')")));
        QVERIFY(AddPartner(QStringLiteral("OLD1"), QStringLiteral("老客户")));
        m_list = std::make_unique<Tsp_wldw_frm>();
    }
    void cleanup()
    {
        m_list.reset();
        m_app.reset();
    }

    // Drawn codes, references by name (the first category of a name), numbers
    // as typed or null, one contact per row, nothing below "记录数".
    void succeedsWithContacts()
    {
        QStringList second = ValidRow(QString(), QStringLiteral("乙"), QString());
        second[9] = QString();   // headcount empty
        second[16] = QStringLiteral("1000");
        QStringList third = ValidRow(QStringLiteral("X9"), QStringLiteral("丙"), QStringLiteral("李会计"));
        third[23] = QString(); // no gender
        third[2] = third[11] = third[12] = third[13] = third[15] = QString(); // no references
        const QString path = book({ValidRow(QStringLiteral("X1"), QStringLiteral("甲"), QStringLiteral("王经理")),
                                   second, third, {"记录数", "3"}, ValidRow("X5", "丁", "赵")});
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, true);
        QCOMPARE(out.status, MasterImportOutcome::Imported);
        QCOMPARE(out.imported, 3);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(PartnersInDb(), QStringList({"DW000001:甲", "DW000002:乙", "DW000003:丙", "OLD1:老客户"}));

        QSqlQuery q = Db::Exec(QStringLiteral("select flbh, flmc, dgrs, zczj, dqbh, hybh, wldwly, jzfs, hsl, ty, jycp "
                                              "from sp_wldwb where wldwbh='DW000001'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("00000001"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("批发"));
        QCOMPARE(q.value(2).toDouble(), 12.5);
        QCOMPARE(q.value(3).toDouble(), 30.0);
        QCOMPARE(q.value(4).toString(), QStringLiteral("00000001"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("00000001"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("展会"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("月结"));
        QCOMPARE(q.value(8).toDouble(), 17.0);
        QCOMPARE(q.value(9).toString(), QStringLiteral("N"));
        QVERIFY(Db::Scalar(QStringLiteral("select dgrs from sp_wldwb where wldwbh='DW000002'")).isNull());
        QCOMPARE(Db::Scalar(QStringLiteral("select hsl from sp_wldwb where wldwbh='DW000002'")).toDouble(), 1000.0);
        QCOMPARE(Text(QStringLiteral("select coalesce(flbh,'x') || coalesce(dqbh,'x') from sp_wldwb "
                                     "where wldwbh='DW000003'")),
                 QString());
        QCOMPARE(Column(QStringLiteral("select wldwbh || ':' || xm || ':' || lxdh || ':' || bm || ':' || zw || ':' || "
                                       "xb || ':' || bz from sp_wldw_lxrb order by id")),
                 QStringList({"DW000001:王经理:139:采购部:经理:男:联系人备注", "DW000003:李会计:139:采购部:经理::联系人备注"}));
        QCOMPARE(Text(QStringLiteral("select lsh from sp_lsh where dh='WLDWBH'")), QStringLiteral("3"));
        QCOMPARE(m_list->ADOQuery1->recordCount(), 4); // appended to the list
    }

    // The third row fails at one check: nothing of the file stays, the
    // numbers drawn are given back and the list shows what is stored.
    void failingRowStoresNothing_data()
    {
        QTest::addColumn<bool>("autoNumbering");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString p = QStringLiteral("往来单位名称为:丙");
        QTest::newRow("typed code taken by an earlier row")
            << false << 1 << "C1" << "系统已经存在一个往来单位编号为:C1的信息了!";
        QTest::newRow("typed code empty") << false << 1 << "" << p + "的往来单位编号不能为空!";
        QTest::newRow("name empty") << true << 2 << "" << "往来单位编号为:C3的往来单位名称不能为空!";
        QTest::newRow("category") << true << 3 << "散户" << p + "的分类名称:散户不存在,请先将此分类名称加到往来单位分类界面中去!";
        QTest::newRow("headcount letters") << true << 10 << "十" << p + "的大概人数不是小数类型!";
        QTest::newRow("headcount negative") << true << 10 << "-1" << p + "的大概人数不能小于零!";
        QTest::newRow("capital letters") << true << 11 << "万" << p + "的注册资金不是小数类型!";
        QTest::newRow("capital negative") << true << 11 << "-3" << p + "的注册资金不能小于零!";
        QTest::newRow("region") << true << 12 << "火星" << p + "的所在地区:火星不存在,请先将此所在地区加到地区信息界面中去!";
        QTest::newRow("industry") << true << 13 << "采矿" << p + "的所属行业:采矿不存在,请先将此所属行业加到行业信息界面中去!";
        QTest::newRow("source") << true << 14 << "网络" << p + "的往来单位来源:网络不存在,请先将此往来单位来源加到往来单位来源界面中去!";
        QTest::newRow("settlement") << true << 16 << "赊账" << p + "的结帐方式:赊账不存在,请先将此结帐方式加到结帐方式界面中去!";
        QTest::newRow("tax percent sign") << true << 17 << "17%" << p + "的税率(%)不是小数类型!";
        QTest::newRow("tax negative") << true << 17 << "-1" << p + "的税率(%)不能小于零!";
        QTest::newRow("tax above 1000") << true << 17 << "1000.5" << p + "的税率(%)不能大于1000!";
        QTest::newRow("contact bracket") << true << 20 << "王【2】" << p + "的联系人姓名不能有特殊字符【或】!";
        QTest::newRow("contact gender") << true << 24 << "男性" << p + "的联系人性别不正确!";
    }
    void failingRowStoresNothing()
    {
        QFETCH(bool, autoNumbering);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QStringList bad = ValidRow(QStringLiteral("C3"), QStringLiteral("丙"), QStringLiteral("张"));
        bad[column - 1] = value;
        const QString path = book({ValidRow(QStringLiteral("C1"), QStringLiteral("甲"), QStringLiteral("王")),
                                   ValidRow(QStringLiteral("C2"), QStringLiteral("乙"), QStringLiteral("李")), bad});
        const int listed = m_list->ADOQuery1->recordCount();
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, autoNumbering);
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(PartnersInDb(), QStringList{"OLD1:老客户"});
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldw_lxrb")), 0);
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_lsh")), 0);
        QCOMPARE(m_list->ADOQuery1->recordCount(), listed);
    }

    // The headcount, the capital and the tax rate are read as the numbers
    // they are, however the sheet shows them; a text column as the user sees
    // it.
    void numbersShownInWords_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message"); // empty: imported
        const QString p = QStringLiteral("往来单位名称为:甲");
        QTest::newRow("headcount with its unit") << 10 << Shown(50, QStringLiteral("0\"人\"")) << "dgrs" << "50" << "";
        QTest::newRow("capital with its unit") << 11 << Shown(30, QStringLiteral("0\"万\"")) << "zczj" << "30" << "";
        QTest::newRow("tax rate with a percent sign") << 17 << Shown(17, QStringLiteral("0\"%\"")) << "hsl" << "17"
                                                      << "";
        QTest::newRow("tax rate above 1000 with a percent sign")
            << 17 << Shown(1001, QStringLiteral("0\"%\"")) << "" << "" << p + "的税率(%)不能大于1000!";
        QTest::newRow("negative capital in words")
            << 11 << Shown(-3, QStringLiteral("[<0]\"欠\"0;0")) << "" << "" << p + "的注册资金不能小于零!";
        QTest::newRow("phone with its zeros") << 5 << Shown(21, QStringLiteral("000")) << "dh" << "021" << "";
    }
    void numbersShownInWords()
    {
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        WorkbookRow row = TypedCells(ValidRow(QStringLiteral("C1"), QStringLiteral("甲"), QStringLiteral("王")));
        row[column - 1] = cell;
        const QString path = m_app->file(QStringLiteral("shown.xlsx"));
        QVERIFY(WriteBook(path, QVector<WorkbookRow>{row}));
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, true);
        if (!message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{message});
            QCOMPARE(PartnersInDb(), QStringList{"OLD1:老客户"});
            return;
        }
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(out.imported, 1);
        QCOMPARE(Db::Scalar(QStringLiteral("select %1 from sp_wldwb where wldwbh = 'DW000001'").arg(field)).toString(),
                 stored);
    }

    // The headcount, the capital and the tax rate in a date or time format
    // are no numbers, as a text is not; a formula the file holds without its
    // result refuses the row in every column it reads, in .xlsx and .xls
    // alike; a formula's result is read; an .xls empty text alone in its
    // sheet is empty in a text a row may leave empty, no result in the name.
    void datesAndFormulas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("message"); // none: imported
        const QString p = QStringLiteral("往来单位名称为:丙的");
        const QList<QPair<int, QString>> numbers{{10, "大概人数"}, {11, "注册资金"}, {17, "税率(%)"}};
        for (const QString &file : {QStringLiteral("往来单位.xlsx"), QStringLiteral("往来单位.xls")}) {
            const QByteArray kind = file.section(u'.', 1).toUtf8();
            for (const auto &[column, label] : numbers)
                for (const RefusedNumber &c : RefusedNumbers(file))
                    if (column == 11 || c.everyColumn)
                        QTest::addRow("%s: %s, %s", kind.constData(), qPrintable(label), c.what)
                            << file << column << c.cell
                            << p + (c.formula ? ImportMsg::NoFormulaResult(column) : label + "不是小数类型!");
            for (int column : {1, 3, 12, 16, 19, 25})
                QTest::addRow("%s: column %d without its result", kind.constData(), column)
                    << file << column << Formula(QStringLiteral("\"x\"")) << p + ImportMsg::NoFormulaResult(column);
            QTest::addRow("%s: capital computed", kind.constData()) << file << 11 << Formula("2*15", 30.0) << QString();
        }
        // The empty text of a sheet without a real result: an empty cell
        // where a row may leave the column empty, else no result.
        const QVariant emptyText = Formula(QStringLiteral("\"\""), QStringLiteral(""));
        for (const auto &[column, what] : {qMakePair(3, "category"), qMakePair(5, "telephone"), qMakePair(20, "contact")})
            QTest::addRow("xls: %s, an empty text", what) << QStringLiteral("往来单位.xls") << column << emptyText << QString();
        QTest::addRow("xls: name, an empty text")
            << QStringLiteral("往来单位.xls") << 2 << emptyText << "往来单位编号为:C3的" + ImportMsg::NoFormulaResult(2);
    }
    void datesAndFormulas()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(QVariant, cell);
        QFETCH(QString, message);
        WorkbookRow bad = TypedCells(ValidRow(QStringLiteral("C3"), QStringLiteral("丙"), QStringLiteral("张")));
        bad[column - 1] = cell;
        const QString path = m_app->file(file);
        QVERIFY(WriteBook(path, QVector<WorkbookRow>{TypedCells(ValidRow("C1", "甲", "王")), bad}));
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, false);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QCOMPARE(Db::Scalar(QStringLiteral("select zczj from sp_wldwb where wldwbh = 'C3'")).toString(),
                     QStringLiteral("30"));
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(PartnersInDb(), QStringList{"OLD1:老客户"});
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_wldw_lxrb")), 0);
    }

    // A formula's stored result is read, in the capital, in the code and in
    // the address, unless its writer left only placeholders: an empty
    // capital is none, an empty code is refused as such, an empty address is
    // empty, a placeholder alone in its sheet is a formula without its result
    // (an empty text only in the capital and the code).
    void storedResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QVariant>("beside");
        QTest::addColumn<QString>("message"); // none: imported
        QTest::addColumn<QString>("stored");  // wldwbh|zczj|dz of the row
        const QString p = QStringLiteral("往来单位名称为:丙的");
        for (const StoredResult &c : StoredResults()) {
            const QString file = QStringLiteral("往来单位") + QLatin1String(c.file);
            QTest::addRow("%s: capital, %s", c.file, c.what)
                << file << 11 << c.cell << c.beside << c.refusal(p, 11)
                << (c.reads == StoredResult::Empty ? "C3||路1号" : "C3|0|路1号");
            QTest::addRow("%s: code, %s", c.file, c.what)
                << file << 1 << c.cell << c.beside << c.refusal(p, 1, "往来单位编号不能为空!") << "0|30|路1号";
            const StoredResult address = c.inOptionalText();
            QTest::addRow("%s: address, %s", c.file, c.what)
                << file << 4 << c.cell << c.beside << address.refusal(p, 4)
                << (address.reads == StoredResult::Empty ? "C3|30|" : "C3|30|0");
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
        QVERIFY(WriteBook(path, StoredResultRows(TypedCells(ValidRow("C1", "甲", "王")),
                                                 TypedCells(ValidRow("C3", "丙", "张")), column, cell, beside)));
        MessageRecorder messages;
        const MasterImportOutcome out = run(path, false);
        if (message.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
            QSqlQuery q = Db::Exec(QStringLiteral("select wldwbh, zczj, dz from sp_wldwb where wldwmc = '丙'"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString(), stored);
            return;
        }
        QCOMPARE(out.status, MasterImportOutcome::Failed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(PartnersInDb(), QStringList{"OLD1:老客户"});
    }

    // A name already stored asks; Yes skips the row, No imports it.
    void duplicateNameQuestion()
    {
        const QString path = book({ValidRow("", QStringLiteral("老客户"), QString()),
                                   ValidRow("", QStringLiteral("老客户"), QStringLiteral("王"))});
        MessageRecorder messages;
        messages.answerNext(true);
        messages.answerNext(false);
        QCOMPARE(run(path, true).imported, 1);
        const QString question =
            QStringLiteral("系统已经存在一个往来单位名称为:老客户的信息了,系统将省略这条往来单位信息,确定吗?");
        QCOMPARE(messages.texts(), QStringList({question, question, QStringLiteral("数据导入成功!")}));
        QCOMPARE(PartnersInDb(), QStringList({"DW000001:老客户", "OLD1:老客户"}));
        QCOMPARE(Column(QStringLiteral("select wldwbh || ':' || xm from sp_wldw_lxrb")), QStringList{"DW000001:王"});
    }

    // "导入&R" of the list opens the dialog with both options ticked; typed
    // codes are kept when "自动生成编号" is cleared.
    void dialogFromTheList()
    {
        const QString path = book({ValidRow(QStringLiteral("T1"), QStringLiteral("甲"), QStringLiteral("王"))});
        MessageRecorder messages;
        m_list->show();
        OnModal step([path](QWidget *w) {
            auto *d = qobject_cast<Tsp_wldwdr_frm *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("导入往来单位信息"));
            QVERIFY(d->CheckBox1->isChecked() && d->CheckBox2->isChecked());
            QCOMPARE(d->CheckBox2->text(), QStringLiteral("名称重复提示"));
            d->CheckBox1->setChecked(false);
            d->Edit20->setText(path);
            QTest::keyClick(d->Edit20, Qt::Key_Return);
            QVERIFY(d->isVisible()); // stays open
            d->close();
        });
        m_list->button(MasterBrowser::CmdImport)->click();
        QCOMPARE(step.seen, QStringLiteral("sp_wldwdr_frm"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据导入成功!")});
        QCOMPARE(PartnersInDb(), QStringList({"OLD1:老客户", "T1:甲"}));
        QVERIFY(CodesOf(m_list->ADOQuery1).contains(QStringLiteral("T1")));
    }
};

QTEST_MAIN(TestPartnerImport)
#include "tst_wldwdr.moc"
