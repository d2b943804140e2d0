#pragma once
// The operation log sp_czrzb: one row per login and exit, kept at a bounded
// size by the login.
#include <QString>

struct Tsp_user;

// Rows above which the login trims the log, and how many of the oldest rows
// (lowest id) it then removes.
inline constexpr int OperationLogLimit = 2000;
inline constexpr int OperationLogTrim = 500;

// Removes the OperationLogTrim rows with the lowest id when the table holds
// more than OperationLogLimit rows. False when a statement failed.
bool TrimOperationLog(QString *error = nullptr);

// Appends a row stamped now with the operator, this computer's name and
// address and the description ("登录系统", "退出系统"). False on failure.
bool AppendOperationLog(const Tsp_user &op, const QString &description, QString *error = nullptr);
