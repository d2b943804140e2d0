#pragma once
// Compaction of the database ("压缩数据库").
#include "admin/sp_bfsjk.h"

// Runs CompactDataFile on sp_data.pdb (the connection is closed by then).
class Tsp_yssjk_frm : public DatabaseProgressDialog {
    Q_OBJECT
public:
    explicit Tsp_yssjk_frm(QWidget *parent = nullptr);

protected:
    bool Work() override;
};

// The menu entry (refused without its right) "压缩数据库": asks, closes every child window and the
// connection, runs the compaction dialog, opens the connection again and
// reports the dialog's sentence. A failed compaction leaves the file as it
// was.
void N804Click();
