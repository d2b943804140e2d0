#pragma once
// The pictures of the splash, introduction and login windows, kept beside the
// program. A missing or unreadable picture leaves its place empty.
#include <QPixmap>
#include <QString>

inline const QString StartupPicture = QStringLiteral("startup.jpg");
inline const QString IntroductionPicture = QStringLiteral("zcts.jpg");
inline const QString LoginPicture = QStringLiteral("userenter.jpg");

QPixmap LoadPicture(const QString &fileName);
