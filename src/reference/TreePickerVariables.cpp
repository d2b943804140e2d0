/*
 * Defines the five shared picker pointers, each starting as null.
 */
#include "reference/TreePickerVariables.h"

Tsp_flselect_frm *sp_flselect_frm = nullptr;
Tsp_bmselect_frm *sp_bmselect_frm = nullptr;
Tsp_dqselect_frm *sp_dqselect_frm = nullptr;
Tsp_hyselect_frm *sp_hyselect_frm = nullptr;
Tsp_wldwflselect_frm *sp_wldwflselect_frm = nullptr;
