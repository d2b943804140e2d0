/*
 * Prepares a throwaway program folder for each test. TestAppDir copies the built database into a
 * temporary directory, points AppDir at it and optionally opens it. MessageRecorder takes over
 * message boxes, recording each one and answering questions. TestAppFixture creates the folder and
 * then the recorder, and tears down the recorder first. The folder's destructor closes the
 * database before its temporary directory is removed.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "platform/db/AppDir.h"
#include "platform/db/Database.h"

QString BuiltDatabasePath()
{
    return QStringLiteral(SP_BUILT_DB);
}

QString SourcePath(const QString &relative)
{
    // The environment variable, when set, overrides the source root fixed at build time.
    QString root = qEnvironmentVariable("SP_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(SP_SOURCE_DIR);
    return QDir(root).filePath(relative);
}

TestAppDir::TestAppDir(bool openDatabase)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // AppDir is set even when the copy below fails; the destructor clears it either way.
    SetAppDir(m_dir.path());
    const QString target = dbPath();
    if (!QFile::copy(BuiltDatabasePath(), target)) {
        m_error = QStringLiteral("cannot copy %1").arg(BuiltDatabasePath());
        return;
    }
    // The copy is made owner read-write so the test can write it whatever permissions the built
    // file had.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    // On failure Db::Open fills m_error and m_ok stays false.
    if (openDatabase && !Db::Open(target, &m_error))
        return;
    m_ok = true;
}

TestAppDir::~TestAppDir()
{
    Db::Close();
    SetAppDir(QString());
}

QString TestAppDir::file(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString TestAppDir::dbPath() const
{
    return file(Db::DatabaseFileName);
}

MessageRecorder::MessageRecorder()
{
    Msg::SetResponder([this](const Msg::Shown &m) {
        m_shown << m;
        if (!m.question)
            return false;
        // Queued answers are used oldest first: after answerNext(false) and answerNext(true), the
        // first question gets No, the second Yes, and any later one m_default.
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return m_default;
    });
}

MessageRecorder::~MessageRecorder()
{
    Msg::SetResponder(nullptr);
}

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const auto &m : m_shown)
        t << m.text;
    return t;
}

QStringList MessageRecorder::errorTexts() const
{
    QStringList t;
    for (const auto &m : m_shown)
        if (m.error)
            t << m.text;
    return t;
}

void TestAppFixture::openTestApp()
{
    m_app = std::make_unique<TestAppDir>();
    // QVERIFY2 returns from here on failure, so m_messages is left null.
    QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
    m_messages = std::make_unique<MessageRecorder>();
}

void TestAppFixture::closeTestApp()
{
    // Dropping the recorder first removes the responder before the database closes.
    m_messages.reset();
    m_app.reset();
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
