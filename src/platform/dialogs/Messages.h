#pragma once
// The program's message boxes. Every information message, every Yes/No
// question and every error box goes through these functions, so that tests
// can answer and read them through a responder instead of a real box.
//
// No text of a lower layer reaches the user: a text that Fault::Technical
// remembered (Faults.h) is never shown. Failure shows the window's own
// message in its place; any other box that would carry one shows
// PlainFailure instead. When the fault says the database is locked or
// read-only, a second line says so.
#include <QString>
#include <functional>

namespace Msg {

inline const QString InfoCaption = QStringLiteral("信息框");
inline const QString ConfirmCaption = QStringLiteral("确认框");
inline const QString ErrorCaption = QStringLiteral("错误");

struct Shown {
    bool question = false;
    QString caption;
    QString text;
    bool error = false; // the error box (error icon) rather than an information box
};

// Shows an information message (information icon, one OK button).
void Info(const QString &text, const QString &caption = InfoCaption);
// Asks a Yes/No question; true when answered Yes.
bool Ask(const QString &text, const QString &caption = InfoCaption);
// Shows an error (error icon, one OK button): the box of a refused line post,
// which stops whatever posted the line.
void Error(const QString &text, const QString &caption = ErrorCaption);

// Reports a failed command: `error` itself when it is a sentence of the
// program's own (a refusal such as "名称不能为空!"), otherwise - a technical
// text, or no text at all - the window's `message` ("保存数据时出现错误!").
void Failure(const QString &error, const QString &message, const QString &caption = InfoCaption);

// Plain sentences for failures where a window has none of its own.
inline const QString ReadFailed = QStringLiteral("读取数据时出现错误!");
inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString DeleteFailed = QStringLiteral("删除数据时出现错误!");
inline const QString SearchFailed = QStringLiteral("查询数据时出现错误!");

// Shown in place of a technical text where the window gave no message.
inline const QString PlainFailure = QStringLiteral("处理数据时出现错误!");
// The second line of a failure whose cause is the database file.
inline const QString LockedHint = QStringLiteral("数据库正被其他程序使用,请稍后再试!");
inline const QString ReadOnlyHint = QStringLiteral("数据库文件是只读的,不能保存数据!");

// The text a failure shows (see Failure).
QString FailureText(const QString &error, const QString &message);

// A responder takes the place of the real boxes (tests). It returns the answer
// to a question; its return value is ignored for information messages.
using Responder = std::function<bool(const Shown &)>;
void SetResponder(Responder responder);
bool HasResponder();

} // namespace Msg
