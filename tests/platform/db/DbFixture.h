#pragma once
// A scratch database of the tests' own: an empty file opened as the program's
// connection, so the data layer can be tested apart from the shipped schema.
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Database.h"

class ScratchDb {
public:
    ScratchDb()
    {
        path = dir.filePath(QStringLiteral("scratch.pdb"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.close();
        opened = Db::Open(path, &error);
    }
    ~ScratchDb() { Db::Close(); }
    bool exec(const QString &sql, const QVariantList &params = {})
    {
        bool ok = false;
        Db::Exec(sql, params, &ok, &error);
        return ok;
    }
    QTemporaryDir dir;
    QString path;
    QString error;
    bool opened = false;
};
