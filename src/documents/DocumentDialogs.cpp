#include "documents/DocumentDialogs.h"

#include "documents/DocumentSpec.h"

namespace {

DocumentDialogFactory *Slot(DocumentSpec *spec, DocumentDialogRole role)
{
    if (!spec)
        return nullptr;
    DocumentWindows &w = spec->windows;
    switch (role) {
    case DocumentDialogRole::Add: return &w.add;
    case DocumentDialogRole::Edit: return &w.edit;
    case DocumentDialogRole::Search: return &w.search;
    case DocumentDialogRole::Settings: return &w.settings;
    case DocumentDialogRole::Import: return &w.import;
    }
    return nullptr;
}

} // namespace

namespace DocumentDialogs {

void setFactory(const QString &kindCode, DocumentDialogRole role, DocumentDialogFactory factory)
{
    if (DocumentDialogFactory *slot = Slot(EditableDocumentSpec(kindCode), role))
        *slot = std::move(factory);
}

bool hasFactory(const QString &kindCode, DocumentDialogRole role)
{
    const DocumentDialogFactory *slot = Slot(EditableDocumentSpec(kindCode), role);
    return slot && *slot;
}

QDialog *create(const QString &kindCode, DocumentDialogRole role, QWidget *opener)
{
    const DocumentDialogFactory *slot = Slot(EditableDocumentSpec(kindCode), role);
    return slot && *slot ? (*slot)(opener) : nullptr;
}

} // namespace DocumentDialogs
