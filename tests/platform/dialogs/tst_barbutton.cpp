// The bar button: every command's picture is built into the program,
// differs from every other command's and stands out on the bar's grey; a
// button draws its picture above its blue caption with no frame at rest, a
// raised frame under the mouse and a sunken one while pressed, all of it
// greyed when disabled; it keeps its caption's accelerator, the hand cursor
// and the sizes the bars give it.
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "BarLook.h"
#include "platform/dialogs/BarButton.h"

namespace {

QImage PictureImage(const QString &command)
{
    return CommandPicture(command).pixmap(CommandPictureSize, CommandPictureSize).toImage();
}

// The command's picture as a button draws it over `background`, cropped
// as BarLook::Picture crops.
QImage OnBackground(const QString &command, QRgb background)
{
    QImage image(CommandPictureSize + 2, CommandPictureSize + 2, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter p(&image);
        p.drawPixmap(1, 1, CommandPicture(command).pixmap(CommandPictureSize, CommandPictureSize));
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (BarLook::Distance(image.pixel(x, y), background) > 40)
                box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

// A window holding one bar button, shown.
struct OneButton {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton *button = nullptr;

    explicit OneButton(const QString &caption)
    {
        auto *layout = new QHBoxLayout(window.get());
        button = NewBarButton(window.get(), QStringLiteral("SpeedButton1"), caption);
        layout->addWidget(button);
        layout->addStretch();
        window->show();
    }
};

} // namespace

class TestBarButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCommandHasItsOwnPicture()
    {
        // One meaning may have two captions (the settlement's source
        // documents: 采购进货 for payments, 销售出货 for receipts); no
        // other two commands share a picture.
        const QStringList sameMeaning = {QStringLiteral("采购进货"), QStringLiteral("销售出货")};
        QHash<QByteArray, QString> seen;
        for (const QString &command : CommandsWithPictures()) {
            const QImage image = PictureImage(command);
            QVERIFY2(!image.isNull(), qPrintable(command));
            QCOMPARE(image.size(), QSize(CommandPictureSize, CommandPictureSize));
            // Drawn: some pixels are not transparent.
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(drawn > 40, qPrintable(command));
            const QByteArray key(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            const QString other = seen.value(key);
            QVERIFY2(other.isEmpty() || (sameMeaning.contains(other) && sameMeaning.contains(command)),
                     qPrintable(command + QStringLiteral(" draws as ") + other));
            seen.insert(key, command);
        }
    }

    void everyPictureStandsOutOnTheBar()
    {
        // On the bar's grey every picture shows a shape of at least 15
        // pixels one way or the other, not just a small mark on a page
        // too pale to see.
        OneButton one(QStringLiteral("查询&F"));
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        const QRgb bar = BarLook::Background(BarLook::AtRest(one.button));
        for (const QString &command : CommandsWithPictures()) {
            const QSize shape = OnBackground(command, bar).size();
            QVERIFY2(qMax(shape.width(), shape.height()) >= 15,
                     qPrintable(QStringLiteral("%1: %2×%3").arg(command).arg(shape.width()).arg(shape.height())));
        }
    }

    void captionsFindTheirCommand_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("command");
        QTest::newRow("accelerator") << "查询&F" << "查询";
        QTest::newRow("another accelerator") << "查询&Y" << "查询";
        QTest::newRow("none") << "查询" << "查询";
        QTest::newRow("long") << "选中全部&C" << "选中全部";
        QTest::newRow("not a shorter one") << "删除全部&C" << "删除全部";
    }
    void captionsFindTheirCommand()
    {
        QFETCH(QString, caption);
        QFETCH(QString, command);
        QCOMPARE(CommandPicture(caption).cacheKey(), CommandPicture(command).cacheKey());
        QVERIFY(!CommandPicture(caption).isNull());
    }

    void unknownCaptionHasNoPicture()
    {
        QVERIFY(CommandPicture(QStringLiteral("连接")).isNull());
        QVERIFY(CommandPicture(QStringLiteral("▼")).isNull());
        // A button without a picture still shows its blue caption.
        OneButton one(QStringLiteral("连接"));
        const BarLook::Parts parts = BarLook::Read(BarLook::AtRest(one.button));
        QVERIFY(!parts.caption.isEmpty());
        QCOMPARE(parts.framePixels, 0);
        QVERIFY(BarLook::Fault(one.button).contains(QStringLiteral("no picture")));
    }

    void faultsAreRead_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size"); // invalid: what the button asks for
        QTest::addColumn<bool>("arrow"); // the arrow cursor instead of the hand
        QTest::addColumn<QString>("fault");
        QTest::newRow("no picture") << "连接" << QSize() << false << "no picture above the caption";
        QTest::newRow("cut caption") << "选中全部&C" << QSize(36, BarHeight) << false << "the caption cut by the edge";
        QTest::newRow("arrow cursor") << "查询&F" << QSize() << true << "no hand cursor";
    }
    // What the pixel reader of the window tests reports for a button that
    // does not look right.
    void faultsAreRead()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(bool, arrow);
        QFETCH(QString, fault);
        OneButton one(caption);
        if (size.isValid())
            one.button->setFixedSize(size);
        if (arrow)
            one.button->setCursor(Qt::ArrowCursor);
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        const QString read = BarLook::Fault(one.button);
        QVERIFY2(read.contains(fault), qPrintable(read));
    }

    void drawsPictureAboveBlueCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size"); // invalid: what the button asks for
        QTest::newRow("caption size") << "查询&F" << QSize();
        QTest::newRow("long caption") << "选中全部&C" << QSize();
        QTest::newRow("drawn size") << "打印&P" << QSize(50, BarHeight);
        QTest::newRow("drawn wide") << "网格列&T" << QSize(60, BarHeight);
        // Pictures that do not fill their 24×24: wider than high, pale on the bar.
        QTest::newRow("a key") << "修改密码&T" << QSize();
        QTest::newRow("rows and an arrow") << "删行&D" << QSize();
        QTest::newRow("a white page") << "导出&C" << QSize(50, BarHeight);
    }
    void drawsPictureAboveBlueCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        OneButton one(caption);
        if (size.isValid())
            GiveDrawnBarSize(one.button);
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        if (size.isValid())
            QCOMPARE(one.button->size(), size);
        QCOMPARE(BarLook::Fault(one.button), QString());
        const BarLook::Parts parts = BarLook::Read(BarLook::AtRest(one.button));
        // The whole caption and picture inside the button.
        QVERIFY(parts.caption.bottom() < one.button->height() - 1);
        QVERIFY(parts.caption.left() > 0 && parts.caption.right() < one.button->width() - 1);
        // The command's own picture, drawn whole.
        QCOMPARE(BarLook::Picture(one.button), OnBackground(caption, BarLook::Background(BarLook::AtRest(one.button))));
    }

    void drawnSizes()
    {
        for (const auto &[caption, width] : {std::pair{QStringLiteral("查询&F"), 50}, {QStringLiteral("退出&Q"), 50},
                                             {QStringLiteral("网格列&T"), 60}, {QStringLiteral("设置&H"), 60}}) {
            OneButton one(caption);
            GiveDrawnBarSize(one.button);
            QCOMPARE(one.button->size(), QSize(width, 45));
            QCOMPARE(one.button->minimumSize(), one.button->maximumSize());
        }
    }

    void framesUnderTheMouseAndWhilePressed()
    {
        OneButton one(QStringLiteral("保存&S"));
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        QPushButton *b = one.button;
        QCOMPARE(BarLook::Read(BarLook::AtRest(b)).framePixels, 0);

        // Under the mouse: a raised frame, light above and left, dark below
        // and right.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(b, &enter);
        b->setAttribute(Qt::WA_UnderMouse, true);
        QImage over = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb bg = b->palette().color(QPalette::Window).rgb();
        QVERIFY(qGray(over.pixel(b->width() / 2, 0)) > qGray(over.pixel(b->width() / 2, b->height() - 1)));
        QVERIFY(BarLook::Distance(over.pixel(b->width() / 2, b->height() - 1), bg) > 24);

        // Pressed: sunken, dark above.
        b->setDown(true);
        QImage down = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(qGray(down.pixel(b->width() / 2, 0)) < qGray(down.pixel(b->width() / 2, b->height() - 1)));
        b->setDown(false);

        QEvent leave(QEvent::Leave);
        b->setAttribute(Qt::WA_UnderMouse, false);
        QApplication::sendEvent(b, &leave);
        QCOMPARE(BarLook::Read(BarLook::AtRest(b)).framePixels, 0);
    }

    void disabledIsGreyed()
    {
        OneButton one(QStringLiteral("审核&W"));
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        const QImage enabled = BarLook::AtRest(one.button);
        one.button->setEnabled(false);
        const QImage disabled = BarLook::AtRest(one.button);
        QVERIFY(!BarLook::Read(enabled).caption.isEmpty());
        // No blue caption and no coloured picture pixel left.
        QVERIFY(BarLook::Read(disabled).caption.isEmpty());
        int coloured = 0;
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 0; x < disabled.width(); ++x) {
                const QColor c = QColor::fromRgb(disabled.pixel(x, y));
                coloured += c.hsvSaturation() > 80 && c.value() > 60;
            }
        QCOMPARE(coloured, 0);
        QVERIFY(!BarLook::Read(disabled).picture.isEmpty()); // still drawn, greyed
    }

    void anotherCaptionBringsItsPicture()
    {
        // The stocktaking dialog turns 开新单&N into 盘仓库&N.
        OneButton one(QStringLiteral("开新单&N"));
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        const QImage before = BarLook::Picture(one.button);
        one.button->setText(QStringLiteral("盘仓库&N"));
        one.button->sizeHint();
        const QImage after = BarLook::Picture(one.button);
        QVERIFY(!after.isNull());
        QVERIFY(before != after);
        QCOMPARE(one.button->icon().cacheKey(), CommandPicture(QStringLiteral("盘仓库")).cacheKey());
    }

    void acceleratorClicks()
    {
        OneButton one(QStringLiteral("查询&F"));
        QVERIFY(QTest::qWaitForWindowExposed(one.window.get()));
        one.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(one.window.get()));
        QSignalSpy clicked(one.button, &QPushButton::clicked);
        QTest::keyClick(one.window.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1); // a mnemonic clicks after the button's pressed look
        QCOMPARE(one.button->text(), QStringLiteral("查询&F"));
        QVERIFY(!one.button->autoDefault());
        QVERIFY(one.button->isFlat());
    }
};

QTEST_MAIN(TestBarButton)
#include "tst_barbutton.moc"
