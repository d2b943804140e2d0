#pragma once
// Window factories for a kind's definition (DocumentWindows, SourceRoute) from its
// thin classes:
//
//   s.windows.list = WindowOf<Tsp_cgzhgl_frm>();            // Tsp_cgzhgl_frm(QWidget *parent = nullptr)
//   s.windows.add = ListDialogOf<Tsp_cgzhgladd_frm>();      // (DocumentListWindow *list, QWidget *parent)
//   s.windows.search = SearchDialogOf<Tsp_cgzhglfind_frm>(); // (DocumentListWindow *list)
//   s.windows.settings = DialogOf<Tsp_cgzhglsz_frm>();      // (QWidget *parent)
//   route.createPicker = SourcePickerOf<Tsp_cgddglselect_frm>();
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
