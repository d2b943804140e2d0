#pragma once
// The dialogs a document list opens, looked up by kind and role.
//
// The list window of every kind opens the same five dialogs (new document,
// edit, search, entry settings; the entry and edit dialogs open the line
// import). Each kind's dialogs are registered here by the code that builds
// them; a list whose dialog is not registered keeps that command disabled.
//
//   DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Add,
//       [](QWidget *opener) { return new Tsp_cgzhgladd_frm(
//                                 static_cast<DocumentListWindow *>(opener)); });
//
// The opener is the list window (DocumentListWindow) for Add, Edit, Search
// and Settings, and the entry or edit dialog for Import. The caller shows the
// dialog modally and frees it afterwards.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

enum class DocumentDialogRole { Add, Edit, Search, Settings, Import };

using DocumentDialogFactory = std::function<QDialog *(QWidget *opener)>;

namespace DocumentDialogs {

// Registers (or, with an empty factory, takes back) a kind's dialog.
void setFactory(const QString &kindCode, DocumentDialogRole role, DocumentDialogFactory factory);
bool hasFactory(const QString &kindCode, DocumentDialogRole role);
// A new dialog, or nullptr when none is registered or the factory gave none.
QDialog *create(const QString &kindCode, DocumentDialogRole role, QWidget *opener);

} // namespace DocumentDialogs
