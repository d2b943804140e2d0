#pragma once
// Typed values as the dialogs read and store them.
#include <QString>

// A typed number: a finite decimal, blanks around it allowed. Empty is not a
// number here; callers treat an empty box as "no value" before asking.
bool ParseDecimal(const QString &text, double *value);

// Empty text is stored as empty text, never as null.
inline QString StoredText(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}
