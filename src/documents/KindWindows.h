#pragma once
// A kind's windows under its own class names, for kinds whose windows are
// the framework's, driven by the kind's registered definition alone: one template
// per window, made for a kind by its code.
//
//   using Tsp_xsthgl_frm = KindListWindow<"xsth">;          // list
//   using Tsp_xsthgladd_frm = KindEntryForm<"xsth">;        // new document
//   using Tsp_xsthglupdate_frm = KindEditForm<"xsth">;      // edit
//   using Tsp_xsthglsz_frm = KindSettingsDialog<"xsth">;    // entry settings
//   using Tsp_xsthglfind_frm = KindSearchDialog<"xsth">;    // search
//   using Tsp_djdr_xsth_frm = KindImportDialog<"xsth">;     // line import
//
// The windows take their object names, captions and behaviour from the kind's KindDefinition;
// a kind that needs behaviour of its own writes a class instead.
#include <cstddef>

#include "documents/DocumentEditForm.h"
#include "documents/DocumentEntryForm.h"
#include "documents/DocumentListWindow.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/KindDefinition.h"
#include "documents/EntrySettingsDialog.h"
#include "documents/LineImportDialog.h"

// A kind code as a template argument ("xsth").
struct KindCode {
    static constexpr std::size_t Size = 8;
    char code[Size] = {};

    template <std::size_t N>
    constexpr KindCode(const char (&text)[N])
    {
        static_assert(N <= Size, "kind codes are short");
        for (std::size_t i = 0; i < N; ++i)
            code[i] = text[i];
    }
};

template <KindCode K>
const KindDefinition &DefinitionOfKindCode()
{
    return *FindKindDefinition(QString::fromLatin1(K.code));
}

template <KindCode K>
class KindListWindow : public DocumentListWindow {
public:
    explicit KindListWindow(QWidget *parent = nullptr) : DocumentListWindow(DefinitionOfKindCode<K>(), parent) {}
};

template <KindCode K>
class KindEntryForm : public DocumentEntryForm {
public:
    explicit KindEntryForm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEntryForm(DefinitionOfKindCode<K>(), list, parent)
    {
    }
};

template <KindCode K>
class KindEditForm : public DocumentEditForm {
public:
    explicit KindEditForm(DocumentListWindow *list, QWidget *parent = nullptr)
        : DocumentEditForm(DefinitionOfKindCode<K>(), list, parent)
    {
    }
};

template <KindCode K>
class KindSettingsDialog : public EntrySettingsDialog {
public:
    explicit KindSettingsDialog(QWidget *parent = nullptr) : EntrySettingsDialog(DefinitionOfKindCode<K>(), parent) {}
};

// The search works on the list that opens it, whose kind it takes.
template <KindCode K>
class KindSearchDialog : public DocumentSearchDialog {
public:
    explicit KindSearchDialog(DocumentListWindow *list) : DocumentSearchDialog(list) {}
};

template <KindCode K>
class KindImportDialog : public DocumentLineImportDialog {
public:
    explicit KindImportDialog(QWidget *parent = nullptr) : DocumentLineImportDialog(DefinitionOfKindCode<K>(), parent) {}
};
