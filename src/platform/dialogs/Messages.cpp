/*
 * Every box goes through show. A technical text is replaced by PlainFailure plus any database
 * hint. Then a test responder answers if one is set; a run without a screen prints to stderr and
 * answers No; otherwise a modal QMessageBox with Chinese button captions runs. Info, Ask and Error
 * differ only in the Shown flags they pass, and Failure first picks its text with FailureText.
 */
#include "platform/dialogs/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "platform/faults/Faults.h"

namespace Msg {
namespace {
Responder &responder()
{
    static Responder r;
    return r;
}

bool headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// `message` with the line that names the database file's trouble, when the
// technical text `error` tells one.
QString WithHint(const QString &message, const QString &error)
{
    // Fault::KindOf classifies the technical text; only Locked and ReadOnly add a second line.
    switch (Fault::KindOf(error)) {
    case Fault::Kind::Locked:
        return message + QLatin1Char('\n') + LockedHint;
    case Fault::Kind::ReadOnly:
        return message + QLatin1Char('\n') + ReadOnlyHint;
    case Fault::Kind::Settings:
    case Fault::Kind::Other:
        break;
    }
    return message;
}

bool show(Shown m)
{
    if (Fault::IsTechnical(m.text))
        m.text = WithHint(PlainFailure, m.text);
    if (responder())
        return responder()(m);
    if (!qApp || headless()) {
        // Nobody can answer a box here: report it and take the safe answer.
        std::fprintf(stderr, "[%s] %s\n", qPrintable(m.caption), qPrintable(m.text));
        // Without a screen, every question is answered No.
        return false;
    }
    QMessageBox box(m.error ? QMessageBox::Critical : QMessageBox::Information, m.caption, m.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (m.question) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        // Enter answers Yes and Esc answers No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
    // Only the Yes button returns true. OK on an information box gives false, and Info and Error
    // discard the result.
    return box.exec() == QMessageBox::Yes;
}
} // namespace

void Info(const QString &text, const QString &caption)
{
    show(Shown{false, caption, text});
}

bool Ask(const QString &text, const QString &caption)
{
    return show(Shown{true, caption, text});
}

void Error(const QString &text, const QString &caption)
{
    show(Shown{false, caption, text, true});
}

QString FailureText(const QString &error, const QString &message)
{
    // A blank error gives the window's message, and a technical one gives the message plus any
    // database hint. Any other error is shown as it is, for example "名称不能为空!".
    if (error.trimmed().isEmpty())
        return message;
    if (Fault::IsTechnical(error))
        return WithHint(message, error);
    return error;
}

void Failure(const QString &error, const QString &message, const QString &caption)
{
    show(Shown{false, caption, FailureText(error, message)});
}

void SetResponder(Responder r)
{
    responder() = std::move(r);
}

bool HasResponder()
{
    return bool(responder());
}

} // namespace Msg
