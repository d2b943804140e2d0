/*
 * Turns operator passwords into libsodium password-hash strings and checks typed passwords against
 * them. The empty password stays empty text and never reaches the library. Both functions call
 * SodiumReady first, so a failed initialisation makes hashing return empty and every non-empty
 * check fail.
 */
#include "common/Password.h"

#include <cstring>

#include <sodium.h>

namespace {
bool SodiumReady()
{
    // A function-local static is set once, so sodium_init runs on the first call only and its
    // result holds for the rest of the run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QString HashPassword(const QString &password)
{
    if (password.isEmpty())
        return QString();
    if (!SodiumReady())
        return QString();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool PasswordMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (typed.isEmpty() || !SodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    // A stored text of STRBYTES bytes or more leaves no room for the terminating zero, so it
    // matches nothing.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // Zero-filled, so the copied hash always ends in a zero byte for the verify call.
    char buf[crypto_pwhash_STRBYTES] = {};
    memcpy(buf, hash.constData(), size_t(hash.size()));
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(buf, utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}
