// The report engine: template format, layout over master and detail
// datasets, aggregates and masks, PDF output, preview and designer.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtEndian>

#include "TestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/report/PreparedReportFile.h"
#include "platform/report/TfrDesignerForm.h"
#include "platform/report/TfrPreviewForm.h"
#include "platform/report/TfrReport.h"

namespace {

QString fixture(const QString &name)
{
    return SourcePath(QStringLiteral("tests/platform/report/fixtures/") + name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The master-detail fixture's datasets: master rows DJ001…, each with
// detailCounts[m] lines whose je is (m + 1) * 100 + d + 0.25.
struct MasterDetail {
    DataSet master;
    DataSet detail;
    QVector<int> detailCounts;
    QVector<int> hookCalls;

    explicit MasterDetail(const QVector<int> &counts) : detailCounts(counts)
    {
        master.setFields({{QStringLiteral("djbh")}, {QStringLiteral("wldwmc")}});
        master.createDataSet();
        for (int m = 0; m < counts.size(); ++m) {
            master.append();
            master.setValue(QStringLiteral("djbh"), QStringLiteral("DJ%1").arg(m + 1, 3, 10, QLatin1Char('0')));
            master.setValue(QStringLiteral("wldwmc"), QStringLiteral("客户%1").arg(m + 1));
            master.post();
        }
        detail.setFields({{QStringLiteral("spmc")},
                          {QStringLiteral("je"), DataSet::FieldKind::Float}});
        detail.createDataSet();
    }
    void load(int m)
    {
        hookCalls << m;
        detail.createDataSet();
        for (int d = 0; d < detailCounts.at(m); ++d) {
            detail.append();
            detail.setValue(QStringLiteral("spmc"), QStringLiteral("商品%1-%2").arg(m + 1).arg(d + 1));
            detail.setValue(QStringLiteral("je"), (m + 1) * 100 + d + 0.25);
            detail.post();
        }
    }
    double sum() const
    {
        double s = 0;
        for (int m = 0; m < detailCounts.size(); ++m)
            for (int d = 0; d < detailCounts.at(m); ++d)
                s += (m + 1) * 100 + d + 0.25;
        return s;
    }
    void bind(TfrReport &rep)
    {
        rep.setDataSet(QStringLiteral("frDBDataSet1"), &master);
        rep.setDataSet(QStringLiteral("frDBDataSet2"), &detail);
        rep.onMasterRow = [this](int m) { load(m); };
    }
};

// Every item prints its whole text: its lines hold the text, the page
// count included.
bool linesHoldTexts(const TfrPreparedPage &page)
{
    for (const TfrRenderedItem &i : page.items)
        if (i.lines.join(QString()) != QString(i.text).remove(QLatin1Char('\n'))) {
            qWarning("%s: %s printed as %s", qPrintable(i.objectName), qPrintable(i.text),
                     qPrintable(i.lines.join(QLatin1Char('|'))));
            return false;
        }
    return true;
}

QStringList objectTexts(const TfrPreparedPage &page, const QString &objectName)
{
    QStringList out;
    for (const TfrRenderedItem &i : page.items)
        if (i.objectName == objectName)
            out << i.text;
    return out;
}

// Everything a prepared page prints, item by item.
QStringList pageContent(const TfrPreparedPage &page)
{
    QStringList out;
    for (const TfrRenderedItem &i : page.items) {
        QString rect;
        QDebug(&rect) << i.rect;
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(i.objectName, i.text, i.lines.join(QLatin1Char('/')), rect, i.fontFamily)
                   .arg(i.fontSize)
                   .arg(i.bold)
                   .arg(int(i.align))
                   .arg(i.frame);
    }
    return out;
}

QImage paintedPage(const TfrReport &rep, int index)
{
    QImage image(int(rep.paperWidth() * 4), int(rep.paperHeight() * 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    rep.paintPage(&p, index, 4);
    return image;
}

QToolButton *button(QWidget *window, const char *name)
{
    return window->findChild<QToolButton *>(QLatin1String(name));
}

// The preview saves through the save dialog as answered: that file name and
// file type (1 the report file, 2 PDF).
void answerSave(const QString &fileName, int filterIndex)
{
    FileDlg::SetSaveResponder([=](const FileDlg::SaveRequest &) {
        return FileDlg::SaveResult{true, fileName, filterIndex};
    });
}

void answerOpen(const QString &fileName)
{
    FileDlg::SetOpenResponder([=](const FileDlg::OpenRequest &) { return FileDlg::SaveResult{true, fileName, 1}; });
}

// A small report of one page saved by its preview: its file's bytes.
QByteArray savedSmallReport(const QString &folder)
{
    TfrReport rep;
    if (!rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))))
        return {};
    const QString path = folder + QStringLiteral("/small.spr");
    rep.PrepareReport();
    TfrZoom zoom;
    return rep.SavePrepared(path, zoom) ? readAll(path) : QByteArray();
}

// The page that holds the text, as the preview's find marks it: the marked
// item's text.
QString markedText(const TfrPreviewForm *preview)
{
    const TfrTextMark m = preview->mark();
    if (preview->markedPage() < 0)
        return QString();
    return preview->report()->page(preview->markedPage()).items.at(m.item).text.mid(m.from, m.length);
}

// Answers the find dialog the preview opens next: the text, the case.
void answerFind(const QString &text, bool caseSensitive)
{
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frFindDialog"));
        dialog->findChild<QLineEdit *>(QStringLiteral("FindEdit"))->setText(text);
        dialog->findChild<QCheckBox *>(QStringLiteral("CaseBox"))->setChecked(caseSensitive);
        dialog->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    });
}

// The pixels of the find's mark (its yellow ground) in a picture.
int markPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 240 && c.green() > 200 && c.green() < 245 && c.blue() < 40;
        }
    return n;
}

// The marked text is in the window: all of the mark painted on the page is
// inside the part of the page the scroll area shows.
bool markInView(TfrPreviewForm *preview)
{
    const int painted = markPixels(preview->findChild<QWidget *>(QStringLiteral("PageView"))->grab().toImage());
    const int seen = markPixels(preview->findChild<QScrollArea *>()->viewport()->grab().toImage());
    if (painted == 0 || seen != painted)
        qWarning("mark: %d pixels painted, %d in view", painted, seen);
    return painted > 0 && seen == painted;
}

// The title a PDF file carries in its information dictionary.
QString pdfTitle(const QByteArray &pdf)
{
    const QByteArray key("/Title (");
    const qsizetype at = pdf.indexOf(key);
    if (at < 0)
        return QString();
    QByteArray text;
    for (qsizetype i = at + key.size(); i < pdf.size() && pdf.at(i) != ')'; ++i) {
        if (pdf.at(i) == '\\')
            ++i;
        text.append(pdf.at(i));
    }
    if (!text.startsWith("\xFE\xFF"))
        return QString::fromLatin1(text);
    QString out;
    for (qsizetype i = 2; i + 1 < text.size(); i += 2)
        out += QChar(char16_t(uchar(text.at(i)) << 8 | uchar(text.at(i + 1))));
    return out;
}

int pdfPages(const QString &path)
{
    return int(QString::fromLatin1(readAll(path)).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Shows the preview in a window of 700×450 (not maximised), active, its page
// at 200%: taller than the window.
void showAtTwiceTheSize(TfrPreviewForm *preview)
{
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(700, 450);
    preview->show();
    QApplication::setActiveWindow(preview);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    preview->setZoom(2.0);
}

// Shows the preview of the five-page master-detail report and runs `step`
// in it; the test fails when the preview was not shown.
void inFivePagePreview(const std::function<void(TfrPreviewForm *, TfrReport &)> &step)
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data({20, 20, 20});
    data.bind(rep);
    int seen = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        step(preview, rep);
    });
    rep.ShowReport();
    TfrReport::setPreviewHook({});
    QCOMPARE(seen, 1);
}

// The seven-page master-detail report, with a title of its own when one is
// given (a user's template: any text).
struct SevenPages {
    TfrReport rep;
    MasterDetail data{{20, 20, 20, 20}};
    explicit SevenPages(const QString &title = QString())
    {
        if (!rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))))
            return;
        data.bind(rep);
        if (!title.isEmpty()) {
            TfrObject o = *rep.FindObject(QStringLiteral("Memo100"));
            o.name = QStringLiteral("Memo99");
            o.fontSize += 2;
            o.SetText(title);
            rep.reportTemplate().objects << o;
        }
    }
};

// Chooses the print dialog's PDF file as its printer and, when from > 0, the
// range 从 from 到 to.
void choosePdfAndRange(QPrintDialog *dialog, int from, int to)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    QVERIFY(printers && printers->count() > 0);
    printers->setCurrentIndex(printers->count() - 1);
    if (from == 0)
        return;
    auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange"));
    auto *fromBox = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
    auto *toBox = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
    QVERIFY(range && fromBox && toBox);
    range->click();
    fromBox->setValue(from);
    toBox->setValue(to);
}

// The print dialog's OK, as the user presses it.
void pressPrint(QPrintDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Ok));
    buttons->button(QDialogButtonBox::Ok)->click();
}


// Shows the preview at the zoom the box names so ("页宽", "100%" ...).
void showAtZoom(TfrPreviewForm *preview, const QString &zoom)
{
    auto *box = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
    QVERIFY(box && box->findText(zoom) >= 0);
    const double factor = box->itemData(box->findText(zoom)).toDouble();
    if (factor > 0)
        preview->setZoom(factor);
    else
        preview->setPageWidthZoom();
    QCOMPARE(box->currentText(), zoom);
}

// Chooses that zoom from the zoom box's list as a user does: with the mouse
// (a click on the box opens the list, the pointer moves onto the item, a
// click there chooses it), or with the keys in the box reached with Tab (F4
// opens the list, the arrows walk it, Enter chooses). The zoom chosen with
// the mouse is another than the one shown: the list opens with the shown
// one under the pointer, where a second click soon after the first is not
// taken as a choice.
void chooseZoomFromList(QComboBox *box, const QString &zoom, bool withKeys)
{
    const int row = box->findText(zoom);
    QVERIFY(row >= 0);
    QAbstractItemView *list = box->view();
    if (withKeys) {
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_F4);
        QTRY_VERIFY(list->isVisible());
        while (list->currentIndex().row() != row) {
            const int at = list->currentIndex().row();
            QTest::keyClick(QApplication::focusWidget(), at < row ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(list->currentIndex().row() != at);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(list->isVisible());
        const QPoint at(list->viewport()->width() / 2, list->visualRect(box->model()->index(row, 0)).center().y());
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), zoom);
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        TfrReport::setPreviewHook({});
        TfrReport::setDesignerHook({});
        TfrReport::setPrintDialogHook({});
        FileDlg::SetSaveResponder({});
        FileDlg::SetOpenResponder({});
    }

    void formatNumber_data();
    void formatNumber();
    void fixturesRoundTrip_data();
    void fixturesRoundTrip();
    void textEscapesRoundTrip();
    void parseAcceptsCrlfCommentsAndBom();
    void parseRejects_data();
    void parseRejects();
    void missingTemplateAndObject();
    void pageCount_data();
    void pageCount();
    void masterDetailPages();
    void longReportMadePageByPage();
    void fieldsMasksAndUnknownTokens();
    void emptyValueAsZero();
    void exportPdf();
    void paintDrawsText();
    void previewWindow();
    void previewOpensMaximisedAtPageWidth_data();
    void previewOpensMaximisedAtPageWidth();
    void previewSavesAndOpens_data();
    void previewSavesAndOpens();
    void previewRefusesBadFiles_data();
    void previewRefusesBadFiles();
    void everyCutOrChangedFileIsRefused();
    void findGoesAcrossPages();
    void findKnowsLetterCase_data();
    void findKnowsLetterCase();
    void findShowsWhatItFound();
    void turnedPageStartsAtTop_data();
    void turnedPageStartsAtTop();
    void printedPages_data();
    void printedPages();
    void printsThePagesChosen_data();
    void printsThePagesChosen();
    void printDialogPrintsThePagesBetween_data();
    void printDialogPrintsThePagesBetween();
    void printDialogProposesTheSavedName_data();
    void printDialogProposesTheSavedName();
    void titleNamesFilesAndPdfs_data();
    void titleNamesFilesAndPdfs();
    void previewHelp();
    void previewKeys();
    void previewOpensWithThePageFocused();
    void zoomChosenFromTheListGivesThePageTheKeys_data();
    void zoomChosenFromTheListGivesThePageTheKeys();
    void zoomBoxStepsWithTheKeys_data();
    void zoomBoxStepsWithTheKeys();
    void designerSavesUnchanged_data();
    void designerSavesUnchanged();
    void designerEditsAreSaved();
    void designerAddsAndRemovesObjects();
    void designerRefusesDuplicateName();
    void designerCloseAsksToSave_data();
    void designerCloseAsksToSave();
    void designReportHandsTemplateBack();
};

void TestReport::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("optional decimals") << 1234.5 << "0.##" << "1234.5";
    QTest::newRow("optional decimals, whole") << 3.0 << "0.##" << "3";
    QTest::newRow("fixed decimals") << 100.0 << "0.00" << "100.00";
    QTest::newRow("rounded") << 2.006 << "0.00" << "2.01";
    QTest::newRow("grouped") << 1234567.891 << "#,##0" << "1,234,568";
    QTest::newRow("grouped negative") << -1234.567 << "#,##0.##" << "-1,234.57";
    QTest::newRow("negative rounds to zero") << -0.001 << "0.00" << "0.00";
    QTest::newRow("leading zeros") << 7.0 << "000" << "007";
    QTest::newRow("no mask") << 0.1 + 0.2 << "" << "0.3";
    QTest::newRow("no mask, whole") << 12.0 << "" << "12";
}

void TestReport::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumberMask(value, mask), expected);
}

void TestReport::fixturesRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("master-detail, custom page") << "sp_test_masterdetail.frf";
    QTest::newRow("A4 landscape, decimals, escapes") << "sp_test_a4.frf";
}

void TestReport::fixturesRoundTrip()
{
    QFETCH(QString, file);
    const QByteArray original = readAll(fixture(file));
    QVERIFY(!original.isEmpty());
    TfrTemplate t;
    QString error;
    QVERIFY2(t.parse(original, &error), qPrintable(error));
    QCOMPARE(t.write(), original);
}

void TestReport::textEscapesRoundTrip()
{
    TfrTemplate t;
    TfrBand band;
    t.bands << band;
    TfrObject o;
    o.name = QStringLiteral("Memo1");
    o.text = QStringLiteral("a=b\nline 2 \\n literal\\\\ [x]  \r\n");
    t.objects << o;
    TfrTemplate back;
    QVERIFY(back.parse(t.write()));
    QCOMPARE(back.objects.size(), 1);
    QCOMPARE(back.objects.at(0).text, o.text);
}

void TestReport::parseAcceptsCrlfCommentsAndBom()
{
    const QByteArray text = "\xEF\xBB\xBF; made by hand\r\n[Report]\r\nVersion=1\r\n\r\n# page\r\n[Page]\r\n"
                            "Size=A5\r\n[Object Memo1]\r\nText= spaced \r\nUnknownKey=1\r\n";
    TfrTemplate t;
    QString error;
    QVERIFY2(t.parse(text, &error), qPrintable(error));
    QCOMPARE(t.page.paperWidth(), 148.0);
    QCOMPARE(t.objects.size(), 1);
    QCOMPARE(t.objects.at(0).text, QStringLiteral(" spaced "));
}

void TestReport::parseRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("plain text") << QByteArray("hello world\n");
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4);
    QTest::newRow("no [Report] section") << QByteArray("[Page]\nSize=A4\n");
    QTest::newRow("no version") << QByteArray("[Report]\n[Page]\nSize=A4\n");
    QTest::newRow("newer version") << QByteArray("[Report]\nVersion=2\n");
    QTest::newRow("unknown paper") << QByteArray("[Report]\nVersion=1\n[Page]\nSize=A9\n");
    QTest::newRow("unknown band") << QByteArray("[Report]\nVersion=1\n[Band GroupHeader]\nHeight=5\n");
    QTest::newRow("band twice") << QByteArray("[Report]\nVersion=1\n[Band MasterData]\n[Band MasterData]\n");
    QTest::newRow("bad number") << QByteArray("[Report]\nVersion=1\n[Object Memo1]\nLeft=abc\n");
    QTest::newRow("bad alignment") << QByteArray("[Report]\nVersion=1\n[Object Memo1]\nAlign=Middle\n");
    QTest::newRow("object of an unknown band") << QByteArray("[Report]\nVersion=1\n[Object Memo1]\nBand=Footer\n");
    QTest::newRow("unknown section") << QByteArray("[Report]\nVersion=1\n[Script]\n");
    QTest::newRow("line without =") << QByteArray("[Report]\nVersion=1\n[Page]\nA4\n");
    QTest::newRow("bad empty-as-zero") << QByteArray("[Report]\nVersion=1\n[Object Memo1]\nEmptyAsZero=maybe\n");
}

void TestReport::parseRejects()
{
    QFETCH(QByteArray, text);
    TfrTemplate t;
    t.objects << TfrObject();
    QString error;
    QVERIFY(!t.parse(text, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(t.objects.isEmpty());
    QVERIFY(t.bands.isEmpty());
}

void TestReport::missingTemplateAndObject()
{
    TfrReport rep;
    QVERIFY(!rep.LoadFromFile(fixture(QStringLiteral("sp_no_such_template.frf"))));
    QVERIFY(!rep.FindObject(QStringLiteral("Memo100")));
    SetReportCompanyName(&rep, QStringLiteral("测试公司")); // skipped, no crash
    SetReportCompanyName(nullptr, QStringLiteral("测试公司"));
    rep.PrepareReport();
    QCOMPARE(rep.pageCount(), 1);

    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    QVERIFY(!rep.FindObject(QStringLiteral("Memo999")));
    SetReportCompanyName(&rep, QStringLiteral("测试公司"));
    QCOMPARE(rep.FindObject(QStringLiteral("memo100"))->Text(), QStringLiteral("测试公司"));
}

void TestReport::pageCount_data()
{
    // Custom 100 x 100 mm page, margins 5, title 10, page header 10, page
    // footer 10: 60 mm of rows on page 1, 70 mm on later pages; master rows
    // 10 mm, detail rows 5 mm, summary 10 mm.
    QTest::addColumn<QVector<int>>("details");
    QTest::addColumn<int>("pages");
    QTest::newRow("no master rows") << QVector<int>{} << 1;
    QTest::newRow("summary fills page 1 exactly") << QVector<int>{8} << 1;
    QTest::newRow("summary moves to page 2") << QVector<int>{9} << 2;
    QTest::newRow("rows fill page 1 exactly") << QVector<int>{10} << 2;
    QTest::newRow("three masters") << QVector<int>{4, 6, 2} << 2;
    QTest::newRow("long details") << QVector<int>{20, 20, 20} << 5;
    QTest::newRow("masters without details") << QVector<int>{0, 0, 0, 0, 0, 0, 0} << 2;
}

void TestReport::pageCount()
{
    QFETCH(QVector<int>, details);
    QFETCH(int, pages);
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data(details);
    data.bind(rep);
    rep.PrepareReport();
    QCOMPARE(rep.pageCount(), pages);

    // Every detail row printed exactly once, in order, and nothing below the
    // page footer's top.
    QStringList printed;
    for (const TfrPreparedPage &p : rep.pages()) {
        printed += objectTexts(p, QStringLiteral("Memo7"));
        for (const TfrRenderedItem &i : p.items)
            if (i.band != TfrBandType::PageFooter)
                QVERIFY2(i.rect.bottom() <= 85.0 + 1e-9, qPrintable(i.objectName));
    }
    QStringList expected;
    for (int m = 0; m < details.size(); ++m)
        for (int d = 0; d < details.at(m); ++d)
            expected << QStringLiteral("商品%1-%2").arg(m + 1).arg(d + 1);
    QCOMPARE(printed, expected);
}

void TestReport::masterDetailPages()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data({4, 6, 2});
    data.bind(rep);
    SetReportCompanyName(&rep, QStringLiteral("深圳测试贸易有限公司"));
    rep.FindObject(QStringLiteral("Memo18"))->SetText(QStringLiteral("制表人:张三"));
    rep.PrepareReport();
    QCOMPARE(rep.pageCount(), 2);
    QCOMPARE(data.hookCalls, (QVector<int>{0, 1, 2}));

    const TfrPreparedPage &p1 = rep.page(0), &p2 = rep.page(1);
    // Title on the first page only, page header on both.
    QCOMPARE(objectTexts(p1, QStringLiteral("Memo100")), QStringList{QStringLiteral("深圳测试贸易有限公司")});
    QVERIFY(objectTexts(p2, QStringLiteral("Memo100")).isEmpty());
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo2")), QStringList{QStringLiteral("商品名称")});
    QCOMPARE(p1.items.first().rect, QRectF(5, 5, 90, 10));

    // Page 1: DJ001 with 4 lines, DJ002 with its first 4 lines; page 2 the
    // rest, then DJ003. Detail rows show the master's number.
    QCOMPARE(objectTexts(p1, QStringLiteral("Memo4")), (QStringList{"DJ001", "DJ002"}));
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo4")), QStringList{"DJ003"});
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo6")), (QStringList{"DJ002", "DJ002", "DJ003", "DJ003"}));
    QCOMPARE(objectTexts(p1, QStringLiteral("Memo8")).first(), QStringLiteral("100.25"));

    // Page footer: page numbers and the page's sum of je; summary: all rows.
    QCOMPARE(objectTexts(p1, QStringLiteral("Memo9")), QStringList{QStringLiteral("第1页 共2页")});
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo9")), QStringList{QStringLiteral("第2页 共2页")});
    QVERIFY(linesHoldTexts(p1));
    QVERIFY(linesHoldTexts(p2));
    const double page1 = 100.25 + 101.25 + 102.25 + 103.25 + 200.25 + 201.25 + 202.25 + 203.25;
    QCOMPARE(objectTexts(p1, QStringLiteral("Memo10")),
             QStringList{QStringLiteral("本页合计:") + QString::number(page1, 'f', 2)});
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo10")),
             QStringList{QStringLiteral("本页合计:") + QString::number(data.sum() - page1, 'f', 2)});
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo11")), QStringList{QStringLiteral("单据数:3")});
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo12")), QStringList{QStringLiteral("合计:2,225.00")});
    QCOMPARE(data.sum(), 2225.0);
    QCOMPARE(objectTexts(p2, QStringLiteral("Memo18")), QStringList{QStringLiteral("制表人:张三")});

    // Preparing again gives the same pages (the sums start from zero).
    const QStringList before = p2.texts();
    rep.PrepareReport();
    QCOMPARE(rep.page(1).texts(), before);
}

// A report of many pages is walked once when prepared and each page is made
// when asked for, in any order: together the pages hold every row once, in
// order, with the right page numbers, page sums and summary.
void TestReport::longReportMadePageByPage()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    QVector<int> counts;
    for (int m = 0; m < 300; ++m)
        counts << (m * 7) % 13;
    MasterDetail data(counts);
    data.bind(rep);
    rep.PrepareReport();
    const int pages = rep.pageCount();
    QVERIFY(pages > TfrReport::EagerPages);
    QVector<int> once;
    for (int m = 0; m < counts.size(); ++m)
        once << m;
    QCOMPARE(data.hookCalls, once);

    QVector<TfrPreparedPage> made(pages);
    for (int i = pages - 1; i >= 0; --i) // last page first
        made[i] = rep.page(i);
    QStringList masters, detailNumbers, detailNames, expectedMasters, expectedNumbers, expectedNames;
    for (int m = 0; m < counts.size(); ++m) {
        const QString djbh = QStringLiteral("DJ%1").arg(m + 1, 3, 10, QLatin1Char('0'));
        expectedMasters << djbh;
        for (int d = 0; d < counts.at(m); ++d) {
            expectedNumbers << djbh;
            expectedNames << QStringLiteral("商品%1-%2").arg(m + 1).arg(d + 1);
        }
    }
    double total = 0;
    for (int i = 0; i < pages; ++i) {
        const TfrPreparedPage &p = made.at(i);
        masters << objectTexts(p, QStringLiteral("Memo4"));
        detailNumbers << objectTexts(p, QStringLiteral("Memo6"));
        detailNames << objectTexts(p, QStringLiteral("Memo7"));
        QCOMPARE(objectTexts(p, QStringLiteral("Memo9")),
                 QStringList{QStringLiteral("第%1页 共%2页").arg(i + 1).arg(pages)});
        QVERIFY(linesHoldTexts(p));
        QCOMPARE(objectTexts(p, QStringLiteral("Memo100")).size(), i == 0 ? 1 : 0);
        double pageSum = 0;
        for (const QString &je : objectTexts(p, QStringLiteral("Memo8")))
            pageSum += je.toDouble();
        total += pageSum;
        QCOMPARE(objectTexts(p, QStringLiteral("Memo10")),
                 QStringList{QStringLiteral("本页合计:") + QString::number(pageSum, 'f', 2)});
    }
    QCOMPARE(masters, expectedMasters);
    QCOMPARE(detailNumbers, expectedNumbers);
    QCOMPARE(detailNames, expectedNames);
    QCOMPARE(total, data.sum());
    QCOMPARE(objectTexts(made.last(), QStringLiteral("Memo11")), QStringList{QStringLiteral("单据数:300")});
    QCOMPARE(objectTexts(made.last(), QStringLiteral("Memo12")),
             QStringList{QStringLiteral("合计:") + QLocale(QLocale::English).toString(data.sum(), 'f', 2)});
    // Asked for again, in order, the pages are the same.
    for (int i : {0, 1, pages / 2, pages - 1})
        QCOMPARE(rep.pages().at(i).texts(), made.at(i).texts());

    // Printing goes through every page.
    QTemporaryDir dir;
    QVERIFY(rep.ExportToPdf(dir.filePath(QStringLiteral("long.pdf"))));
    const QString pdf = QString::fromLatin1(readAll(dir.filePath(QStringLiteral("long.pdf"))));
    QCOMPARE(int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")))), pages);
}

void TestReport::fieldsMasksAndUnknownTokens()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    QCOMPARE(rep.paperWidth(), 297.0);
    QCOMPARE(rep.paperHeight(), 210.0);
    DataSet ds;
    ds.setFields({{QStringLiteral("sl"), DataSet::FieldKind::Float}});
    ds.createDataSet();
    for (const QVariant &v : {QVariant(1.5), QVariant(2.0), QVariant(3.456), QVariant(), QVariant(-0.004),
                              QVariant(QStringLiteral("12.50")), QVariant(QStringLiteral("2024-01-02")),
                              QVariant(QDate(2024, 3, 4))}) {
        ds.append();
        ds.setValue(QStringLiteral("sl"), v);
        ds.post();
    }
    rep.setDataSet(QStringLiteral("FRDBDATASET1"), &ds); // names are case-insensitive
    rep.PrepareReport();
    QCOMPARE(rep.pageCount(), 1);
    QCOMPARE(objectTexts(rep.page(0), QStringLiteral("Memo18")),
             (QStringList{"1.5", "2", "3.46", "", "0", "12.5", "2024-01-02", "2024-03-04"}));
    // Unknown names and a lone bracket print as written; escapes decoded.
    QCOMPARE(objectTexts(rep.page(0), QStringLiteral("Memo17")),
             QStringList{QStringLiteral("第一行\n第二行 C:\\report\\sp_x.frf [未知] [")});

    // An unbound dataset prints no rows.
    TfrReport unbound;
    QVERIFY(unbound.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    unbound.PrepareReport();
    QVERIFY(objectTexts(unbound.page(0), QStringLiteral("Memo18")).isEmpty());
}

// A masked object marked EmptyAsZero prints a field without a value as the
// mask's zero (as a grid column with that mask shows it); the template file
// keeps the mark.
void TestReport::emptyValueAsZero()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    TfrObject *cell = rep.FindObject(QStringLiteral("Memo18")); // [sl], mask 0.##
    QVERIFY(cell && !cell->emptyAsZero);
    cell->emptyAsZero = true;
    DataSet ds;
    ds.setFields({{QStringLiteral("sl"), DataSet::FieldKind::Float}});
    ds.createDataSet();
    for (const QVariant &v : {QVariant(), QVariant(2.5), QVariant(0.0)}) {
        ds.append();
        ds.setValue(QStringLiteral("sl"), v);
        ds.post();
    }
    rep.setDataSet(QStringLiteral("frDBDataSet1"), &ds);
    rep.PrepareReport();
    QCOMPARE(objectTexts(rep.page(0), QStringLiteral("Memo18")), (QStringList{"0", "2.5", "0"}));

    const QByteArray written = rep.reportTemplate().write();
    QVERIFY(written.contains("Format=0.##\nEmptyAsZero=1\nText=[sl]\n"));
    TfrTemplate back;
    QVERIFY(back.parse(written));
    QVERIFY(back.object(QStringLiteral("Memo18"))->emptyAsZero);
    QCOMPARE(back.write(), written);
}

void TestReport::exportPdf()
{
    QTemporaryDir dir;
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data({20, 20, 20});
    data.bind(rep);
    SetReportCompanyName(&rep, QStringLiteral("深圳测试贸易有限公司"));
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(rep.ExportToPdf(path));
    QCOMPARE(rep.pageCount(), 5);
    QCOMPARE(objectTexts(rep.page(0), QStringLiteral("Memo100")), QStringList{QStringLiteral("深圳测试贸易有限公司")});

    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 5000);
    // The Chinese font is embedded and the document has one page per prepared page.
    QVERIFY(pdf.contains("WenQuanYi"));
    const auto pageObjects = QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    QCOMPARE(pageObjects, 5);

    QVERIFY(!rep.ExportToPdf(dir.filePath(QStringLiteral("no/such/folder/out.pdf"))));
}

void TestReport::paintDrawsText()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    SetReportCompanyName(&rep, QStringLiteral("公司"));
    rep.PrepareReport();
    const double pxPerMm = 4;
    QImage image(400, 400, QImage::Format_RGB32);
    auto darkIn = [&](const QRectF &mm) {
        int dark = 0;
        for (int y = int(mm.top() * pxPerMm); y < int(mm.bottom() * pxPerMm); ++y)
            for (int x = int(mm.left() * pxPerMm); x < int(mm.right() * pxPerMm); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    image.fill(Qt::white);
    {
        QPainter p(&image);
        rep.paintPage(&p, 0, pxPerMm);
    }
    QVERIFY(darkIn(QRectF(5, 5, 90, 10)) > 20);        // the company name
    QCOMPARE(darkIn(QRectF(5, 60, 90, 15)), 0);         // no rows bound: blank
}

void TestReport::previewWindow()
{
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data({20, 20, 20});
    data.bind(rep);
    rep.ShowReport(); // offscreen without a hook: prepares, shows nothing, returns
    QCOMPARE(rep.pageCount(), 5);

    int seen = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        QCOMPARE(preview->objectName(), QStringLiteral("frPreviewForm"));
        QCOMPARE(preview->pageCount(), 5);
        QCOMPARE(preview->pageLabelText(), QStringLiteral("第 1 页 / 共 5 页"));
        preview->findChild<QToolButton *>(QStringLiteral("NextButton"))->click();
        QCOMPARE(preview->currentPage(), 1);
        preview->findChild<QToolButton *>(QStringLiteral("LastButton"))->click();
        preview->nextPage(); // stays on the last page
        QCOMPARE(preview->pageLabelText(), QStringLiteral("第 5 页 / 共 5 页"));
    });
    rep.ShowReport();
    QCOMPARE(seen, 1);
}

void TestReport::previewOpensMaximisedAtPageWidth_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("small portrait page") << "sp_test_masterdetail.frf";
    QTest::newRow("A4 landscape") << "sp_test_a4.frf";
}

// The preview opens maximised with the page as wide as the window: no
// sideways scrolling, and the page follows the window until a zoom is chosen.
void TestReport::previewOpensMaximisedAtPageWidth()
{
    QFETCH(QString, file);
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(file)));
    int seen = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        QVERIFY(preview->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::PageWidth);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *zoomBox = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
        QVERIFY(scroll && zoomBox);
        QCOMPARE(zoomBox->currentText(), QStringLiteral("页宽"));
        auto pageFillsTheWidth = [&] {
            QCoreApplication::processEvents();
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            const int shown = scroll->widget()->width();
            const int room = scroll->viewport()->width();
            QVERIFY2(shown <= room && shown >= room - 40,
                     qPrintable(QStringLiteral("page %1 in %2").arg(shown).arg(room)));
        };
        pageFillsTheWidth();
        // A narrower window: the page follows it.
        const int wide = preview->width();
        const double before = preview->zoom();
        const int narrow = qMax(preview->minimumSizeHint().width(), wide * 2 / 3);
        QVERIFY(narrow < wide);
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(narrow, 400);
        QTRY_COMPARE(preview->width(), narrow);
        pageFillsTheWidth();
        QVERIFY(preview->zoom() < before);
        // A chosen zoom stays; 页宽 brings the page width back.
        zoomBox->setCurrentIndex(zoomBox->findText(QStringLiteral("200%")));
        emit zoomBox->activated(zoomBox->currentIndex());
        QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::Fixed);
        QCOMPARE(preview->zoom(), 2.0);
        QCoreApplication::processEvents();
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        zoomBox->setCurrentIndex(0);
        emit zoomBox->activated(0);
        QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::PageWidth);
        pageFillsTheWidth();
    });
    rep.ShowReport();
    QCOMPARE(seen, 1);
}

void TestReport::previewSavesAndOpens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("zoom"); // 0: the page's width
    QTest::newRow("five small pages at 150%") << "sp_test_masterdetail.frf" << 1.5;
    QTest::newRow("A4 landscape at the page's width") << "sp_test_a4.frf" << 0.0;
}

// 保存 writes the prepared pages to a report file; another report's preview
// opens it with 打开 and shows the same pages, texts, lines and zoom, and
// makes a PDF of them as of a prepared report.
void TestReport::previewSavesAndOpens()
{
    QFETCH(QString, file);
    QFETCH(double, zoom);
    QTemporaryDir dir;
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(file)));
    MasterDetail data({20, 20, 20});
    data.bind(rep);
    SetReportCompanyName(&rep, QStringLiteral("深圳测试贸易有限公司"));
    const QString saved = dir.filePath(QStringLiteral("report")); // the type chosen adds its extension
    MessageRecorder messages;
    int seen = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        if (zoom > 0)
            preview->setZoom(zoom);
        preview->setCurrentPage(preview->pageCount() - 1);
        answerSave(saved, 1);
        button(preview, "SaveButton")->click();
    });
    rep.ShowReport();
    QCOMPARE(seen, 1);
    QVERIFY(QFile::exists(saved + QStringLiteral(".spr")));
    QVERIFY(messages.texts().isEmpty());

    TfrReport other;
    QVERIFY(other.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        answerOpen(saved + QStringLiteral(".spr"));
        button(preview, "OpenButton")->click();
        QVERIFY(messages.texts().isEmpty());
        const TfrReport *shown = preview->report();
        QVERIFY(shown != &other);
        QCOMPARE(preview->pageCount(), rep.pageCount());
        QCOMPARE(preview->currentPage(), 0);
        QCOMPARE(preview->pageLabelText(), QStringLiteral("第 1 页 / 共 %1 页").arg(rep.pageCount()));
        QCOMPARE(preview->zoomMode(), zoom > 0 ? TfrPreviewForm::ZoomMode::Fixed : TfrPreviewForm::ZoomMode::PageWidth);
        if (zoom > 0)
            QCOMPARE(preview->zoom(), zoom);
        QCOMPARE(shown->paperWidth(), rep.paperWidth());
        QCOMPARE(shown->paperHeight(), rep.paperHeight());
        for (int i = 0; i < rep.pageCount(); ++i) {
            QCOMPARE(pageContent(shown->page(i)), pageContent(rep.page(i)));
            QVERIFY(paintedPage(*shown, i) == paintedPage(rep, i));
        }

        // A PDF of the opened pages (the typed extension wins over the type
        // chosen), the pages kept as they were opened.
        answerSave(dir.filePath(QStringLiteral("again.PDF")), 1);
        button(preview, "SaveButton")->click();
        QVERIFY(messages.texts().isEmpty());
        const QString pdf = QString::fromLatin1(readAll(dir.filePath(QStringLiteral("again.PDF"))));
        QVERIFY(pdf.startsWith(QLatin1String("%PDF-")));
        QCOMPARE(int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")))), rep.pageCount());
        QCOMPARE(preview->pageCount(), rep.pageCount());
        QCOMPARE(pageContent(preview->report()->page(0)), pageContent(rep.page(0)));

        // Saving over a file asks first; No leaves it.
        const QByteArray before = readAll(saved + QStringLiteral(".spr"));
        messages.answerNext(false);
        answerSave(saved + QStringLiteral(".spr"), 2); // the typed extension wins again
        preview->setZoom(2.0);
        button(preview, "SaveButton")->click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("这个文件名已经存在,要覆盖吗?")});
        QCOMPARE(readAll(saved + QStringLiteral(".spr")), before);
    });
    other.ShowReport();
    QCOMPARE(seen, 2);
}

void TestReport::previewRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");
    const QString notOurs = QStringLiteral("所选文件不是报表文件,不能打开!");
    const QString damaged = QStringLiteral("报表文件不完整或已损坏,不能打开!");
    QTemporaryDir dir;
    const QByteArray whole = savedSmallReport(dir.path());
    QVERIFY(whole.size() > 100);
    QByteArray random(4096, '\0');
    QRandomGenerator generator(49);
    for (char &c : random)
        c = char(generator.bounded(256));
    random[0] = 'x';
    QByteArray changed = whole;
    changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x20);
    QByteArray newer = whole;
    qToLittleEndian<quint32>(PreparedReportVersion + 1, newer.data() + 8);
    // A page count far beyond the file, behind a right check sum.
    QByteArray counted = whole.left(whole.size() - 4);
    const int pagesAt = 8 + 4 + 4 + int(qFromLittleEndian<quint32>(whole.constData() + 12)) + 8 + 8 + 1 + 1 + 8;
    qToLittleEndian<quint32>(0xFFFFFFF0u, counted.data() + pagesAt);
    counted.resize(counted.size() + 4);
    qToLittleEndian<quint32>(PreparedReportCrc(counted.constData(), counted.size() - 4),
                             counted.data() + counted.size() - 4);

    QTest::newRow("random bytes") << random << notOurs;
    QTest::newRow("a report template") << readAll(fixture(QStringLiteral("sp_test_a4.frf"))) << notOurs;
    QTest::newRow("an empty file") << QByteArray("") << damaged;
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << damaged;
    QTest::newRow("a byte changed") << changed << damaged;
    QTest::newRow("a page count beyond the file") << counted << damaged;
    QTest::newRow("a newer version")
        << newer << QStringLiteral("这个报表文件是较新版本的程序保存的,请升级程序后再打开!");
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("读取报表文件时出现错误!");
}

// A file 打开 cannot show gets its message, and the preview keeps the report,
// page and zoom it showed.
void TestReport::previewRefusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.spr"));
    if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    inFivePagePreview([&](TfrPreviewForm *preview, TfrReport &rep) {
        preview->setZoom(1.25);
        preview->setCurrentPage(2);
        const QStringList shown = pageContent(preview->report()->page(2));
        MessageRecorder messages;
        answerOpen(path);
        button(preview, "OpenButton")->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(preview->report(), &rep);
        QCOMPARE(preview->pageCount(), 5);
        QCOMPARE(preview->currentPage(), 2);
        QCOMPARE(preview->zoom(), 1.25);
        QCOMPARE(pageContent(preview->report()->page(2)), shown);
        QCOMPARE(preview->pageLabelText(), QStringLiteral("第 3 页 / 共 5 页"));
    });
}

// A saved file cut at any length, or with any one byte changed, and random
// bytes with or without the file's start are refused; the reader neither
// crashes nor hands back pages.
void TestReport::everyCutOrChangedFileIsRefused()
{
    QTemporaryDir dir;
    const QByteArray whole = savedSmallReport(dir.path());
    QVERIFY(whole.size() > 100);
    PreparedReport read;
    QCOMPARE(ReadPreparedReport(whole, &read), PreparedReportStatus::Ok);
    QCOMPARE(read.pages.size(), 1);
    for (qsizetype length = 0; length < whole.size(); ++length) {
        PreparedReport cut;
        QVERIFY2(ReadPreparedReport(whole.left(length), &cut) == PreparedReportStatus::Damaged,
                 qPrintable(QString::number(length)));
        QVERIFY(cut.pages.isEmpty());
    }
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray changed = whole;
        changed[at] = char(changed.at(at) ^ 0x5A);
        PreparedReport bad;
        QVERIFY2(ReadPreparedReport(changed, &bad) != PreparedReportStatus::Ok, qPrintable(QString::number(at)));
        QVERIFY(bad.pages.isEmpty());
    }
    QRandomGenerator generator(49);
    for (int round = 0; round < 300; ++round) {
        QByteArray random(generator.bounded(3000), '\0');
        for (char &c : random)
            c = char(generator.bounded(256));
        PreparedReport bad;
        QVERIFY(ReadPreparedReport(random, &bad) != PreparedReportStatus::Ok);
        QCOMPARE(ReadPreparedReport(whole.left(12) + random, &bad), PreparedReportStatus::Damaged);
        QVERIFY(bad.pages.isEmpty());
    }
}

// 查找 goes from the current page to the first page that holds the text and
// marks it there; 查找下一个 goes on through the pages and round to the
// first; a text found nowhere gets a message and changes nothing.
void TestReport::findGoesAcrossPages()
{
    inFivePagePreview([](TfrPreviewForm *preview, TfrReport &rep) {
        auto pageOf = [&](const QString &line) {
            for (int p = 0; p < rep.pageCount(); ++p)
                if (objectTexts(rep.page(p), QStringLiteral("Memo7")).contains(line))
                    return p;
            return -1;
        };
        auto markedLine = [&] {
            const TfrTextMark m = preview->mark();
            return rep.page(preview->markedPage()).items.at(m.item).text;
        };
        MessageRecorder messages;
        // "商品2-1" is in the lines 商品2-1 and 商品2-10 to 商品2-19.
        preview->setCurrentPage(1);
        answerFind(QStringLiteral("商品2-1"), false);
        button(preview, "FindButton")->click();
        QCOMPARE(markedText(preview), QStringLiteral("商品2-1"));
        QCOMPARE(markedLine(), QStringLiteral("商品2-1"));
        QCOMPARE(preview->currentPage(), pageOf(QStringLiteral("商品2-1")));
        QStringList walked, expected;
        QSet<int> pages;
        for (int d = 10; d <= 19; ++d) {
            expected << QStringLiteral("商品2-%1").arg(d);
            button(preview, "FindNextButton")->click();
            walked << markedLine();
            QCOMPARE(preview->currentPage(), preview->markedPage());
            pages << preview->currentPage();
        }
        QCOMPARE(walked, expected);
        QVERIFY(pages.size() > 1); // across a page break
        button(preview, "FindNextButton")->click(); // round to the first again
        QCOMPARE(markedLine(), QStringLiteral("商品2-1"));

        // From the last page on, round to the first page that holds it.
        preview->lastPage();
        answerFind(QStringLiteral("商品1-"), false);
        button(preview, "FindButton")->click();
        QCOMPARE(markedLine(), QStringLiteral("商品1-1"));
        QCOMPARE(preview->currentPage(), 0);
        QVERIFY(messages.texts().isEmpty());

        // The mark is painted on the found text, and only on its page.
        const auto yellow = [&] {
            return markPixels(preview->findChild<QWidget *>(QStringLiteral("PageView"))->grab().toImage());
        };
        QVERIFY(yellow() > 20);
        preview->nextPage();
        QCOMPARE(yellow(), 0);

        // Found nowhere.
        const int page = preview->currentPage();
        answerFind(QStringLiteral("商品9-9"), false);
        button(preview, "FindButton")->click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("没有找到“商品9-9”!")});
        QCOMPARE(preview->currentPage(), page);
        QCOMPARE(preview->markedPage(), -1);
    });
}

void TestReport::findKnowsLetterCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("found"); // empty: nowhere
    QTest::newRow("any case") << "dj003" << false << "DJ003";
    QTest::newRow("case as typed, not there") << "dj003" << true << "";
    QTest::newRow("case as typed") << "DJ003" << true << "DJ003";
}

void TestReport::findKnowsLetterCase()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, found);
    inFivePagePreview([&](TfrPreviewForm *preview, TfrReport &) {
        MessageRecorder messages;
        answerFind(text, caseSensitive);
        button(preview, "FindButton")->click();
        QCOMPARE(markedText(preview), found);
        QCOMPARE(messages.count(), found.isEmpty() ? 1 : 0);
    });
}

// 查找, 查找下一个 and F3 scroll the page so that the text they mark is in
// the window, when it lies low on a page taller than the window and on the
// pages after.
void TestReport::findShowsWhatItFound()
{
    inFivePagePreview([](TfrPreviewForm *preview, TfrReport &rep) {
        showAtTwiceTheSize(preview);
        auto *bar = preview->findChild<QScrollArea *>()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0); // a page taller than the window
        QCOMPARE(bar->value(), 0);

        // The last line of the first page, below the window.
        const QString last = objectTexts(rep.page(0), QStringLiteral("Memo7")).last();
        answerFind(last, true);
        button(preview, "FindButton")->click();
        QCOMPARE(markedText(preview), last);
        QCOMPARE(preview->currentPage(), 0);
        QVERIFY(bar->value() > 0);
        QVERIFY(markInView(preview));

        // Every line of the third row, across pages: with the button and F3.
        preview->setCurrentPage(0);
        answerFind(QStringLiteral("商品3-"), false);
        button(preview, "FindButton")->click();
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        QSet<int> pages;
        for (int d = 1; d <= 20; ++d) {
            QCOMPARE(rep.page(preview->markedPage()).items.at(preview->mark().item).text,
                     QStringLiteral("商品3-%1").arg(d));
            QVERIFY2(markInView(preview), qPrintable(QStringLiteral("商品3-%1").arg(d)));
            pages << preview->currentPage();
            if (d % 2)
                QTest::keyClick(preview, Qt::Key_F3);
            else
                button(preview, "FindNextButton")->click();
        }
        QVERIFY(pages.size() > 1);
    });
}

void TestReport::turnedPageStartsAtTop_data()
{
    QTest::addColumn<QString>("action"); // a button, or else the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("下一页") << "NextButton" << 0 << 1 << 2;
    QTest::newRow("上一页") << "PriorButton" << 0 << 2 << 1;
    QTest::newRow("首页") << "FirstButton" << 0 << 3 << 0;
    QTest::newRow("末页") << "LastButton" << 0 << 1 << 4;
    QTest::newRow("PgDn") << "" << int(Qt::Key_PageDown) << 0 << 1;
    QTest::newRow("PgUp") << "" << int(Qt::Key_PageUp) << 4 << 3;
    QTest::newRow("Home") << "" << int(Qt::Key_Home) << 2 << 0;
    QTest::newRow("End") << "" << int(Qt::Key_End) << 2 << 4;
    QTest::newRow("打开 a saved report") << "OpenButton" << 0 << 0 << 0;
}

// A page turned to shows from its top, wherever the user had scrolled the
// page before with the wheel and the arrow keys (which keep the page and
// move within it); a report opened shows its first page from the top.
void TestReport::turnedPageStartsAtTop()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.spr"));
    inFivePagePreview([&](TfrPreviewForm *preview, TfrReport &rep) {
        TfrZoom zoom;
        zoom.pageWidth = false;
        zoom.factor = 2.0;
        QVERIFY(rep.SavePrepared(saved, zoom));
        showAtTwiceTheSize(preview);
        preview->setCurrentPage(from);
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);

        // Down the page with the wheel and the arrow keys.
        const QPointF at = scroll->viewport()->rect().center();
        QWheelEvent wheel(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
        const int wheeled = bar->value();
        QVERIFY(wheeled > 0);
        QTest::keyClick(scroll, Qt::Key_Down);
        QTest::keyClick(scroll, Qt::Key_Down);
        QVERIFY(bar->value() > wheeled);
        QCOMPARE(preview->currentPage(), from);

        if (action == QLatin1String("OpenButton"))
            answerOpen(saved);
        if (key)
            QTest::keyClick(preview, Qt::Key(key));
        else
            button(preview, qPrintable(action))->click();
        QCOMPARE(preview->currentPage(), to);
        QCOMPARE(bar->value(), 0);
    });
}

void TestReport::printedPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("from"); // 0: all pages
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("printed");
    QTest::newRow("all of 7") << 7 << 0 << 0 << 1 << true << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("pages 2 to 3 of 7") << 7 << 2 << 3 << 1 << true << QList<int>{1, 2};
    QTest::newRow("page 7 of 7") << 7 << 7 << 7 << 1 << true << QList<int>{6};
    QTest::newRow("pages 5 to 9 of 7") << 7 << 5 << 9 << 1 << true << QList<int>{4, 5, 6};
    QTest::newRow("pages 8 to 9 of 7") << 7 << 8 << 9 << 1 << true << QList<int>{};
    QTest::newRow("pages 2 to 3, two copies collated") << 7 << 2 << 3 << 2 << true << QList<int>{1, 2, 1, 2};
    QTest::newRow("pages 2 to 3, two copies uncollated") << 7 << 2 << 3 << 2 << false << QList<int>{1, 1, 2, 2};
    QTest::newRow("all of 2, three copies uncollated") << 2 << 0 << 0 << 3 << false << QList<int>{0, 0, 0, 1, 1, 1};
}

// The pages a print puts out, as the print dialog sets the printer: the
// range, and the copies of a printer that leaves them to the program.
void TestReport::printedPages()
{
    QFETCH(int, pages);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, printed);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(!printer.supportsMultipleCopies());
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    QCOMPARE(PrintedPages(printer, pages), printed);
}

void TestReport::printsThePagesChosen_data()
{
    QTest::addColumn<bool>("opened"); // an .spr opened, or the report prepared
    QTest::addColumn<int>("from");    // 0: all pages
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    QTest::newRow("prepared, all") << false << 0 << 0 << 1 << 7;
    QTest::newRow("prepared, pages 2 to 3") << false << 2 << 3 << 1 << 2;
    QTest::newRow("opened, all") << true << 0 << 0 << 1 << 7;
    QTest::newRow("opened, pages 2 to 3") << true << 2 << 3 << 1 << 2;
    QTest::newRow("opened, pages 6 to 7, two copies") << true << 6 << 7 << 2 << 4;
}

// A 7-page report printed to a PDF file through a printer set as the print
// dialog sets it: the file holds the pages chosen, from a report prepared
// and from a report file opened alike.
void TestReport::printsThePagesChosen()
{
    QFETCH(bool, opened);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(int, pages);
    QTemporaryDir dir;
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    MasterDetail data({20, 20, 20, 20});
    data.bind(rep);
    rep.PrepareReport();
    QCOMPARE(rep.pageCount(), 7);
    TfrReport file;
    if (opened) {
        QVERIFY(rep.SavePrepared(dir.filePath(QStringLiteral("seven.spr")), TfrZoom()));
        QCOMPARE(file.OpenPrepared(dir.filePath(QStringLiteral("seven.spr")), nullptr), PreparedReportStatus::Ok);
    }
    TfrReport &printed = opened ? file : rep;

    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printed.setupPrinter(&printer);
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    QVERIFY(printed.PrintTo(&printer));
    QCOMPARE(pdfPages(path), pages);
}

void TestReport::printDialogPrintsThePagesBetween_data()
{
    QTest::addColumn<int>("from"); // 0: all pages
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    QTest::newRow("all") << 0 << 0 << 7;
    QTest::newRow("从 2 到 3") << 2 << 3 << 2;
    QTest::newRow("从 5 到 3") << 5 << 3 << 3;
    QTest::newRow("从 7 到 1") << 7 << 1 << 7;
    QTest::newRow("从 4 到 4") << 4 << 4 << 1;
}

// 打印 of the preview, through the print dialog to a PDF file: the range is
// the pages between the two numbers, whichever is typed first.
void TestReport::printDialogPrintsThePagesBetween()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    SevenPages seven;
    int asked = 0;
    TfrReport::setPrintDialogHook([&](QPrintDialog *dialog) {
        ++asked;
        choosePdfAndRange(dialog, from, to);
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(path);
        pressPrint(dialog);
    });
    MessageRecorder messages;
    TfrReport::setPreviewHook([](TfrPreviewForm *preview) { button(preview, "PrintButton")->click(); });
    seven.rep.ShowReport();
    QCOMPARE(asked, 1);
    QCOMPARE(seven.rep.pageCount(), 7);
    QCOMPARE(pdfPages(path), pages);
    QVERIFY(messages.texts().isEmpty());
}

void TestReport::printDialogProposesTheSavedName_data()
{
    QTest::addColumn<QString>("title"); // empty: the template's own
    QTest::addColumn<QString>("file");
    QTest::newRow("title with / and :") << "库存/月报: 3月" << "库存_月报_ 3月.pdf";
    QTest::newRow("title with a dot") << "v1.5 报表" << "v1.5 报表.pdf";
    QTest::newRow("no title") << "" << "sp_test_masterdetail.pdf";
}

// The print dialog proposes a PDF file named as 保存 proposes the report, in
// the current folder; printing as proposed writes it.
void TestReport::printDialogProposesTheSavedName()
{
    QFETCH(QString, title);
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QByteArray home = qgetenv("HOME");
    const QString current = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(dir.path()));
    QDir::setCurrent(dir.path());
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        QDir::setCurrent(current);
    });
    SevenPages seven(title);
    QStringList proposed;
    FileDlg::SetSaveResponder([&](const FileDlg::SaveRequest &request) {
        proposed << request.fileName;
        return FileDlg::SaveResult{};
    });
    TfrReport::setPrintDialogHook([&](QPrintDialog *dialog) {
        const QString path = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->text();
        QCOMPARE(path, QDir(dir.path()).filePath(file));
        choosePdfAndRange(dialog, 0, 0);
        pressPrint(dialog);
    });
    MessageRecorder messages;
    TfrReport::setPreviewHook([](TfrPreviewForm *preview) {
        button(preview, "SaveButton")->click();
        button(preview, "PrintButton")->click();
    });
    seven.rep.ShowReport();
    QCOMPARE(proposed, QStringList{QFileInfo(file).completeBaseName()});
    QCOMPARE(pdfPages(dir.filePath(file)), 7);
    QCOMPARE(pdfTitle(readAll(dir.filePath(file))), seven.rep.documentName());
    QVERIFY(messages.texts().isEmpty());
}

void TestReport::titleNamesFilesAndPdfs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("goods list") << SourcePath(QStringLiteral("resources/report/sp_spxx.frf")) << "商品信息";
    QTest::newRow("purchase receipt") << SourcePath(QStringLiteral("resources/report/sp_cgzhgl.frf")) << "采购进货单";
    QTest::newRow("yearly purchases") << SourcePath(QStringLiteral("resources/report/sp_nfcgeb.frf")) << "年份采购额表";
    QTest::newRow("no title: the file's name") << fixture(QStringLiteral("sp_test_masterdetail.frf"))
                                               << "sp_test_masterdetail";
}

// 保存 proposes the report's title as the file's name, and every PDF made of
// the report carries it as its title: saved, printed (the printer the print
// dialog starts from), and saved again from the report file opened.
void TestReport::titleNamesFilesAndPdfs()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QTemporaryDir dir;
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(file));
    SetReportCompanyName(&rep, QStringLiteral("深圳测试贸易有限公司"));
    QCOMPARE(rep.documentName(), title);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    rep.setupPrinter(&printer);
    QCOMPARE(printer.docName(), title);

    QStringList proposed;
    auto saveAs = [&](const QString &name, int type) {
        FileDlg::SetSaveResponder([&proposed, name, type](const FileDlg::SaveRequest &request) {
            proposed << request.fileName;
            return FileDlg::SaveResult{true, name, type};
        });
    };
    MessageRecorder messages;
    int seen = 0;
    TfrReport::setPreviewHook([&](TfrPreviewForm *preview) {
        ++seen;
        if (seen == 1) {
            saveAs(dir.filePath(QStringLiteral("saved.pdf")), 2);
            button(preview, "SaveButton")->click();
            saveAs(dir.filePath(QStringLiteral("saved.spr")), 1);
            button(preview, "SaveButton")->click();
            return;
        }
        answerOpen(dir.filePath(QStringLiteral("saved.spr")));
        button(preview, "OpenButton")->click();
        saveAs(dir.filePath(QStringLiteral("again.pdf")), 2);
        button(preview, "SaveButton")->click();
    });
    rep.ShowReport();
    TfrReport other;
    QVERIFY(other.LoadFromFile(fixture(QStringLiteral("sp_test_a4.frf"))));
    other.ShowReport();
    QCOMPARE(seen, 2);
    QVERIFY(messages.texts().isEmpty());
    QCOMPARE(proposed, QStringList(3, title));
    QCOMPARE(pdfTitle(readAll(dir.filePath(QStringLiteral("saved.pdf")))), title);
    QCOMPARE(pdfTitle(readAll(dir.filePath(QStringLiteral("again.pdf")))), title);
}

// 帮助 explains every button of the preview and its keys, in Chinese.
void TestReport::previewHelp()
{
    inFivePagePreview([](TfrPreviewForm *preview, TfrReport &) {
        MessageRecorder messages;
        button(preview, "HelpButton")->click();
        QCOMPARE(messages.count(), 1);
        const Msg::Shown help = messages.shown().first();
        QCOMPARE(help.caption, QStringLiteral("帮助"));
        const QList<QToolButton *> buttons = preview->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 11);
        for (const QToolButton *b : buttons)
            QVERIFY2(help.text.contains(b->text()), qPrintable(b->text()));
        for (const char *key : {"PgUp", "PgDn", "Home", "End", "Ctrl+F", "F3", "Ctrl+P", "Esc", "缩放", "区分大小写"})
            QVERIFY2(help.text.contains(QString::fromUtf8(key)), key);
    });
}

// The keys of the preview: PgUp/PgDn, Home/End, Ctrl+F, F3, Ctrl+P, Esc.
void TestReport::previewKeys()
{
    inFivePagePreview([](TfrPreviewForm *preview, TfrReport &rep) {
        preview->show();
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        QTest::keyClick(preview, Qt::Key_PageDown);
        QCOMPARE(preview->currentPage(), 1);
        QTest::keyClick(preview, Qt::Key_End);
        QCOMPARE(preview->currentPage(), 4);
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(preview->currentPage(), 3);
        QTest::keyClick(preview, Qt::Key_Home);
        QCOMPARE(preview->currentPage(), 0);

        answerFind(QStringLiteral("商品3-1"), false);
        QTest::keyClick(preview, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(markedText(preview), QStringLiteral("商品3-1"));
        // No window manager gives the preview back its activation when the
        // find dialog closes.
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        QTest::keyClick(preview, Qt::Key_F3);
        QCOMPARE(rep.page(preview->markedPage()).items.at(preview->mark().item).text, QStringLiteral("商品3-10"));

        // Printing needs a printer dialog, which has no screen here: the key
        // reaches the print command.
        auto *print = preview->findChild<QShortcut *>(QStringLiteral("PrintButtonKey"));
        QVERIFY(print);
        QSignalSpy printed(print, &QShortcut::activated);
        QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printed.count(), 1);

        QTest::keyClick(preview, Qt::Key_Escape);
        QVERIFY(!preview->isVisible());
        QCOMPARE(preview->result(), int(QDialog::Rejected));
    });
}

// The preview opens with its page focused: the keys the user presses go to
// the page, whose arrows scroll it and never change the zoom; PgDn and PgUp
// turn it.
void TestReport::previewOpensWithThePageFocused()
{
    inFivePagePreview([](TfrPreviewForm *preview, TfrReport &) {
        preview->show();
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *zoomBox = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
        auto *bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(QApplication::focusWidget(), scroll);
        const auto press = [](Qt::Key key, int times) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        };
        press(Qt::Key_Down, 14);
        press(Qt::Key_Right, 3);
        QVERIFY(bar->value() > 0);
        QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::PageWidth);
        QCOMPARE(zoomBox->currentText(), QStringLiteral("页宽"));
        QCOMPARE(preview->currentPage(), 0);
        press(Qt::Key_PageDown, 2);
        QCOMPARE(preview->currentPage(), 2);
        QCOMPARE(bar->value(), 0);
        press(Qt::Key_PageUp, 1);
        QCOMPARE(preview->currentPage(), 1);
        press(Qt::Key_Up, 3);
        QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::PageWidth);
        QCOMPARE(QApplication::focusWidget(), scroll);
    });
}

void TestReport::zoomChosenFromTheListGivesThePageTheKeys_data()
{
    QTest::addColumn<QString>("shown"); // the zoom before the choice
    QTest::addColumn<QString>("zoom");  // the zoom chosen
    QTest::addColumn<bool>("withKeys"); // chosen with the keys in the open list
    QTest::addColumn<bool>("found");    // 查找 and F3 before the key
    QTest::addColumn<int>("key");
    QTest::newRow("100%, ↓") << "页宽" << "100%" << false << false << int(Qt::Key_Down);
    QTest::newRow("200%, ↑") << "页宽" << "200%" << false << false << int(Qt::Key_Up);
    QTest::newRow("页宽, ↓") << "100%" << "页宽" << false << false << int(Qt::Key_Down);
    QTest::newRow("100%, 查找 and F3, ↓") << "页宽" << "100%" << false << true << int(Qt::Key_Down);
    QTest::newRow("200%, 查找 and F3, ↑") << "页宽" << "200%" << false << true << int(Qt::Key_Up);
    QTest::newRow("125% with the keys, ↓") << "页宽" << "125%" << true << false << int(Qt::Key_Down);
}

// A zoom chosen from the zoom box's list gives the keys back to the page:
// the arrows scroll it and leave the zoom as chosen, after 查找 and F3 too.
// The keys go to the widget that has the focus in the preview (offscreen,
// the closed list's window keeps the application's focus).
void TestReport::zoomChosenFromTheListGivesThePageTheKeys()
{
    QFETCH(QString, shown);
    QFETCH(QString, zoom);
    QFETCH(bool, withKeys);
    QFETCH(bool, found);
    QFETCH(int, key);
    inFivePagePreview([&](TfrPreviewForm *preview, TfrReport &rep) {
        // Smaller than the page at every zoom of the list tried here.
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(600, 280);
        preview->show();
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *zoomBox = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
        QVERIFY(scroll && zoomBox);
        showAtZoom(preview, shown);
        if (withKeys) {
            for (int i = 0; i < 20 && QApplication::focusWidget() != zoomBox; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        chooseZoomFromList(zoomBox, zoom, withKeys);
        if (QTest::currentTestFailed())
            return;
        const TfrPreviewForm::ZoomMode mode = preview->zoomMode();
        const double chosen = preview->zoom();
        if (found) {
            answerFind(QStringLiteral("商品2-1"), false);
            QTest::mouseClick(button(preview, "FindButton"), Qt::LeftButton);
            QCOMPARE(markedText(preview), QStringLiteral("商品2-1"));
            // No window manager gives the preview back its activation when
            // the find dialog closes.
            QApplication::setActiveWindow(preview);
            QVERIFY(QTest::qWaitForWindowActive(preview));
            QTest::keyClick(preview->focusWidget(), Qt::Key_F3);
            QCOMPARE(rep.page(preview->markedPage()).items.at(preview->mark().item).text,
                     QStringLiteral("商品2-10"));
        }
        QCoreApplication::processEvents();
        QScrollBar *bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int before = bar->value();
        QTest::keyClick(preview->focusWidget(), Qt::Key(key));
        QCOMPARE(zoomBox->currentText(), zoom);
        QCOMPARE(preview->zoomMode(), mode);
        QCOMPARE(preview->zoom(), chosen);
        QCOMPARE(preview->focusWidget(), scroll);
        if (key == Qt::Key_Down)
            QVERIFY(bar->value() > before);
        else
            QVERIFY(bar->value() < before);
    });
}

void TestReport::zoomBoxStepsWithTheKeys_data()
{
    QTest::addColumn<QString>("zoom"); // before Tab
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("steps"); // the zoom after each press
    QTest::newRow("页宽, ↓ ↓") << "页宽" << int(Qt::Key_Down) << QStringList{"50%", "75%"};
    QTest::newRow("100%, ↓ ↓") << "100%" << int(Qt::Key_Down) << QStringList{"125%", "150%"};
    QTest::newRow("200%, ↑ ↑") << "200%" << int(Qt::Key_Up) << QStringList{"150%", "125%"};
}

// Tab reaches the zoom box from the page; there the arrows step the zoom,
// and the keys stay in the box for the next step.
void TestReport::zoomBoxStepsWithTheKeys()
{
    QFETCH(QString, zoom);
    QFETCH(int, key);
    QFETCH(QStringList, steps);
    inFivePagePreview([&](TfrPreviewForm *preview, TfrReport &) {
        preview->show();
        QApplication::setActiveWindow(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *zoomBox = preview->findChild<QComboBox *>(QStringLiteral("ZoomBox"));
        QVERIFY(scroll && zoomBox);
        showAtZoom(preview, zoom);
        QCOMPARE(QApplication::focusWidget(), scroll);
        for (int i = 0; i < 20 && QApplication::focusWidget() != zoomBox; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), zoomBox);
        QCOMPARE(zoomBox->currentText(), zoom);
        for (const QString &step : steps) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(zoomBox->currentText(), step);
            QCOMPARE(preview->zoomMode(), TfrPreviewForm::ZoomMode::Fixed);
            QCOMPARE(preview->zoom(), zoomBox->currentData().toDouble());
            QCOMPARE(QApplication::focusWidget(), zoomBox);
        }
    });
}

void TestReport::designerSavesUnchanged_data()
{
    fixturesRoundTrip_data();
}

void TestReport::designerSavesUnchanged()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(fixture(file), copy));
    TfrDesignerForm designer;
    QCOMPARE(designer.objectName(), QStringLiteral("frDesignerForm"));
    QVERIFY(designer.openFile(copy));
    // Walking through the objects in the editor changes nothing.
    for (const TfrObject &o : TfrTemplate(designer.editedTemplate()).objects)
        QVERIFY(designer.selectObject(o.name));
    QVERIFY(designer.selectBand(TfrBandType::MasterData));
    QVERIFY(!designer.isModified());
    designer.findChild<QPushButton *>(QStringLiteral("SaveButton"))->click();
    QCOMPARE(readAll(copy), readAll(fixture(file)));

    QVERIFY(!designer.openFile(dir.filePath(QStringLiteral("missing.frf"))));
}

void TestReport::designerEditsAreSaved()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("sp_edit.frf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("sp_test_masterdetail.frf")), copy));
    TfrDesignerForm designer;
    QVERIFY(designer.openFile(copy));
    QVERIFY(designer.selectObject(QStringLiteral("Memo18")));
    designer.findChild<QPlainTextEdit *>(QStringLiteral("TextEdit"))->setPlainText(QStringLiteral("操作员:[czyxm]"));
    designer.findChild<QDoubleSpinBox *>(QStringLiteral("LeftSpin"))->setValue(12.5);
    designer.findChild<QDoubleSpinBox *>(QStringLiteral("WidthSpin"))->setValue(40);
    designer.findChild<QDoubleSpinBox *>(QStringLiteral("FontSizeSpin"))->setValue(11);
    designer.findChild<QCheckBox *>(QStringLiteral("BoldBox"))->setChecked(true);
    QVERIFY(designer.selectBand(TfrBandType::DetailData));
    designer.findChild<QDoubleSpinBox *>(QStringLiteral("BandHeightSpin"))->setValue(6);
    QVERIFY(designer.selectObject(QStringLiteral("Memo7")));
    auto *name = designer.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    name->setText(QStringLiteral("Memo70"));
    QVERIFY(designer.isModified());
    QVERIFY(designer.save()); // the typed name counts without Enter
    QVERIFY(!designer.isModified());

    TfrTemplate back;
    QVERIFY(back.load(copy));
    const TfrObject *o = back.object(QStringLiteral("Memo18"));
    QVERIFY(o);
    QCOMPARE(o->text, QStringLiteral("操作员:[czyxm]"));
    QCOMPARE(o->left, 12.5);
    QCOMPARE(o->width, 40.0);
    QCOMPARE(o->fontSize, 11.0);
    QVERIFY(o->bold);
    QCOMPARE(o->top, 5.0); // untouched
    QCOMPARE(back.band(TfrBandType::DetailData)->height, 6.0);
    QVERIFY(!back.object(QStringLiteral("Memo7")));
    QVERIFY(back.object(QStringLiteral("Memo70")));
    QCOMPARE(back.objects.size(), 14);
}

void TestReport::designerAddsAndRemovesObjects()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("sp_edit.frf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("sp_test_masterdetail.frf")), copy));
    MessageRecorder answers;
    TfrDesignerForm designer;
    QVERIFY(designer.openFile(copy));
    QVERIFY(designer.selectBand(TfrBandType::PageHeader));
    designer.findChild<QPushButton *>(QStringLiteral("AddButton"))->click();
    QCOMPARE(designer.currentObjectName(), QStringLiteral("Memo101")); // after the highest MemoN
    designer.findChild<QPlainTextEdit *>(QStringLiteral("TextEdit"))->setPlainText(QStringLiteral("打印日期:[DATE]"));

    QVERIFY(designer.selectObject(QStringLiteral("Memo5")));
    answers.answerNext(false);
    designer.findChild<QPushButton *>(QStringLiteral("DeleteButton"))->click();
    QCOMPARE(designer.currentObjectName(), QStringLiteral("Memo5")); // answered No
    designer.findChild<QPushButton *>(QStringLiteral("DeleteButton"))->click();
    QCOMPARE(answers.count(), 2);
    QVERIFY(designer.currentObjectName().isEmpty());
    QVERIFY(designer.save());

    TfrReport rep;
    QVERIFY(rep.LoadFromFile(copy));
    QVERIFY(!rep.FindObject(QStringLiteral("Memo5")));
    TfrObject *added = rep.FindObject(QStringLiteral("Memo101"));
    QVERIFY(added);
    QCOMPARE(added->band, TfrBandType::PageHeader);
    rep.PrepareReport();
    QCOMPARE(objectTexts(rep.page(0), QStringLiteral("Memo101")),
             QStringList{QStringLiteral("打印日期:") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
}

void TestReport::designerRefusesDuplicateName()
{
    MessageRecorder messages;
    TfrDesignerForm designer;
    QVERIFY(designer.openFile(fixture(QStringLiteral("sp_test_masterdetail.frf"))));
    QVERIFY(designer.selectObject(QStringLiteral("Memo18")));
    auto *name = designer.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    for (const QString &bad : {QStringLiteral("memo100"), QString()}) {
        name->setText(bad);
        Q_EMIT name->editingFinished();
        QCOMPARE(name->text(), QStringLiteral("Memo18"));
    }
    QCOMPARE(messages.count(), 2);
    QVERIFY(!designer.isModified());
}

void TestReport::designerCloseAsksToSave_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("save") << true;
    QTest::newRow("discard") << false;
}

void TestReport::designerCloseAsksToSave()
{
    QFETCH(bool, answer);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("sp_edit.frf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("sp_test_masterdetail.frf")), copy));
    MessageRecorder messages;
    messages.answerNext(answer);
    TfrDesignerForm designer;
    QVERIFY(designer.openFile(copy));
    QVERIFY(designer.selectObject(QStringLiteral("Memo1")));
    designer.findChild<QDoubleSpinBox *>(QStringLiteral("TopSpin"))->setValue(1);
    designer.findChild<QPushButton *>(QStringLiteral("CloseButton"))->click();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.shown().first().question, true);
    QCOMPARE(readAll(copy) == readAll(fixture(QStringLiteral("sp_test_masterdetail.frf"))), !answer);
}

void TestReport::designReportHandsTemplateBack()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("sp_edit.frf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("sp_test_masterdetail.frf")), copy));
    TfrReport rep;
    QVERIFY(rep.LoadFromFile(copy));
    rep.DesignReport(); // offscreen without a hook: returns at once

    int seen = 0;
    TfrReport::setDesignerHook([&](TfrDesignerForm *designer) {
        ++seen;
        QCOMPARE(designer->fileName(), copy);
        QVERIFY(designer->selectObject(QStringLiteral("Memo100")));
        designer->findChild<QPlainTextEdit *>(QStringLiteral("TextEdit"))->setPlainText(QStringLiteral("新标题"));
        QVERIFY(designer->save());
    });
    rep.DesignReport();
    QCOMPARE(seen, 1);
    QCOMPARE(rep.FindObject(QStringLiteral("Memo100"))->Text(), QStringLiteral("新标题"));
    TfrReport reloaded;
    QVERIFY(reloaded.LoadFromFile(copy));
    QCOMPARE(reloaded.FindObject(QStringLiteral("Memo100"))->Text(), QStringLiteral("新标题"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
