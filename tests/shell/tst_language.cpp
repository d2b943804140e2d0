// The program speaks Chinese in Qt's own texts too (context menus of text
// boxes, file dialogs, calendar pop-ups), formats dates with the Chinese
// locale whatever the system's is, and its windows carry the program's icon.
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "TestSupport.h"
#include "shell/AppLanguage.h"

namespace {
QStringList ActionTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As if the system were set to English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(ActionTexts(menu.get()).join(' ').contains(QStringLiteral("Undo")));
        PrepareApplication(*qApp);
    }

    void qtTextsAreChinese_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("text box: undo") << "QLineEdit" << "&Undo" << "撤消";
        QTest::newRow("text box: select all") << "QLineEdit" << "Select All" << "全选";
        QTest::newRow("file dialog: open") << "QFileDialog" << "&Open" << "打开";
        QTest::newRow("file dialog: file name") << "QFileDialog" << "File &name:" << "文件名";
        QTest::newRow("message box: yes") << "QPlatformTheme" << "&Yes" << "是";
        // Not in Qt's own Chinese file: the program supplies it.
        QTest::newRow("file dialog: folder type") << "QAbstractFileIconProvider" << "Folder" << "文件夹";
    }

    void qtTextsAreChinese()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, chinese);
        const QString text = QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData());
        QVERIFY2(text.contains(chinese), qPrintable(text));
    }

    void contextMenuOfATextBoxIsChinese()
    {
        QVERIFY(InstallChineseTranslations()); // a second call keeps the one installed
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QString texts = ActionTexts(menu.get()).join(' ');
        QVERIFY2(texts.contains(QStringLiteral("撤消")) && texts.contains(QStringLiteral("粘贴")), qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("Undo")), qPrintable(texts));
    }

    void datesUseTheChineseLocale()
    {
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        QCalendarWidget calendar;
        QCOMPARE(calendar.locale().name(), QStringLiteral("zh_CN"));
        calendar.setCurrentPage(2024, 3);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        // The month button of the pop-up shows the month's Chinese name.
        QStringList buttons;
        for (const QToolButton *b : calendar.findChildren<QToolButton *>())
            buttons << b->text();
        QVERIFY2(buttons.contains(QStringLiteral("三月")), qPrintable(buttons.join(',')));
        QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    }

    void windowsCarryTheProgramsIcon()
    {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        QCOMPARE(QApplication::windowIcon().pixmap(16).toImage(), icon.pixmap(16).toImage());
        // A child window without an icon of its own shows the program's (in
        // its title, and in the menu bar when maximised).
        QMdiArea area;
        QMdiSubWindow *sub = area.addSubWindow(new QWidget);
        QCOMPARE(sub->windowIcon().pixmap(16).toImage(), icon.pixmap(16).toImage());
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
