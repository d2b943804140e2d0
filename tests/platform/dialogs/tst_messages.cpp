/*
 * Tests the message boxes of Msg and the fault log of Fault, which work together. Fault::Technical
 * records a lower layer's text in the log and remembers it. Msg::Failure and Msg::Info then swap
 * any box text that holds such a text for a plain sentence. Each test reads what a MessageRecorder
 * saw: every box's caption, text and kind, with answerNext setting the reply to the next question.
 * Each test that logs points the log at a temporary folder first and sets it back with an empty
 * string at the end, so no test writes to another's log.
 */
#include <QtTest>

#include "TestSupport.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/Messages.h"

namespace {
// Reads the whole log as UTF-8, or returns an empty string when the file cannot be opened, so a
// log never written counts as containing nothing.
QString ReadLog()
{
    QFile f(Fault::LogFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsCaptionsTextsAndAnswers()
    {
        MessageRecorder rec;
        // Only the next question is answered no; the later Ask returns true, so once the queued
        // answer is used the recorder answers yes.
        rec.answerNext(false);
        Msg::Info(QStringLiteral("数据保存成功!"));
        QCOMPARE(Msg::Ask(QStringLiteral("真的要删除吗?")), false);
        QCOMPARE(Msg::Ask(QStringLiteral("这个文件名已经存在,要覆盖吗?"), Msg::ConfirmCaption), true);
        QCOMPARE(rec.count(), 3);
        // Ask without a caption gets the same caption as Info; only the third box, given
        // Msg::ConfirmCaption, shows the other one.
        QCOMPARE(rec.shown().at(0).caption, QStringLiteral("信息框"));
        QVERIFY(!rec.shown().at(0).question);
        QCOMPARE(rec.shown().at(1).caption, QStringLiteral("信息框"));
        QVERIFY(rec.shown().at(1).question);
        QCOMPARE(rec.shown().at(2).caption, QStringLiteral("确认框"));
        QCOMPARE(rec.last(), QStringLiteral("这个文件名已经存在,要覆盖吗?"));
        // errorTexts gathers only boxes of the error kind, so information boxes and questions
        // leave it empty.
        QVERIFY(rec.errorTexts().isEmpty());
    }

    // The error box is told apart from the information box: its own kind and
    // caption, the text as given.
    void errorBoxIsRecordedAsAnError()
    {
        MessageRecorder rec;
        Msg::Info(QStringLiteral("数据保存成功!"));
        Msg::Error(QStringLiteral("必须为不能小于零的小数类型的数量!"));
        QCOMPARE(rec.count(), 2);
        QVERIFY(!rec.shown().at(0).error);
        QVERIFY(rec.shown().at(1).error);
        QVERIFY(!rec.shown().at(1).question);
        QCOMPARE(rec.shown().at(1).caption, Msg::ErrorCaption);
        QCOMPARE(rec.errorTexts(), QStringList{QStringLiteral("必须为不能小于零的小数类型的数量!")});
    }

    // A failure shows the program's own refusal as it is, but never a lower
    // layer's text: the window's message takes its place, with a second line
    // when the fault is a locked or read-only database.
    void failureShowsRefusalsButNeverTechnicalTexts_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("kind"); // -1: not technical
        QTest::addColumn<QString>("shown");
        const QString save = QStringLiteral("保存数据时出现错误!");
        // Rows: an empty reason falls back to the failure sentence; a reason never registered as
        // technical is shown as given; a registered one is replaced, and the Locked and ReadOnly
        // kinds add their hint after a newline.
        QTest::newRow("no reason") << QString() << -1 << save;
        QTest::newRow("own refusal") << QStringLiteral("角色名称不能为空!") << -1 << QStringLiteral("角色名称不能为空!");
        QTest::newRow("driver text") << QStringLiteral("no such table: sp_xtbb Unable to execute statement")
                                     << int(Fault::Kind::Other) << save;
        QTest::newRow("locked") << QStringLiteral("database is locked Unable to fetch row") << int(Fault::Kind::Locked)
                                << save + QLatin1Char('\n') + Msg::LockedHint;
        QTest::newRow("read-only") << QStringLiteral("attempt to write a readonly database Unable to fetch row")
                                   << int(Fault::Kind::ReadOnly) << save + QLatin1Char('\n') + Msg::ReadOnlyHint;
    }
    void failureShowsRefusalsButNeverTechnicalTexts()
    {
        QFETCH(QString, error);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        Fault::SetLogFolder(dir.path());
        // Registering the error first is what lets Failure recognise the same text as technical;
        // refusal rows skip it so their text passes through.
        if (kind >= 0)
            Fault::Technical(error, QStringLiteral("select * from t"), Fault::Kind(kind));
        MessageRecorder rec;
        Msg::Failure(error, QStringLiteral("保存数据时出现错误!"));
        QCOMPARE(rec.texts(), QStringList{shown});
        const QString log = ReadLog();
        // The log must hold the error exactly when it was registered. The isEmpty guard matters
        // for the empty-reason row: every string contains the empty string, so without it that row
        // would count as logged.
        QCOMPARE(log.contains(error) && !error.isEmpty(), kind >= 0);
        Fault::SetLogFolder(QString());
    }

    // Any other box that would carry a technical text, also inside a
    // sentence of its own, shows the plain sentence instead.
    void infoNeverShowsTechnicalTexts()
    {
        QTemporaryDir dir;
        Fault::SetLogFolder(dir.path());
        // Technical returns the detail it registered, and that text is passed straight to the
        // boxes below.
        const QString detail = Fault::Technical(QStringLiteral("LIKE or GLOB pattern too complex"));
        MessageRecorder rec;
        Msg::Info(detail);
        // The detail buried after a prefix is still caught, so recognition goes by containment,
        // not by equal text; the third box, which has no detail, stays as written.
        Msg::Info(QStringLiteral("查询失败:") + detail);
        Msg::Info(QStringLiteral("查询失败!"));
        QCOMPARE(rec.texts(), (QStringList{Msg::PlainFailure, Msg::PlainFailure, QStringLiteral("查询失败!")}));
        Fault::SetLogFolder(QString());
    }

    // The log keeps the time, the detail and its context on one line, is
    // readable by its owner only, and drops its older half past 1 MB.
    void logIsOneLinePerFaultOwnerOnlyAndBounded()
    {
        QTemporaryDir dir;
        Fault::SetLogFolder(dir.path());
        // The context spans two lines; the log must fold the newline into a space, giving "selec *
        // from sp_spb", so each fault stays on one line.
        Fault::Technical(QStringLiteral("near \"selec\": syntax error"), QStringLiteral("selec *\nfrom sp_spb"));
        const QStringList lines = ReadLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        // Each line has exactly three tab-separated fields, so neither the detail nor the context
        // may carry a tab into the log.
        const QStringList parts = lines.first().split(QLatin1Char('\t'));
        QCOMPARE(parts.size(), 3);
        QVERIFY(QDateTime::fromString(parts.at(0), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(parts.at(1), QStringLiteral("near \"selec\": syntax error"));
        QCOMPARE(parts.at(2), QStringLiteral("selec * from sp_spb"));
        const QFileDevice::Permissions mode = QFile::permissions(Fault::LogFilePath());
        QVERIFY(mode.testFlag(QFileDevice::ReadOwner) && mode.testFlag(QFileDevice::WriteOwner));
        // No group or other read or write bit may be set, while the owner keeps both.
        QVERIFY(!(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                          | QFileDevice::WriteOther)));
        // Seven hundred entries of a little over 2,000 characters come to about 1.4 MB, past the
        // bound, so trimming must run at least once.
        const QString filler(2000, QLatin1Char('x'));
        for (int i = 0; i < 700; ++i)
            Fault::WriteLog(QStringLiteral("fault %1 ").arg(i) + filler);
        const QString log = ReadLog();
        QVERIFY(QFileInfo(Fault::LogFilePath()).size() <= 1024 * 1024 + 4096);
        // The newest entry must survive and the first fault, written before the filler, must be
        // gone, so trimming drops the oldest lines.
        QVERIFY(log.contains(QStringLiteral("fault 699 ")));
        QVERIFY(!log.contains(QStringLiteral("syntax error")));
        // A cut in the middle of a line would leave filler or a fault number at the start;
        // starting with the first digits of a year means the file opens on a timestamp.
        QVERIFY(log.startsWith(QStringLiteral("20"))); // whole lines only
        Fault::SetLogFolder(QString());
    }

    void withoutResponderHeadlessQuestionsAnswerNo()
    {
        // Checks that no earlier test left a responder installed; without one, Ask answers false
        // at once instead of waiting for a user.
        QVERIFY(!Msg::HasResponder());
        QCOMPARE(Msg::Ask(QStringLiteral("真的要退出本系统吗?")), false);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
