// Every shipped template as it prints with long values: the document print
// of each registered kind, its header filled as the kind's windows fill it (a
// 40-character partner name, a long warehouse name, a phone of two lines, a
// long address and remark), and every list and report, over rows with long
// texts. Outside the lines band no two boxes overlap, the header's boxes
// keep the place and width they were designed with (the lines' columns fit
// their texts without moving them), and no label (a box of fixed text that
// the print leaves as the template has it) wraps.
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include "DocumentFixtures.h"
#include "TestSupport.h"
#include "documents/DocumentLayout.h"
#include "platform/db/DataSet.h"
#include "platform/report/TfrReport.h"
#include "platform/values/NumberMasks.h"

namespace {

const QString LongPartner = QStringLiteral("深圳市南山区科技园南区永盛食品贸易发展有限公司华南地区第一分公司东门营业部二号店");
const QString LongWarehouse = QStringLiteral("东城区食品饮料冷链配送中心第二号分仓库");
const QString TwoLinePhone = QStringLiteral("0755-86001234\n13800138000");
const QString LongAddress = QStringLiteral("广东省深圳市南山区粤海街道科技园南区高新南七道数字技术园B座十二楼1201室");
const QString LongGoods = QStringLiteral("康师傅红烧牛肉面经典五连包装120克乘24袋整箱");

// A value of a field, by what the field holds.
QVariant LongValue(const QString &field)
{
    static const QStringList partners{"wldwmc", "khmc", "gysmc", "zrxm"};
    static const QStringList warehouses{"ckmc", "ckckmc", "rkckmc"};
    static const QStringList phones{"dh", "lxdh", "lxr_lxdh", "cz"};
    static const QStringList addresses{"dz", "bz", "spbz"};
    const QString f = field.toLower();
    if (partners.contains(f))
        return LongPartner;
    if (warehouses.contains(f))
        return LongWarehouse;
    if (phones.contains(f))
        return TwoLinePhone;
    if (addresses.contains(f))
        return LongAddress;
    if (f == QLatin1String("spmc"))
        return LongGoods;
    if (f == QLatin1String("djbh") || f.endsWith(QLatin1String("dh")))
        return QStringLiteral("XSCH202403180001");
    if (f.endsWith(QLatin1String("rq")) || f == QLatin1String("fkqx"))
        return QStringLiteral("2024-03-18");
    if (f.endsWith(QLatin1String("bh")))
        return QStringLiteral("WL00000001");
    if (f.startsWith(QLatin1String("sf")) || f.endsWith(QLatin1String("ty")))
        return QStringLiteral("N");
    return QStringLiteral("示例内容");
}

// The fields a template reads, by the dataset of the band that reads them:
// "[field]" and "[SUM(field)]" from the band's own dataset (a band without
// one reads the lines'), "[name.field]" from the dataset bound as name.
QHash<QString, QStringList> TemplateFields(const TfrTemplate &t)
{
    static const QRegularExpression token(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    static const QRegularExpression sum(QStringLiteral("^SUM\\((\\w+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    static const QStringList special{"PAGE#", "TOTALPAGES", "DATE", "COUNT"};
    const TfrBand *lines = t.band(TfrBandType::MasterData);
    QHash<QString, QStringList> out;
    for (const TfrObject &o : t.objects) {
        const TfrBand *band = t.band(o.band);
        QString dataSet = band && !band->dataSet.isEmpty() ? band->dataSet : lines ? lines->dataSet : QString();
        for (auto it = token.globalMatch(o.text); it.hasNext();) {
            QString name = it.next().captured(1).trimmed();
            if (special.contains(name.toUpper()))
                continue;
            if (const auto m = sum.match(name); m.hasMatch())
                name = m.captured(1);
            if (const int dot = name.indexOf(QLatin1Char('.')); dot > 0) {
                dataSet = name.left(dot);
                name = name.mid(dot + 1);
            }
            if (!dataSet.isEmpty() && !out[dataSet.toLower()].contains(name))
                out[dataSet.toLower()] << name;
        }
    }
    return out;
}

// The objects whose names the template's number masks print: their fields
// hold numbers.
QStringList MaskedFields(const TfrTemplate &t)
{
    static const QRegularExpression field(QStringLiteral("\\[(?:SUM\\()?(\\w+)\\)?\\]"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const TfrObject &o : t.objects)
        if (!o.format.isEmpty())
            for (auto it = field.globalMatch(o.text); it.hasNext();)
                out << it.next().captured(1).toLower();
    return out;
}

const KindDefinition *KindPrinting(const QString &file)
{
    for (const KindDefinition &k : AllKindDefinitions())
        if (k.printTemplate() == QStringLiteral("report/") + file)
            return &k;
    return nullptr;
}

bool Overlap(const QRectF &a, const QRectF &b)
{
    constexpr double eps = 0.01;
    const QRectF both = a.intersected(b);
    return both.width() > eps && both.height() > eps;
}

bool InLines(const TfrRenderedItem &item)
{
    return item.band == TfrBandType::MasterData || item.band == TfrBandType::DetailData;
}

// Fills a template loaded into `rep` as the windows print it with long
// values: three rows of long texts in every dataset it reads (kept in
// `dataSets`), the header as the windows fill it.
void FillWithLongValues(TfrReport *rep, const QString &file, std::vector<std::unique_ptr<DataSet>> *dataSets)
{
    const TfrTemplate &designed = rep->reportTemplate();
    const QStringList masked = MaskedFields(designed);
    const QHash<QString, QStringList> fields = TemplateFields(designed);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        auto ds = std::make_unique<DataSet>();
        QVector<DataSet::Field> defs;
        for (const QString &f : it.value())
            defs << DataSet::Field{f, masked.contains(f.toLower()) ? DataSet::FieldKind::Float
                                                                    : DataSet::FieldKind::Text};
        ds->setFields(defs);
        ds->createDataSet();
        for (int row = 0; row < 3; ++row) {
            ds->append();
            for (const QString &f : it.value())
                ds->setValue(f, masked.contains(f.toLower()) ? QVariant(1234567.89 * (row + 1)) : LongValue(f));
            QVERIFY(ds->post());
        }
        rep->setDataSet(it.key(), ds.get());
        dataSets->push_back(std::move(ds));
    }

    SetReportCompanyName(rep, CurrentCompany.CompanyName);
    if (const KindDefinition *kind = KindPrinting(file)) {
        for (const auto &object : DocumentPrintObjects(*kind))
            if (TfrObject *o = rep->FindObject(object.first))
                o->SetText(LongValue(object.second).toString());
        FillPrintExtras(*kind, rep);
        if (TfrObject *o = rep->FindObject(QStringLiteral("Memo88")))
            o->SetText(AmountToChineseCapitals(7407407.34));
    } else if (TfrObject *o = rep->FindObject(QStringLiteral("Memo18"))) {
        o->SetText(CurrentOperator.OperatorName);
    }
}

} // namespace

class TestPrintLayouts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        fixture::Session();
        CurrentCompany.CompanyPhone = TwoLinePhone;
        CurrentCompany.CompanyFax = QStringLiteral("0755-86001235");
        QCOMPARE(LongPartner.size(), 40);
    }

    void templatesKeepTheirBoxesApart_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(SourcePath(QStringLiteral("resources/report")))
                                      .entryList({QStringLiteral("sp_*.frf")}, QDir::Files, QDir::Name);
        int kinds = 0;
        for (const QString &file : files) {
            kinds += KindPrinting(file) != nullptr;
            QTest::newRow(qPrintable(file)) << file;
        }
        QCOMPARE(kinds, 26);
        QVERIFY(files.size() > 100);
    }

    void templatesKeepTheirBoxesApart()
    {
        QFETCH(QString, file);
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(SourcePath(QStringLiteral("resources/report/") + file)));
        const TfrTemplate designed = rep.reportTemplate();
        std::vector<std::unique_ptr<DataSet>> dataSets;
        FillWithLongValues(&rep, file, &dataSets);
        if (QTest::currentTestFailed())
            return;
        // The labels: boxes of fixed text the print left alone.
        QSet<QString> labels;
        for (const TfrObject &o : designed.objects)
            if (!o.text.isEmpty() && !o.text.contains(QLatin1Char('['))
                && rep.FindObject(o.name)->text == o.text)
                labels << o.name;

        rep.PrepareReport();
        for (int p = 0; p < rep.pageCount(); ++p) {
            const TfrPreparedPage &page = rep.page(p);
            for (int i = 0; i < page.items.size(); ++i) {
                const TfrRenderedItem &a = page.items.at(i);
                if (a.band == TfrBandType::ReportTitle) {
                    const TfrObject &o = designed.objects.at(designed.objectIndex(a.objectName));
                    QVERIFY2(qAbs(a.rect.left() - designed.page.marginLeft - o.left) < 1e-6
                                 && qAbs(a.rect.width() - o.width) < 1e-6,
                             qPrintable(QStringLiteral("%1 \"%2\" moved").arg(a.objectName, o.text)));
                }
                if (labels.contains(a.objectName) && !a.text.contains(QLatin1Char('\n')))
                    QVERIFY2(a.lines.size() == 1, qPrintable(QStringLiteral("%1 \"%2\" wraps: %3")
                                                                 .arg(a.objectName, a.text, a.lines.join('|'))));
                if (InLines(a))
                    continue;
                for (int j = i + 1; j < page.items.size(); ++j) {
                    const TfrRenderedItem &b = page.items.at(j);
                    if (!InLines(b))
                        QVERIFY2(!Overlap(a.rect, b.rect),
                                 qPrintable(QStringLiteral("page %1: %2 \"%3\" over %4 \"%5\"")
                                                .arg(p + 1)
                                                .arg(a.objectName, a.text, b.objectName, b.text)));
                }
            }
        }
    }

    void totalsRowClosesTheLines_data()
    {
        QTest::addColumn<QString>("file");
        for (const KindDefinition &k : AllKindDefinitions())
            QTest::newRow(qPrintable(k.printTemplate())) << k.printTemplate().mid(QStringLiteral("report/").size());
    }

    // A document print whose 合计 row is a row of the lines' table (its
    // 合计 cell framed) frames a cell under every column: its framed cells
    // run edge to edge from the lines' left to their right, the remark
    // column's included.
    void totalsRowClosesTheLines()
    {
        QFETCH(QString, file);
        TfrReport rep;
        QVERIFY(rep.LoadFromFile(SourcePath(QStringLiteral("resources/report/") + file)));
        std::vector<std::unique_ptr<DataSet>> dataSets;
        FillWithLongValues(&rep, file, &dataSets);
        if (QTest::currentTestFailed())
            return;
        rep.PrepareReport();
        const TfrPreparedPage &page = rep.page(rep.pageCount() - 1);
        const auto total = std::find_if(page.items.cbegin(), page.items.cend(), [](const TfrRenderedItem &i) {
            return i.band == TfrBandType::ReportSummary && i.text == QStringLiteral("合计");
        });
        QVERIFY(total != page.items.cend());
        if (!total->frame)
            QSKIP("the 合计 of this print stands outside the lines' table");
        double linesLeft = 1e9, linesRight = -1e9;
        QVector<QRectF> cells;
        for (const TfrRenderedItem &i : page.items) {
            if (i.band == TfrBandType::MasterData && i.frame) {
                linesLeft = qMin(linesLeft, i.rect.left());
                linesRight = qMax(linesRight, i.rect.right());
            }
            if (i.band == TfrBandType::ReportSummary && i.frame && qAbs(i.rect.top() - total->rect.top()) < 0.01)
                cells << i.rect;
        }
        std::sort(cells.begin(), cells.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        QVERIFY(!cells.isEmpty());
        QCOMPARE(cells.first().left(), linesLeft);
        for (int k = 1; k < cells.size(); ++k)
            QVERIFY2(qAbs(cells.at(k).left() - cells.at(k - 1).right()) < 0.01,
                     qPrintable(QStringLiteral("a gap at %1 mm").arg(cells.at(k - 1).right())));
        QVERIFY2(qAbs(cells.last().right() - linesRight) < 0.01,
                 qPrintable(QStringLiteral("framed to %1 mm of %2").arg(cells.last().right()).arg(linesRight)));
    }
};

QTEST_MAIN(TestPrintLayouts)
#include "tst_printlayouts.moc"
