// Printed documents and lists as the program ships them: a long partner
// name or address on a receipt, payment or shipment wraps onto further lines
// at its own font size (the header grows and moves what is under it down);
// the columns of a printed list are as wide as their content, within the
// page.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QPainter>
#include <QTest>

#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/report/TfrReport.h"

namespace {

QString Template(const QString &name)
{
    return SourcePath(QStringLiteral("resources/report/sp_%1.frf").arg(name));
}

const TfrRenderedItem *Item(const TfrPreparedPage &page, const QString &name)
{
    for (const TfrRenderedItem &i : page.items)
        if (i.objectName == name)
            return &i;
    return nullptr;
}

QVector<TfrRenderedItem> Items(const TfrReport &rep, const QString &name)
{
    QVector<TfrRenderedItem> out;
    for (const TfrPreparedPage &p : rep.pages())
        for (const TfrRenderedItem &i : p.items)
            if (i.objectName == name)
                out << i;
    return out;
}

// The template object as it printed: its font, the printed width.
TfrObject Printed(const TfrReport &rep, const TfrRenderedItem &item)
{
    TfrObject o = rep.reportTemplate().objects.at(rep.reportTemplate().objectIndex(item.objectName));
    o.width = item.rect.width();
    return o;
}

// Dark pixels of the painted page inside a rectangle given in millimetres.
int Ink(const QImage &image, const QRectF &mm, double pxPerMm)
{
    int dark = 0;
    for (int y = int(mm.top() * pxPerMm) + 1; y < int(mm.bottom() * pxPerMm) - 1; ++y)
        for (int x = int(mm.left() * pxPerMm) + 1; x < int(mm.right() * pxPerMm) - 1; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

const QString LongName = QStringLiteral("深圳市南山区科技园永盛食品贸易发展有限公司华南分公司");
const QString LongAddress = QStringLiteral("广东省深圳市南山区粤海街道科技园南区高新南七道数字技术园B座十二楼1201室");

} // namespace

class TestReportFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longPartnerTextsWrap_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("object");   // the value that gets the text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");    // its label, on the same line
        QTest::addColumn<QString>("below");    // an object of a lower line
        QTest::newRow("purchase receipt, supplier name")
            << "cgzhgl" << "Memo25" << LongName << "Memo206" << "Memo208";
        QTest::newRow("purchase receipt, address") << "cgzhgl" << "Memo43" << LongAddress << "Memo208" << "Memo212";
        QTest::newRow("receipt of money, partner name") << "skdgl" << "Memo25" << LongName << "Memo205" << "Memo213";
        QTest::newRow("payment, address") << "fkdgl" << "Memo43" << LongAddress << "Memo207" << "Memo210";
        QTest::newRow("shipment, customer name") << "xschgl" << "Memo25" << LongName << "Memo206" << "Memo211";
        QTest::newRow("shipment, address") << "xschgl" << "Memo43" << LongAddress << "Memo208" << "Memo216";
    }

    void longPartnerTextsWrap()
    {
        QFETCH(QString, report);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, below);
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(Template(report)));
        DataSet lines;
        lines.setFields({{QStringLiteral("spbh")}, {QStringLiteral("spmc")}, {QStringLiteral("je"), DataSet::FieldKind::Float}});
        lines.createDataSet();
        lines.append();
        lines.setValue(QStringLiteral("spbh"), QStringLiteral("0001"));
        lines.setValue(QStringLiteral("spmc"), QStringLiteral("可口可乐"));
        lines.setValue(QStringLiteral("je"), 12.5);
        QVERIFY(lines.post());
        rep.setDataSet(QStringLiteral("frDBDataSet1"), &lines);
        QVERIFY(rep.FindObject(object));
        rep.FindObject(object)->SetText(text);
        const TfrObject designed = *rep.FindObject(object);
        const TfrObject designedBelow = *rep.FindObject(below);
        rep.PrepareReport();
        QCOMPARE(rep.pageCount(), 1);
        const TfrPreparedPage &page = rep.page(0);

        const TfrRenderedItem *value = Item(page, object);
        QVERIFY(value);
        // Its own font, never smaller than 8 points, on several lines that
        // together hold every character and each fit the box.
        QCOMPARE(value->fontSize, designed.fontSize);
        QVERIFY(value->fontSize >= 8.0);
        QVERIFY2(value->lines.size() > 1, qPrintable(value->lines.join('|')));
        QCOMPARE(value->lines.join(QString()), text);
        QCOMPARE(value->rect.width(), designed.width);
        for (const QString &line : value->lines)
            QVERIFY2(ReportTextWidth(designed, line) <= value->rect.width() + 1e-9, qPrintable(line));
        // The box grows to its lines; its label keeps the same line.
        const double grown = value->rect.height() - designed.height;
        QCOMPARE(value->rect.height(), ReportTextHeight(designed, text));
        QVERIFY(grown > 0);
        const TfrRenderedItem *labelItem = Item(page, label);
        QVERIFY(labelItem);
        QCOMPARE(labelItem->rect.top(), value->rect.top());
        QCOMPARE(labelItem->rect.bottom(), value->rect.bottom());
        // The lines below move down by as much and nothing overlaps them.
        const TfrRenderedItem *lower = Item(page, below);
        QVERIFY(lower);
        QCOMPARE(lower->rect.top(), value->rect.top() - designed.top + designedBelow.top + grown);
        for (const TfrRenderedItem &i : page.items)
            if (i.band != TfrBandType::ReportTitle)
                QVERIFY2(i.rect.top() >= value->rect.bottom() - 1e-9, qPrintable(i.objectName));

        // Painted, both the first and the last line leave ink in the box.
        const double pxPerMm = 8;
        QImage image(int(rep.paperWidth() * pxPerMm), int(rep.paperHeight() * pxPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            rep.paintPage(&p, 0, pxPerMm);
        }
        const QRectF box = value->rect;
        const double lineHeight = (box.height() - 2 * ReportTextMarginY) / value->lines.size();
        QVERIFY(Ink(image, QRectF(box.left(), box.top(), box.width(), lineHeight + ReportTextMarginY), pxPerMm) > 20);
        QVERIFY(Ink(image, QRectF(box.left(), box.bottom() - lineHeight - ReportTextMarginY, box.width(), lineHeight),
                    pxPerMm) > 20);
    }

    // In every shipped template a total ([SUM(field)]) stands under the
    // column of its field, so that it moves and fits with that column.
    void totalsStandUnderTheirColumn()
    {
        const QDir dir(SourcePath(QStringLiteral("resources/report")));
        const QStringList files = dir.entryList({QStringLiteral("sp_*.frf")}, QDir::Files);
        QVERIFY(files.size() > 50);
        static const QRegularExpression sum(QStringLiteral("\\[SUM\\((\\w+)\\)\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
        int totals = 0;
        for (const QString &file : files) {
            TfrTemplate t;
            QVERIFY2(t.load(dir.filePath(file)), qPrintable(file));
            for (const TfrObject &total : std::as_const(t.objects)) {
                if (total.band != TfrBandType::ReportSummary && total.band != TfrBandType::PageFooter)
                    continue;
                const auto m = sum.match(total.text);
                if (!m.hasMatch())
                    continue;
                const QString cellText = QLatin1Char('[') + m.captured(1) + QLatin1Char(']');
                for (const TfrObject &cell : std::as_const(t.objects)) {
                    if (cell.band != TfrBandType::MasterData || cell.text.compare(cellText, Qt::CaseInsensitive) != 0)
                        continue;
                    ++totals;
                    QVERIFY2(cell.left == total.left && cell.width == total.width,
                             qPrintable(file + QLatin1Char(' ') + total.name));
                }
            }
        }
        QVERIFY(totals > 20);
    }

    // A text that fits keeps the designed box.
    void shortPartnerNameKeepsItsLine()
    {
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(Template(QStringLiteral("xschgl"))));
        rep.FindObject(QStringLiteral("Memo25"))->SetText(QStringLiteral("永盛食品"));
        rep.PrepareReport();
        const TfrRenderedItem *value = Item(rep.page(0), QStringLiteral("Memo25"));
        QVERIFY(value);
        QCOMPARE(value->rect, QRectF(10 + 86, 10 + 31, 41, 6));
        QCOMPARE(value->lines, QStringList{QStringLiteral("永盛食品")});
        QCOMPARE(Item(rep.page(0), QStringLiteral("Memo211"))->rect.top(), 10.0 + 43);
    }

    // The goods list prints a price or stock limit without a value as 0, as
    // the list's grid shows it; a value as it is, and the texts as they are.
    void goodsListPrintsZeroAsTheGrid()
    {
        DataSet goods;
        const QStringList numbers{"spcbj", "spjj", "spbj", "sppfj", "spsj", "spkcxx", "spkcsx"};
        QVector<DataSet::Field> defs{{QStringLiteral("spbh")}, {QStringLiteral("spmc")}, {QStringLiteral("sptxm")}};
        for (const QString &f : numbers)
            defs << DataSet::Field{f, DataSet::FieldKind::Float};
        goods.setFields(defs);
        goods.createDataSet();
        goods.append();
        goods.setValue(QStringLiteral("spbh"), QStringLiteral("SP01"));
        goods.setValue(QStringLiteral("spmc"), QStringLiteral("可口可乐"));
        QVERIFY(goods.post());
        goods.append();
        goods.setValue(QStringLiteral("spbh"), QStringLiteral("SP02"));
        for (const QString &f : numbers)
            goods.setValue(f, 12.5);
        QVERIFY(goods.post());
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(Template(QStringLiteral("spxx"))));
        rep.setDataSet(QStringLiteral("frDBDataSet1"), &goods);
        rep.PrepareReport();
        int checked = 0;
        for (const TfrObject &o : rep.reportTemplate().objects) {
            if (o.band != TfrBandType::MasterData)
                continue;
            const QVector<TfrRenderedItem> cells = Items(rep, o.name);
            QStringList texts;
            for (const TfrRenderedItem &cell : cells)
                if (cell.band == TfrBandType::MasterData)
                    texts << cell.text;
            const QString field = o.text.mid(1, o.text.size() - 2);
            if (numbers.contains(field)) {
                QCOMPARE(texts, (QStringList{"0", "12.5"}));
                ++checked;
            } else if (field == QLatin1String("sptxm")) {
                QCOMPARE(texts, (QStringList{"", ""}));
            }
        }
        QCOMPARE(checked, numbers.size());
    }

    // The printed receivables list: every column at least as wide as its
    // title and its cells, the columns in step with their titles and
    // totals, and the whole row on the page.
    void listColumnsFitTheirContent_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("allFit"); // false: more than the page holds
        QTest::newRow("short texts") << QStringList{"XS0001", "XS0002"} << QStringList{"永盛", "华联"} << "" << true;
        QTest::newRow("document numbers") << QStringList{"XSCH202403180001", "XSCH202403180002"}
                                          << QStringList{"永盛", "华联"} << "" << true;
        QTest::newRow("long name and number") << QStringList{"XSCH202403180001", "A"}
                                              << QStringList{"深圳市南山区永盛食品贸易有限公司", "华联"} << "" << true;
        QTest::newRow("more than the page holds")
            << QStringList{"XSCH202403180001", "XSCH202403180002"} << QStringList{LongName, LongAddress}
            << LongAddress + LongAddress << false;
    }

    void listColumnsFitTheirContent()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, names);
        QFETCH(QString, remark);
        QFETCH(bool, allFit);
        DataSet rows;
        const QStringList fields{"wldwbh", "wldwmc", "fkqx", "djbh", "ckmc", "kdrq", "ze", "yje", "wje",
                                 "jzfs", "jbrxm", "sfsh", "bz"};
        QVector<DataSet::Field> defs;
        for (const QString &f : fields)
            defs << DataSet::Field{f};
        rows.setFields(defs);
        rows.createDataSet();
        for (int r = 0; r < numbers.size(); ++r) {
            rows.append();
            rows.setValue(QStringLiteral("wldwbh"), QStringLiteral("KH%1").arg(r + 1, 4, 10, QLatin1Char('0')));
            rows.setValue(QStringLiteral("wldwmc"), names.at(r));
            rows.setValue(QStringLiteral("fkqx"), QStringLiteral("2024-04-17"));
            rows.setValue(QStringLiteral("djbh"), numbers.at(r));
            rows.setValue(QStringLiteral("ckmc"), QStringLiteral("总仓库"));
            rows.setValue(QStringLiteral("kdrq"), QStringLiteral("2024-03-18"));
            rows.setValue(QStringLiteral("ze"), QStringLiteral("1234567.89"));
            rows.setValue(QStringLiteral("yje"), QStringLiteral("1000"));
            rows.setValue(QStringLiteral("wje"), QStringLiteral("1233567.89"));
            rows.setValue(QStringLiteral("jzfs"), QStringLiteral("月结"));
            rows.setValue(QStringLiteral("jbrxm"), QStringLiteral("张三"));
            rows.setValue(QStringLiteral("sfsh"), QStringLiteral("Y"));
            rows.setValue(QStringLiteral("bz"), remark);
            QVERIFY(rows.post());
        }
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(Template(QStringLiteral("ysklb"))));
        rep.setDataSet(QStringLiteral("frDBDataSet1"), &rows);
        rep.PrepareReport();
        const TfrTemplate &t = rep.reportTemplate();
        const double pageRight = t.page.paperWidth() - t.page.marginRight;

        const TfrPreparedPage &page = rep.page(0);
        int cells = 0;
        for (const TfrRenderedItem &cell : page.items) {
            if (cell.band != TfrBandType::MasterData)
                continue;
            ++cells;
            const TfrObject printed = Printed(rep, cell);
            const TfrObject &designed = t.objects.at(t.objectIndex(cell.objectName));
            QVERIFY2(cell.rect.right() <= pageRight + 1e-6, qPrintable(cell.objectName));
            // The title over the cell stands in the same column and fits it.
            const TfrRenderedItem *title = nullptr;
            for (const TfrRenderedItem &i : page.items)
                if (i.band == TfrBandType::PageHeader && qAbs(i.rect.left() - cell.rect.left()) < 1e-6)
                    title = &i;
            QVERIFY2(title, qPrintable(cell.objectName));
            QCOMPARE(title->rect.width(), cell.rect.width());
            QVERIFY2(ReportTextWidth(Printed(rep, *title), title->text) <= cell.rect.width() + 1e-6,
                     qPrintable(title->text));
            if (allFit) {
                // Each cell shows its text on one line: the column is as wide
                // as its longest content.
                QVERIFY2(ReportTextWidth(printed, cell.text) <= cell.rect.width() + 1e-6,
                         qPrintable(cell.objectName + ": " + cell.text));
                QCOMPARE(cell.lines.size(), cell.text.isEmpty() ? 0 : 1);
            } else {
                // Nothing is cut: the lines hold the whole text, a widened
                // column keeps at least its designed width.
                QCOMPARE(cell.lines.join(QString()), cell.text);
                if (cell.objectName == QLatin1String("Memo28"))
                    QVERIFY(ReportTextWidth(printed, cell.text) <= cell.rect.width() + 1e-6);
                if (ReportTextWidth(designed, cell.text) > designed.width)
                    QVERIFY(cell.rect.width() >= designed.width - 1e-6);
            }
        }
        QCOMPARE(cells, 13 * int(numbers.size()));
        // The totals stand under their columns.
        for (const auto &[total, column] : {std::pair{"Memo35", "Memo34"}, {"Memo38", "Memo37"}, {"Memo41", "Memo40"}}) {
            const TfrRenderedItem sum = Items(rep, QString::fromLatin1(total)).value(0);
            const TfrRenderedItem cell = Items(rep, QString::fromLatin1(column)).value(0);
            QCOMPARE(sum.rect.left(), cell.rect.left());
            QCOMPARE(sum.rect.width(), cell.rect.width());
            QVERIFY(ReportTextWidth(Printed(rep, sum), sum.text) <= sum.rect.width() + 1e-6);
        }
        // The document number is never cut.
        for (const TfrRenderedItem &number : Items(rep, QStringLiteral("Memo28")))
            QCOMPARE(number.lines, QStringList{number.text});
    }
};

QTEST_MAIN(TestReportFit)
#include "tst_reportfit.moc"
