#include <QtTest>

#include "TestSupport.h"
#include "platform/dialogs/Messages.h"

class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsCaptionsTextsAndAnswers()
    {
        MessageRecorder rec;
        rec.answerNext(false);
        Msg::Info(QStringLiteral("数据保存成功!"));
        QCOMPARE(Msg::Ask(QStringLiteral("真的要删除吗?")), false);
        QCOMPARE(Msg::Ask(QStringLiteral("这个文件名已经存在,要覆盖吗?"), Msg::ConfirmCaption), true);
        QCOMPARE(rec.count(), 3);
        QCOMPARE(rec.shown().at(0).caption, QStringLiteral("信息框"));
        QVERIFY(!rec.shown().at(0).question);
        QCOMPARE(rec.shown().at(1).caption, QStringLiteral("信息框"));
        QVERIFY(rec.shown().at(1).question);
        QCOMPARE(rec.shown().at(2).caption, QStringLiteral("确认框"));
        QCOMPARE(rec.last(), QStringLiteral("这个文件名已经存在,要覆盖吗?"));
    }

    void withoutResponderHeadlessQuestionsAnswerNo()
    {
        QVERIFY(!Msg::HasResponder());
        QCOMPARE(Msg::Ask(QStringLiteral("真的要退出本系统吗?")), false);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
