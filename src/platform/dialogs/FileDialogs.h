#pragma once
// The program's file dialogs. Windows ask for a file name through these
// functions instead of a raw QFileDialog, so that tests can answer them
// through a responder (like the message boxes in Messages.h).
//
// Filters are given in the program's own form: description and pattern
// alternate, separated by "|", several patterns of one entry separated by
// ";":  "文本文件(*.txt)|*.txt|网页(*.htm;*.html)|*.htm;*.html".
// Filter indexes count from 1, in the order of that text.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace FileDlg {

struct SaveRequest {
    QString title;
    QString fileName;    // proposed name (with or without a folder)
    QString filter;      // program form, see above
    int filterIndex = 1; // filter selected when the dialog opens
};

struct SaveResult {
    bool accepted = false; // false: the dialog was cancelled
    QString fileName;      // the chosen name, exactly as typed/selected
    int filterIndex = 0;   // the filter chosen, from 1
};

// Shows a save-file dialog. The dialog itself never asks about overwriting
// an existing file and never appends an extension: callers decide both.
SaveResult GetSaveFileName(const QString &title, const QString &fileName, const QString &filter,
                           int filterIndex = 1, QWidget *parent = nullptr);

// Shows an open-file dialog for an existing file. The result's fileName is
// the chosen file; accepted is false when the dialog was cancelled.
struct OpenRequest {
    QString title;
    QString filter;
    int filterIndex = 1;
};
SaveResult GetOpenFileName(const QString &title, const QString &filter, int filterIndex = 1,
                           QWidget *parent = nullptr);

// The dialog both show (tests look at it): the title, the filters with the
// one at filterIndex chosen, saving (any name, no question about an existing
// file) or opening an existing file; its list of files shows every column
// whole.
std::unique_ptr<QFileDialog> NewFileDialog(const QString &title, const QString &filter, int filterIndex, bool save,
                                           QWidget *parent = nullptr);

// Converts the program's filter text into Qt name filters, one per entry:
// "网页(*.htm;*.html)|*.htm;*.html" gives "网页 (*.htm *.html)".
QStringList QtNameFilters(const QString &filter);

// A responder takes the place of the real dialog (tests). Without one, and
// without a screen to show the dialog on, the dialog counts as cancelled.
using SaveResponder = std::function<SaveResult(const SaveRequest &)>;
void SetSaveResponder(SaveResponder responder);
using OpenResponder = std::function<SaveResult(const OpenRequest &)>;
void SetOpenResponder(OpenResponder responder);

} // namespace FileDlg
