#pragma once
// The shared variables of the five tree pickers (see ReferencePicker.h):
// empty until a caller first needs its picker, cleared by the caller that
// frees it.
#include "reference/sp_treeselect.h"

extern Tsp_flselect_frm *sp_flselect_frm;
extern Tsp_bmselect_frm *sp_bmselect_frm;
extern Tsp_dqselect_frm *sp_dqselect_frm;
extern Tsp_hyselect_frm *sp_hyselect_frm;
extern Tsp_wldwflselect_frm *sp_wldwflselect_frm;
