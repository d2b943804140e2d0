#pragma once
// What keeps the program from writing a file, made for real: another process
// holding a lock, and a file-size limit on this process (a write past it
// fails as on a full disk).
#include <QString>
#include <QStringList>

#include <sys/resource.h>
#include <sys/types.h>

// Another process that takes the lock `lockFile` (QLockFile, as a settings
// write of another copy of the program takes it; none when empty) and holds
// each of `heldFiles` locked (flock, as that write holds its new file), until
// it is killed: by kill(), when this goes, or after `lifetimeSeconds`. Killed,
// it leaves the lock file behind, held by nobody, as a killed write does.
class AnotherProcess {
public:
    explicit AnotherProcess(const QString &lockFile, const QStringList &heldFiles = {}, int lifetimeSeconds = 60);
    ~AnotherProcess();
    AnotherProcess(const AnotherProcess &) = delete;
    AnotherProcess &operator=(const AnotherProcess &) = delete;
    // True once the process holds everything it was given.
    bool holding() const { return m_holding; }
    void kill();

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};

// While it lives, no file this process writes can grow past `bytes`: a write
// beyond fails (EFBIG) instead of the process being stopped.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    struct rlimit m_before {};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};
