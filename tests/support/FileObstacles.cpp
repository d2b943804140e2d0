/*
 * Sets up two real obstacles to writing files for tests. AnotherProcess forks a child that takes a
 * QLockFile lock and flock-s the given files. Its constructor waits for a one-byte answer over a
 * pipe, so holding() is settled before it returns. kill() reaps the child and is a no-op
 * afterwards. FileSizeLimit lowers RLIMIT_FSIZE with SIGXFSZ ignored and keeps the previous limit
 * and handler, which its destructor puts back.
 */
#include "FileObstacles.h"

#include <QFile>
#include <QLockFile>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

AnotherProcess::AnotherProcess(const QString &lockFile, const QStringList &heldFiles, int lifetimeSeconds)
{
    // The pipe carries one byte from child to parent: '1' when every lock was taken. If pipe
    // fails, m_pid stays -1 and holding() stays false.
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    const QByteArray lock = QFile::encodeName(lockFile);
    QList<QByteArray> files;
    for (const QString &file : heldFiles)
        files << QFile::encodeName(file);
    m_pid = ::fork();
    if (m_pid == 0) {
        // The child: it goes with the test, and after its lifetime at most.
        // It holds nothing of the test's (a lock flock-ed through a
        // descriptor it inherited would stay held while it lives).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(unsigned(lifetimeSeconds));
        ::close(ready[0]);
        ::close_range(3, unsigned(ready[1]) - 1, 0);
        ::close_range(unsigned(ready[1]) + 1, ~0U, 0);
        bool holding = true;
        if (!lock.isEmpty()) {
            auto *held = new QLockFile(QFile::decodeName(lock)); // never unlocked: the process is killed
            holding = held->tryLock(0);
        }
        for (const QByteArray &file : files) {
            const int fd = ::open(file.constData(), O_RDWR | O_CLOEXEC);
            // The descriptor is left open, so its flock lasts as long as the child. After one
            // failure, later files are still opened but no longer locked.
            holding = holding && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        }
        const char answer = holding ? '1' : '0';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, 1);
        // The child never returns into test code; it waits here until SIGKILL or its alarm ends
        // it.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = '0';
    // The parent closed its write end first, so a child that dies before answering makes read
    // return 0. A failed fork (-1) also reads as not holding.
    m_holding = m_pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
}

AnotherProcess::~AnotherProcess()
{
    kill();
}

void AnotherProcess::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    // Resetting the pid makes a second kill(), and the destructor after kill(), do nothing.
    m_pid = -1;
    m_holding = false;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
        return;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = m_before;
    limited.rlim_cur = rlim_t(bytes);
    m_ok = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_ok)
        ::setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}
