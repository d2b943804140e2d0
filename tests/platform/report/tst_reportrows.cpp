// Printed rows grow to their text: a goods name that wraps makes its row
// taller (the row's framed cells with it) instead of being cut off, and the
// rows after it move down, onto the next page when needed. A header grows
// the same way; text is never set smaller. Text keeps a small margin from
// the frame lines.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/report/TfrReport.h"

namespace {
// A 100 × 60 mm page, margins 5, a 10 mm page header, rows of 6 mm: a code
// cell (20 mm) and a name cell (40 mm), both framed, and a 4 mm note that
// does not reach the row's bottom.
const char *const Template = R"([Report]
Version=1

[Page]
Size=Custom
Width=100
Height=60
Orientation=Portrait
Margins=5,5,5,5

[Band PageHeader]
Height=10

[Band MasterData]
Height=6
DataSet=rows

[Object Supplier]
Band=PageHeader
Left=0
Top=0
Width=30
Height=6
FontSize=9
Text=深圳市南山区永盛食品贸易有限公司

[Object Company]
Band=PageHeader
Left=30
Top=0
Width=60
Height=6
FontSize=9
Text=深圳市南山区永盛食品贸易有限公司

[Object Code]
Band=MasterData
Left=0
Top=0
Width=20
Height=6
FontSize=9
Frame=1
Text=[spbh]

[Object Name]
Band=MasterData
Left=20
Top=0
Width=40
Height=6
FontSize=9
Frame=1
Text=[spmc]

[Object Note]
Band=MasterData
Left=60
Top=0
Width=20
Height=4
FontSize=9
Text=x
)";

QVector<TfrRenderedItem> Items(const TfrReport &rep, const QString &name)
{
    QVector<TfrRenderedItem> out;
    for (const TfrPreparedPage &p : rep.pages())
        for (const TfrRenderedItem &i : p.items)
            if (i.objectName == name)
                out << i;
    return out;
}
} // namespace

class TestReportRows : public QObject {
    Q_OBJECT

    DataSet m_rows;
    TfrReport m_rep;

    void load(const QStringList &names)
    {
        m_rows.setFields({{QStringLiteral("spbh")}, {QStringLiteral("spmc")}});
        m_rows.createDataSet();
        int n = 0;
        for (const QString &name : names) {
            m_rows.append();
            m_rows.setValue(QStringLiteral("spbh"), QStringLiteral("G%1").arg(++n));
            m_rows.setValue(QStringLiteral("spmc"), name);
            QVERIFY(m_rows.post());
        }
        QVERIFY(m_rep.reportTemplate().parse(Template));
        m_rep.setDataSet(QStringLiteral("rows"), &m_rows);
        m_rep.PrepareReport();
    }

private Q_SLOTS:
    void rowsGrowToTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("grows");
        QTest::newRow("short name stays one line") << QStringLiteral("可口可乐") << false;
        QTest::newRow("name just filling the cell") << QStringLiteral("可口可乐雪碧芬达美年达") << false;
        QTest::newRow("long name wraps") << QStringLiteral("康师傅红烧牛肉面经典五连包装120克乘24袋整箱批发特价")
                                         << true;
        QTest::newRow("long name with spaces wraps")
            << QStringLiteral("Coca Cola Zero Sugar 330 ml can, pack of 24, delivered by the case to every shop")
            << true;
    }

    void rowsGrowToTheirText()
    {
        QFETCH(QString, name);
        QFETCH(bool, grows);
        load({name, QStringLiteral("雪碧")});
        const auto names = Items(m_rep, QStringLiteral("Name"));
        const auto codes = Items(m_rep, QStringLiteral("Code"));
        const auto notes = Items(m_rep, QStringLiteral("Note"));
        QCOMPARE(names.size(), 2);
        const double h = names.at(0).rect.height();
        if (!grows) {
            QCOMPARE(h, 6.0);
        } else {
            QVERIFY2(h > 6.0, qPrintable(QString::number(h)));
            // The whole text fits the grown cell within its margins (the
            // column as printed: widened towards its text within the page).
            TfrObject printed = m_rep.reportTemplate().objects.at(3);
            printed.width = names.at(0).rect.width();
            QVERIFY(printed.width >= 40.0);
            QVERIFY(printed.width <= 90.0);
            QCOMPARE(h, ReportTextHeight(printed, name));
            QCOMPARE(names.at(0).lines.join(QString()).remove(' '), QString(name).remove(' '));
        }
        // The row's framed cells share its height; an object short of the
        // row's bottom keeps its own.
        QCOMPARE(codes.at(0).rect.height(), h);
        QCOMPARE(notes.at(0).rect.height(), 4.0);
        // The next row starts under the grown one and keeps the usual height.
        QCOMPARE(names.at(1).rect.top(), names.at(0).rect.bottom());
        QCOMPARE(names.at(1).rect.height(), 6.0);
    }

    void grownRowsMoveToTheNextPage()
    {
        // 40 mm of rows per page: six rows of 6 mm fit, tall rows do not.
        const QString longName = QStringLiteral("康师傅红烧牛肉面经典五连包装120克乘24袋整箱批发特价");
        load(QStringList(6, longName));
        QVERIFY(m_rep.pageCount() > 1);
        for (const TfrPreparedPage &p : m_rep.pages())
            for (const TfrRenderedItem &i : p.items)
                QVERIFY2(i.rect.bottom() <= 55.0 + 1e-9, qPrintable(i.objectName));
        QCOMPARE(Items(m_rep, QStringLiteral("Name")).size(), 6);
    }

    // A header grows like a row: a value wider than its box wraps onto
    // further lines at its own size, its box and the band grow, the box
    // beside it keeps the same bottom, and what follows moves down.
    void headerTextWraps()
    {
        load({QStringLiteral("雪碧")});
        const TfrRenderedItem supplier = Items(m_rep, QStringLiteral("Supplier")).at(0);
        QCOMPARE(supplier.fontSize, 9.0);
        QVERIFY2(supplier.lines.size() > 1, qPrintable(supplier.lines.join('|')));
        QCOMPARE(supplier.lines.join(QString()), supplier.text);
        QCOMPARE(supplier.rect.height(), ReportTextHeight(m_rep.reportTemplate().objects.at(0), supplier.text));
        QVERIFY(supplier.rect.height() > 6.0);
        const TfrRenderedItem company = Items(m_rep, QStringLiteral("Company")).at(0);
        QCOMPARE(company.fontSize, 9.0);
        QCOMPARE(company.lines, QStringList{company.text});
        QCOMPARE(company.rect.bottom(), supplier.rect.bottom());
        QCOMPARE(Items(m_rep, QStringLiteral("Name")).at(0).rect.top(), 5 + 10 + supplier.rect.height() - 6.0);
    }

    void textKeepsAMarginFromTheFrame()
    {
        load({QStringLiteral("███████████████████████████")});
        // Paint the page and look at the first row's name cell: the ink
        // stays clear of its frame lines.
        const double pxPerMm = 8;
        QImage page(int(100 * pxPerMm), int(60 * pxPerMm), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            m_rep.paintPage(&painter, 0, pxPerMm);
        }
        const QRectF cell = Items(m_rep, QStringLiteral("Name")).at(0).rect;
        const int left = qRound(cell.left() * pxPerMm), right = qRound(cell.right() * pxPerMm);
        const int top = qRound(cell.top() * pxPerMm), bottom = qRound(cell.bottom() * pxPerMm);
        const int margin = int(ReportTextMarginX * pxPerMm) - 3; // the frame line's width aside
        int ink = 0;
        for (int yy = top + 3; yy < bottom - 3; ++yy) {
            for (int xx = left + 3; xx < right - 3; ++xx) {
                if (qGray(page.pixel(xx, yy)) > 128)
                    continue;
                ++ink;
                QVERIFY2(xx >= left + 3 + margin && xx <= right - 3 - margin,
                         qPrintable(QStringLiteral("ink at x=%1 in %2..%3").arg(xx).arg(left).arg(right)));
            }
        }
        QVERIFY(ink > 0);
    }
};

QTEST_MAIN(TestReportRows)
#include "tst_reportrows.moc"
