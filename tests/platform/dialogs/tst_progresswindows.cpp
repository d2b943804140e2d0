// The two progress windows: caption, the cancel flag of 中断&Q, stepping,
// no way for the user to close them, centred on the main window.
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "platform/dialogs/ProgressWindows.h"

class TestProgressWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cancelButtonSetsFlag()
    {
        Tsp_jdt_frm frm;
        QCOMPARE(frm.objectName(), QStringLiteral("sp_jdt_frm"));
        QCOMPARE(frm.windowTitle(), QStringLiteral("进度"));
        // The flag is a string, "N" until the button is pressed and "Y" after, so callers must
        // compare against these exact texts.
        QCOMPARE(frm.CancelFlag, QStringLiteral("N"));
        QCOMPARE(frm.BitBtn1->text(), QStringLiteral("中断&Q"));
        // The animation is a QProgressBar that can be found by the object name Animate1.
        QVERIFY(frm.findChild<QProgressBar *>(QStringLiteral("Animate1")));
        frm.show();
        QTest::mouseClick(frm.BitBtn1, Qt::LeftButton);
        QCOMPARE(frm.CancelFlag, QStringLiteral("Y"));
        QVERIFY(frm.isVisible()); // the runner closes it, not the button
    }

    void userCannotClose()
    {
        Tsp_jdt_frm frm;
        // The frame offers no close button, and Escape must neither hide the window nor set the
        // flag, so it cannot act as a cancel.
        QVERIFY(!(frm.windowFlags() & Qt::WindowCloseButtonHint));
        frm.show();
        QTest::keyClick(&frm, Qt::Key_Escape);
        QVERIFY(frm.isVisible());
        QCOMPARE(frm.CancelFlag, QStringLiteral("N"));
        frm.close(); // the program itself can
        QVERIFY(!frm.isVisible());
    }

    void plainWindowStepsWithoutButton()
    {
        Tsp_jd_frm frm;
        QCOMPARE(frm.objectName(), QStringLiteral("sp_jd_frm"));
        QCOMPARE(frm.windowTitle(), QStringLiteral("进度"));
        QVERIFY(frm.findChildren<QPushButton *>().isEmpty());
        frm.ProgressBar1->setRange(0, 3);
        frm.ProgressBar1->setValue(0);
        for (int i = 1; i <= 3; ++i) {
            // Each StepIt adds one within the range 0 to 3 set just above.
            frm.ProgressBar1->StepIt();
            QCOMPARE(frm.ProgressBar1->value(), i);
        }
        // A step at the maximum leaves the value at 3, neither wrapping round nor going past the
        // range.
        frm.ProgressBar1->StepIt();
        QCOMPARE(frm.ProgressBar1->value(), 3);
    }

    void centredOnMainWindow()
    {
        QMainWindow main;
        // The main window is named sp_main_frm and given no link to frm; the progress window still
        // has to find it and centre on it.
        main.setObjectName(QStringLiteral("sp_main_frm"));
        main.setGeometry(50, 40, 900, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Tsp_jdt_frm frm;
        frm.show();
        const QPoint delta = frm.frameGeometry().center() - main.frameGeometry().center();
        // Allows a combined two-pixel difference, since halving an odd width or height when taking
        // a centre rounds.
        QVERIFY2(delta.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1,%2").arg(delta.x()).arg(delta.y())));
    }
};

QTEST_MAIN(TestProgressWindows)
#include "tst_progresswindows.moc"
