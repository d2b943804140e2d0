#pragma once
// Window factories for a kind's definition (DocumentWindows, SourceRoute) from
// the area's classes of windows with behaviour of their own (the count sheet
// of stocktakings):
//
//   s.windows.list = WindowOf<Tsp_sppdgl_frm>();          // (QWidget *parent = nullptr)
//   s.windows.add = ListDialogOf<Tsp_sppdgladd_frm>();    // (DocumentListWindow *list, QWidget *parent)
//   s.windows.search = SearchDialogOf<Search>();          // (DocumentListWindow *list)
//   s.windows.settings = DialogOf<Settings>();            // (QWidget *parent)
//   route.createPicker = SourcePickerOf<Picker>();
//
// A window without behaviour of its own needs none: the framework makes it.
#include <QDialog>

#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/SourcePicker.h"

template <class Window>
DocumentWindowFactory WindowOf()
{
    return []() -> QWidget * { return new Window; };
}

// A dialog opened by the list window (new document, edit).
template <class Dialog>
DocumentDialogFactory ListDialogOf()
{
    return [](QWidget *opener) -> QDialog * { return new Dialog(qobject_cast<DocumentListWindow *>(opener), opener); };
}

// A search over the list window's headers; none for another opener.
template <class Dialog>
DocumentDialogFactory SearchDialogOf()
{
    return [](QWidget *opener) -> QDialog * {
        auto *list = qobject_cast<DocumentListWindow *>(opener);
        return list ? new Dialog(list) : nullptr;
    };
}

// A dialog that only needs its parent (entry settings, line import).
template <class Dialog>
DocumentDialogFactory DialogOf()
{
    return [](QWidget *opener) -> QDialog * { return new Dialog(opener); };
}

template <class Picker>
std::function<SourceDocumentPicker *(QWidget *)> SourcePickerOf()
{
    return [](QWidget *parent) -> SourceDocumentPicker * { return new Picker(parent); };
}
