#pragma once
// Restore of the database ("恢复数据库").
#include "admin/sp_bfsjk.h"

// Puts ChosenFile in the place of sp_data.pdb (DbFiles::RestoreFile): the
// live file is copied to its safety name first, and SafetyFile names it.
// The restored database is opened within the work, so that the restore is
// finished (DbFiles::FinishRestore) before the progress bar runs out.
class Tsp_hfsjk_frm : public DatabaseProgressDialog {
    Q_OBJECT
public:
    explicit Tsp_hfsjk_frm(QWidget *parent = nullptr);

    QString SafetyFile;

protected:
    bool Work() override;
};

// The menu entry (refused without its right) "恢复数据库":
//  1. asks, then asks for the backup file; a name without ".BAK" stands for
//     that name with ".BAK" when such a file exists;
//  2. refuses a file that is not a database of this program (or is one of a
//     newer version, or is damaged: "恢复数据库失败!"), and ends with a
//     message when DezUD.ini cannot be written (read-only, or its lock not
//     to be had within a bounded wait), before anything is closed or moved;
//     a write of DezUD.ini that fails in the file work (a full disk) ends the
//     restore with that message too, before the database is replaced;
//  3. closes every child window and the connection, copies sp_data.pdb to
//     its safety name, writes the backup beside it and renames it over it
//     (the program's folder holds a whole database at every moment) and
//     opens it, all within the progress dialog's work;
//  4. once the restored database is open and of the program's version, the
//     restore is finished and the safety copy deleted (it was recorded
//     before it was written, so a start deletes it should the program die
//     first); otherwise the safety copy is put back, reopened and
//     "恢复数据库失败!" shown (a copy that cannot be put back stays).
void N806Click();
