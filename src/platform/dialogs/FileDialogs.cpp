#include "platform/dialogs/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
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

bool headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
} // namespace

QStringList QtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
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
    if (!qApp || headless()) {
        std::fprintf(stderr, "[%s] no file dialog without a screen\n", qPrintable(title));
        return {};
    }

    const QStringList filters = QtNameFilters(filter);
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    SaveResult result;
    result.accepted = true;
    result.fileName = dialog.selectedFiles().constFirst();
    result.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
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

    const QStringList filters = QtNameFilters(filter);
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    SaveResult result;
    result.accepted = true;
    result.fileName = dialog.selectedFiles().constFirst();
    result.filterIndex = qMax(1, int(filters.indexOf(dialog.selectedNameFilter())) + 1);
    return result;
}

void SetOpenResponder(OpenResponder responder)
{
    openResponder() = std::move(responder);
}

void SetSaveResponder(SaveResponder responder)
{
    saveResponder() = std::move(responder);
}

} // namespace FileDlg
