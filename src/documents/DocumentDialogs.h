#pragma once
// The dialogs a document list opens, looked up by kind and role.
//
// The list window of every kind opens the same dialogs (new document, edit,
// search, entry settings; the entry and edit dialogs open the line import).
// They are the window factories of the kind's registered definition
// (DocumentWindows in KindDefinition.h); a list whose dialog the kind does not
// offer keeps that command disabled. setFactory replaces (or, with an empty
// factory, takes back) one of them, e.g. in a test:
//
//   DocumentDialogs::setFactory("cgzh", DocumentDialogRole::Add, nullptr);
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

// Replaces a registered kind's dialog; nothing for a kind not registered.
void setFactory(const QString &kindCode, DocumentDialogRole role, DocumentDialogFactory factory);
bool hasFactory(const QString &kindCode, DocumentDialogRole role);
// A new dialog, or nullptr when the kind offers none or the factory gave none.
QDialog *create(const QString &kindCode, DocumentDialogRole role, QWidget *opener);

} // namespace DocumentDialogs
