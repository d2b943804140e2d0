#pragma once
// Restore of the database ("恢复数据库").
#include "shell/sp_bfsjk.h"

// Copies ChosenFile into the place of sp_data.pdb (the live file has been
// moved aside under its safety name by then).
class Tsp_hfsjk_frm : public DatabaseProgressDialog {
    Q_OBJECT
public:
    explicit Tsp_hfsjk_frm(QWidget *parent = nullptr);

protected:
    bool Work() override;
};

// The menu entry (refused without its right) "恢复数据库":
//  1. asks, then asks for the backup file; a name without ".BAK" stands for
//     that name with ".BAK" when such a file exists;
//  2. refuses a file that is not a database of this program (or is one of a
//     newer version) before anything is closed or moved;
//  3. closes every child window and the connection, moves sp_data.pdb aside
//     under its safety name, copies the backup into its place and opens it;
//  4. once the restored database is open and of the program's version, the
//     safety copy is deleted; otherwise the previous database is put back,
//     reopened and "恢复数据库失败!" shown.
void N806Click();
