#include "documents/DocumentDialogs.h"

#include <QHash>
#include <QPair>

namespace {

using Key = QPair<QString, int>;

QHash<Key, DocumentDialogFactory> &Factories()
{
    static QHash<Key, DocumentDialogFactory> factories;
    return factories;
}

Key KeyOf(const QString &kindCode, DocumentDialogRole role)
{
    return {kindCode, int(role)};
}

} // namespace

namespace DocumentDialogs {

void setFactory(const QString &kindCode, DocumentDialogRole role, DocumentDialogFactory factory)
{
    if (factory)
        Factories().insert(KeyOf(kindCode, role), std::move(factory));
    else
        Factories().remove(KeyOf(kindCode, role));
}

bool hasFactory(const QString &kindCode, DocumentDialogRole role)
{
    return Factories().contains(KeyOf(kindCode, role));
}

QDialog *create(const QString &kindCode, DocumentDialogRole role, QWidget *opener)
{
    const DocumentDialogFactory f = Factories().value(KeyOf(kindCode, role));
    return f ? f(opener) : nullptr;
}

} // namespace DocumentDialogs
