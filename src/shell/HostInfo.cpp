/*
 * Finds this computer's host name and an IPv4 address to go with it. ThisComputer caches the pair
 * for the run, so only the first call does the look-ups.
 */
#include "shell/HostInfo.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

QString LocalHostName()
{
    return QHostInfo::localHostName();
}

namespace {
bool IsDottedIPv4(const QString &text)
{
    // Cheap checks come before parsing: "pc-1" fails the leading digit, and "10.0.0" has only two
    // dots.
    if (text.isEmpty() || !text.at(0).isDigit() || text.count(QLatin1Char('.')) != 3)
        return false;
    QHostAddress a;
    return a.setAddress(text) && a.protocol() == QAbstractSocket::IPv4Protocol;
}
} // namespace

QString HostAddressOf(const QString &hostName)
{
    if (hostName.isEmpty())
        return QStringLiteral("0.0.0.0");
    if (IsDottedIPv4(hostName))
        return hostName;
    // fromName blocks until the resolver answers or gives up.
    const QHostInfo info = QHostInfo::fromName(hostName);
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    for (const QHostAddress &a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    return QString();
}

const LocalHost &ThisComputer()
{
    // This is built on the first call only, and every later call returns the same object.
    static const LocalHost host = [] {
        LocalHost h;
        h.name = LocalHostName();
        h.address = HostAddressOf(h.name);
        return h;
    }();
    return host;
}
