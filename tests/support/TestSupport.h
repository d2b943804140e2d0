#pragma once
// Shared pieces of the tests: a temporary program folder with a fresh copy of
// the built database, and a recorder that answers and records message boxes.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

#include "platform/dialogs/Messages.h"

// A temporary program folder (AppDir) holding a fresh sp_data.pdb, opened as
// the program's connection. Closes the connection and restores nothing else.
class TestAppDir {
public:
    explicit TestAppDir(bool openDatabase = true);
    ~TestAppDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;
    QString dbPath() const;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_error;
};

// Installs itself as the message responder while it lives. Questions are
// answered from a queue of answers (Yes when the queue is empty, unless
// setDefaultAnswer says otherwise).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void answerNext(bool yes) { m_answers << yes; }
    void setDefaultAnswer(bool yes) { m_default = yes; }
    const QVector<Msg::Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    // The texts of the error boxes among them (Msg::Error).
    QStringList errorTexts() const;
    QString last() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    int count() const { return m_shown.size(); }
    void clear() { m_shown.clear(); }

private:
    QVector<Msg::Shown> m_shown;
    QVector<bool> m_answers;
    bool m_default = true;
};

// What a GUI test keeps from its init() to its cleanup(): a fresh program
// folder and database, and a recorder of the message boxes shown meanwhile.
// openTestApp() fails the running test when the database cannot be made.
class TestAppFixture {
protected:
    void openTestApp();
    void closeTestApp();

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_messages;
};

// Path of the database the build made from db/*.sql.
QString BuiltDatabasePath();
// Path inside the source tree (test fixtures).
QString SourcePath(const QString &relative);
// The bytes a file holds (empty when it cannot be read).
QByteArray FileBytes(const QString &path);
