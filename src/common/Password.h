#pragma once
// Operator passwords are kept as Argon2id hashes (libsodium's
// crypto_pwhash_str format). The empty password is kept as the empty text and
// matches only an empty input, so an operator without a password needs no
// hash at all.
#include <QString>

// The text to store for a password: empty for the empty password, otherwise
// a fresh salted hash. An empty result for a non-empty password means the
// hash could not be made (out of memory); callers must not store it.
QString HashPassword(const QString &password);

// True when the typed password is the one whose stored text is given: an
// empty stored text matches only an empty input; anything else is verified
// as a hash (a stored text that is not a hash matches nothing).
bool PasswordMatches(const QString &stored, const QString &typed);
