// The progress bars of the program show their percentage whole: where the
// filled part of the bar ends inside "47%", every stroke of the text is
// written in the text's one dark colour. Written half light, half dark, a
// digit lost its light half against the light end of the filled part.
#include <QImage>
#include <QProgressBar>
#include <QtTest>
#include <memory>

#include "admin/sp_bfsjk.h"
#include "admin/sp_hfsjk.h"
#include "admin/sp_sjqk.h"
#include "admin/sp_yssjk.h"
#include "platform/dialogs/ProgressWindows.h"

namespace {

// The window of that name, not shown (the database windows start their work
// when shown).
std::unique_ptr<QWidget> MakeWindow(const QString &name)
{
    if (name == QLatin1String("sp_jd_frm"))
        return std::make_unique<Tsp_jd_frm>();
    if (name == QLatin1String("sp_jdt_frm"))
        return std::make_unique<Tsp_jdt_frm>();
    if (name == QLatin1String("sp_bfsjk_frm"))
        return std::make_unique<Tsp_bfsjk_frm>();
    if (name == QLatin1String("sp_hfsjk_frm"))
        return std::make_unique<Tsp_hfsjk_frm>();
    if (name == QLatin1String("sp_yssjk_frm"))
        return std::make_unique<Tsp_yssjk_frm>();
    if (name == QLatin1String("sp_scjd_frm"))
        return std::make_unique<Tsp_scjd_frm>(QVector<ClearingItem>{});
    return nullptr;
}

QImage Shot(QProgressBar *bar, int value)
{
    bar->setValue(value);
    return bar->grab().toImage();
}

} // namespace

class TestProgressBars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void percentageReadsWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("value");
        for (const char *window : {"sp_jd_frm", "sp_jdt_frm", "sp_bfsjk_frm", "sp_hfsjk_frm", "sp_yssjk_frm",
                                   "sp_scjd_frm"})
            for (int value : {47, 50, 53})
                QTest::addRow("%s at %d%%", window, value) << QString::fromLatin1(window) << value;
    }

    void percentageReadsWhole()
    {
        QFETCH(QString, window);
        QFETCH(int, value);
        const std::unique_ptr<QWidget> w = MakeWindow(window);
        QVERIFY(w);
        auto *bar = w->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        QVERIFY(bar);
        QVERIFY(bar->isTextVisible());
        bar->resize(w->minimumWidth() - 22, bar->sizeHint().height());
        bar->setRange(0, 100);
        // The same text at every value: over the empty bar it shows where
        // its strokes are.
        bar->setFormat(QStringLiteral("47%"));
        const QImage empty = Shot(bar, 0);
        const QImage shown = Shot(bar, value);
        int strokes = 0, light = 0;
        for (int y = 0; y < empty.height(); ++y)
            for (int x = 0; x < empty.width(); ++x)
                if (empty.pixelColor(x, y).lightness() < 64) {
                    ++strokes;
                    light += shown.pixelColor(x, y).lightness() >= 128 ? 1 : 0;
                }
        QVERIFY2(strokes > 10, qPrintable(QString::number(strokes)));
        QVERIFY2(light == 0, qPrintable(QStringLiteral("%1 of %2 stroke pixels light").arg(light).arg(strokes)));
    }
};

QTEST_MAIN(TestProgressBars)
#include "tst_progressbars.moc"
