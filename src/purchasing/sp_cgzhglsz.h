#pragma once
// "设置": the entry settings of purchase receipts (rows "cgzhgl_jbr",
// "cgzhgl_ckmc", "cgzhgl_wldw", "cgzhgl_lxr", "cgzhgl_hsl", "cgzhgl_jzfs",
// "cgzhgl_dj"); the default price button is 进价.
#include "documents/EntrySettingsDialog.h"

class Tsp_cgzhglsz_frm : public EntrySettingsDialog {
    Q_OBJECT
public:
    explicit Tsp_cgzhglsz_frm(QWidget *parent = nullptr);
};
