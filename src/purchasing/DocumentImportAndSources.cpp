/*
 * Registers the import dialogs of cgzh, cgsq and cgdd and the source-document pickers of cgdd,
 * cgzh, cgth and cghh. Each opener goes through OpenKeptPicker, which reuses the picker the form
 * keeps in its pickerSlot under the picker's form name, or creates it there. The picker is then
 * opened on the target from SourcePickTargetOf. That target reaches back into the form only
 * through a QPointer guard.
 */
#include "purchasing/DocumentImportAndSources.h"

#include <QLineEdit>
#include <QPointer>

#include "documents/DocumentDialogs.h"
#include "documents/DocumentForm.h"
#include "purchasing/sp_cgddglselect.h"
#include "purchasing/sp_cgsqglselect.h"
#include "purchasing/sp_cgzhglselect.h"
#include "purchasing/sp_djdr_cgzh.h"

namespace {

// Opens the picker kept in the dialog's slot, creating it on first use.
template <class Picker>
void OpenKeptPicker(DocumentForm *form, const QString &formName)
{
    // A reference, so storing a new picker writes back into the form's own slot.
    QPointer<QWidget> &slot = form->pickerSlot(formName);
    // Null when the slot is empty, holds another type, or its widget was destroyed; each of these
    // leads to a new picker.
    QPointer<Picker> picker = qobject_cast<Picker *>(slot.data());
    if (!picker) {
        // Parented to the form, so Qt deletes it with the form.
        picker = new Picker(form);
        slot = picker.data();
    }
    picker->Open(SourcePickTargetOf(form));
}

template <class Import>
void RegisterImport(const char *kind)
{
    DocumentDialogs::setFactory(QString::fromLatin1(kind), DocumentDialogRole::Import,
                                [](QWidget *opener) -> QDialog * { return new Import(opener); });
}

} // namespace

SourcePickTarget SourcePickTargetOf(DocumentForm *form)
{
    SourcePickTarget target;
    target.kind = &form->kind();
    target.editMode = form->isEditForm();
    target.lines = form->ClientDataSet1;
    QPointer<DocumentForm> guard(form);
    // The lambdas can outlive the form. Once it is destroyed, the guard is null: partnerEmpty
    // gives false and copyHeader does nothing. partnerEmpty also gives false while Header or Edit3
    // is null.
    target.partnerEmpty = [guard] {
        return guard && guard->Header && guard->Header->Edit3 && guard->Header->Edit3->text().isEmpty();
    };
    target.copyHeader = [guard](const QVariantMap &source) {
        if (guard)
            guard->CopySourceHeader(source);
    };
    return target;
}

void RegisterDocumentImportAndSources()
{
    RegisterImport<Tsp_djdr_cgzh_frm>("cgzh");
    RegisterImport<Tsp_djdr_cgsq_frm>("cgsq");
    RegisterImport<Tsp_djdr_cgdd_frm>("cgdd");

    SetSourcePickerOpener(QStringLiteral("cgdd"), [](DocumentForm *form) {
        OpenKeptPicker<Tsp_cgsqglselect_frm>(form, QStringLiteral("sp_cgsqglselect_frm"));
    });
    SetSourcePickerOpener(QStringLiteral("cgzh"), [](DocumentForm *form) {
        OpenKeptPicker<Tsp_cgddglselect_frm>(form, QStringLiteral("sp_cgddglselect_frm"));
    });
    // Purchase returns and exchanges share the purchase-receipt picker.
    for (const char *follower : {"cgth", "cghh"})
        SetSourcePickerOpener(QString::fromLatin1(follower), [](DocumentForm *form) {
            OpenKeptPicker<Tsp_cgzhglselect_frm>(form, QStringLiteral("sp_cgzhglselect_frm"));
        });
}
