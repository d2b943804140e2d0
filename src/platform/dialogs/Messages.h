#pragma once
// The program's message boxes. Every information message and every Yes/No
// question goes through these two functions, so that tests can answer and
// read them through a responder instead of a real box.
#include <QString>
#include <functional>

namespace Msg {

inline const QString InfoCaption = QStringLiteral("信息框");
inline const QString ConfirmCaption = QStringLiteral("确认框");

struct Shown {
    bool question = false;
    QString caption;
    QString text;
};

// Shows an information message (information icon, one OK button).
void Info(const QString &text, const QString &caption = InfoCaption);
// Asks a Yes/No question; true when answered Yes.
bool Ask(const QString &text, const QString &caption = InfoCaption);

// A responder takes the place of the real boxes (tests). It returns the answer
// to a question; its return value is ignored for information messages.
using Responder = std::function<bool(const Shown &)>;
void SetResponder(Responder responder);
bool HasResponder();

} // namespace Msg
