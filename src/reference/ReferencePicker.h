#pragma once
// The caller's side of the reference pickers (persons, partners, tree nodes,
// warehouses). Each picker class has one global variable, empty at start and
// shared by every caller:
//  1. a caller that finds it empty creates the picker (owned by nobody) into it;
//  2. shows it modally;
//  3. reads the picker's record only when its PickState is 2 (a choice; 1
//     means the picker was closed without one);
//  4. leaves its own fields as they were when no choice was made;
//  5. frees, when it closes itself, every picker it may have opened whose
//     variable is not empty, and clears the variable.
// The picker itself sets PickState to 0 when shown, adds 1 when it chooses and
// 1 on every close, and only hides when it closes, so that it keeps its list,
// filter and current row for the next showing.
#include <QDialog>
#include <type_traits>

#include "common/sp_public_unit.h"

// Steps 1 to 4: true when a choice was made and the record may be read.
template <class Picker>
bool OpenReferencePicker(Picker *&variable, const int &pickState)
{
    if (!variable)
        variable = new Picker;
    if constexpr (std::is_base_of_v<QDialog, Picker>)
        variable->exec();
    else
        variable->ShowModal();
    return PickMade(pickState);
}

// A tree picker filling a dialog's box: on a choice the node's code goes to
// *code and its text into the box; without one nothing changes.
template <class Picker, class Box>
bool PickTreeNodeInto(Picker *&variable, const TreeNodePick &pick, QString *code, Box *box)
{
    if (!OpenReferencePicker(variable, pick.PickState))
        return false;
    *code = pick.NodeCode;
    box->setText(pick.NodeText);
    return true;
}

// Step 5 for one picker.
template <class Picker>
void FreeReferencePicker(Picker *&variable)
{
    Picker *p = variable;
    variable = nullptr;
    delete p;
}
