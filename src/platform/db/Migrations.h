#pragma once
// The system row sp_xtbb (product code and database version) and the upgrades
// of an older database to the program's version.
#include <QString>
#include <QStringList>
#include <QVector>

// The product code and version this program is; the login, a restore and a
// backup file's check compare them with the database's system row.
inline const QString ProgramProductCode = QStringLiteral("qdmcgglxtzorizu");
inline const QString ProgramVersionText = QStringLiteral("V2.07.08");

namespace Db {

struct Migration {
    QString toVersion;      // the version the database has after these steps
    QStringList statements; // run in order, in one transaction with the rest
};

// The program's migrations, oldest first. A database older than the program
// runs every step whose toVersion is newer than its own.
const QVector<Migration> &Migrations();

// The statements that bring a database of `version` up to `programVersion`,
// in order (the system row's new version aside).
QStringList UpgradeStatements(const QString &version, const QString &programVersion,
                              const QVector<Migration> &migrations);

// The tables of a new database of the program's version, as db/*.sql makes
// it. A schema change adds its new tables here as well as its migration.
const QStringList &SchemaTables();

enum class VersionCheck {
    Current,      // product and version match
    Upgraded,     // an older database was brought up to the program's version
    WrongProduct, // the database belongs to another product
    TooNew,       // made by a newer program
    Failed        // the system row could not be read or the upgrade failed
};

// Compares "V2.07.08"-style versions part by part as numbers: <0, 0, >0.
int CompareVersions(const QString &a, const QString &b);

// Reads sp_xtbb and upgrades the open database when it is older than
// programVersion (rewriting the version row). Nothing is written otherwise.
VersionCheck CheckAndUpgrade(const QString &productCode, const QString &programVersion,
                             const QVector<Migration> &migrations, QString *error = nullptr);

} // namespace Db
