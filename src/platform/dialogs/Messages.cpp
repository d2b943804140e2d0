#include "platform/dialogs/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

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

bool show(const Shown &m)
{
    if (responder())
        return responder()(m);
    if (!qApp || headless()) {
        // Nobody can answer a box here: report it and take the safe answer.
        std::fprintf(stderr, "[%s] %s\n", qPrintable(m.caption), qPrintable(m.text));
        return false;
    }
    QMessageBox box(QMessageBox::Information, m.caption, m.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (m.question) {
        box.addButton(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.addButton(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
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

void SetResponder(Responder r)
{
    responder() = std::move(r);
}

bool HasResponder()
{
    return bool(responder());
}

} // namespace Msg
