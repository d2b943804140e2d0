#pragma once
#include <QString>

// The program's folder: the directory of the executable. The database, the
// report templates (report/), the import templates (excel/), the grid layouts
// (table/), DezUD.ini and user.txt all live there. Tests point it elsewhere.
QString AppDir();
void SetAppDir(const QString &dir);
// A path inside the program's folder ("report/sp_cgzhgl.frf").
QString AppPath(const QString &relative);
