/*
 * Keeps each kind's dialog factories in the slots of its editable definition. Slot maps a role to
 * one DocumentWindows member, and setFactory, hasFactory and create all go through it, so an
 * unregistered kind yields no slot and each call does nothing.
 */
#include "documents/DocumentDialogs.h"

#include "documents/KindDefinition.h"

namespace {

DocumentDialogFactory *Slot(KindDefinition *definition, DocumentDialogRole role)
{
    if (!definition)
        return nullptr;
    DocumentWindows &w = definition->windows;
    switch (role) {
    case DocumentDialogRole::Add: return &w.add;
    case DocumentDialogRole::Edit: return &w.edit;
    case DocumentDialogRole::Search: return &w.search;
    case DocumentDialogRole::Settings: return &w.settings;
    case DocumentDialogRole::Import: return &w.import;
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

} // namespace

namespace DocumentDialogs {

void setFactory(const QString &kindCode, DocumentDialogRole role, DocumentDialogFactory factory)
{
    if (DocumentDialogFactory *slot = Slot(EditableKindDefinition(kindCode), role))
        *slot = std::move(factory);
}

bool hasFactory(const QString &kindCode, DocumentDialogRole role)
{
    const DocumentDialogFactory *slot = Slot(EditableKindDefinition(kindCode), role);
    // An empty std::function counts as no factory.
    return slot && *slot;
}

QDialog *create(const QString &kindCode, DocumentDialogRole role, QWidget *opener)
{
    const DocumentDialogFactory *slot = Slot(EditableKindDefinition(kindCode), role);
    // Without a slot or with an empty factory, no dialog is made and nullptr is returned.
    return slot && *slot ? (*slot)(opener) : nullptr;
}

} // namespace DocumentDialogs
