/*
 * Handles the program's requests for file names. A request goes first to a test responder when one
 * is set. With no application, or only the offscreen or minimal platform, it is refused with a
 * note on stderr. Otherwise it runs a QFileDialog built by NewFileDialog. QtNameFilters converts
 * the program's "|"-separated filter text, and Run maps the Qt filter chosen back to an index
 * counted from 1. Responders live in function-local statics and stay until they are replaced.
 */
#include "platform/dialogs/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <cstdio>

namespace FileDlg {
namespace {
SaveResponder &saveResponder()
{
    static SaveResponder r;
    return r;
}

OpenResponder &openResponder()
{
    static OpenResponder r;
    return r;
}

// The offscreen and minimal platforms have no screen to show a dialog on.
bool headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Shows the dialog: the file chosen and the filter it was chosen under, or
// a cancel.
SaveResult Run(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    SaveResult result;
    result.accepted = true;
    result.fileName = dialog->selectedFiles().constFirst();
    // indexOf gives -1 when the selected filter is not in the list, and qMax turns that into 1.
    // Choosing the second filter gives 1 + 1 = 2.
    result.filterIndex = qMax(1, int(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1);
    return result;
}
} // namespace

std::unique_ptr<QFileDialog> NewFileDialog(const QString &title, const QString &filter, int filterIndex, bool save,
                                           QWidget *parent)
{
    const QStringList filters = QtNameFilters(filter);
    // Without a parent given, the active window becomes the dialog's parent.
    auto dialog = std::make_unique<QFileDialog>(parent ? parent : QApplication::activeWindow(), title);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setNameFilters(filters);
    // An index outside 1..count leaves the dialog's own first filter selected.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog->selectNameFilter(filters.at(filterIndex - 1));
    // The list of files shows its size, type and date columns as wide as
    // what they hold (the dialog's own widths are made for short English
    // dates) and gives the name what is left.
    if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    return dialog;
}

QStringList QtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are read in pairs of description and patterns, so a trailing description without
    // patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        // The description is cut at its first "(" and the shown pattern list is rebuilt from the
        // pattern part: "文本文件(*.txt)" becomes "文本文件".
        const int paren = description.indexOf(QLatin1Char('('));
        if (paren >= 0)
            description.truncate(paren);
        const QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        result << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.join(QLatin1Char(' ')));
    }
    return result;
}

SaveResult GetSaveFileName(const QString &title, const QString &fileName, const QString &filter,
                           int filterIndex, QWidget *parent)
{
    const SaveRequest request{title, fileName, filter, filterIndex};
    if (saveResponder())
        return saveResponder()(request);
    // With no application or no screen, the request counts as cancelled.
    if (!qApp || headless()) {
        std::fprintf(stderr, "[%s] no file dialog without a screen\n", qPrintable(title));
        return {};
    }

    const std::unique_ptr<QFileDialog> dialog = NewFileDialog(title, filter, filterIndex, true, parent);
    dialog->selectFile(fileName);
    return Run(dialog.get());
}

SaveResult GetOpenFileName(const QString &title, const QString &filter, int filterIndex, QWidget *parent)
{
    const OpenRequest request{title, filter, filterIndex};
    if (openResponder())
        return openResponder()(request);
    if (!qApp || headless()) {
        std::fprintf(stderr, "[%s] no file dialog without a screen\n", qPrintable(title));
        return {};
    }

    // The unique_ptr is a temporary that lives to the end of this statement, so Run reads the
    // result before the dialog is freed.
    return Run(NewFileDialog(title, filter, filterIndex, false, parent).get());
}

void SetOpenResponder(OpenResponder responder)
{
    // An empty function clears the responder, and later calls show real dialogs again.
    openResponder() = std::move(responder);
}

void SetSaveResponder(SaveResponder responder)
{
    saveResponder() = std::move(responder);
}

} // namespace FileDlg
