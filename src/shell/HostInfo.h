#pragma once
// The local computer's name and address as the operation log records them.
#include <QString>

// The computer's host name; empty when the system cannot tell it.
QString LocalHostName();

// The address written beside a host name: "0.0.0.0" for an empty name; the
// name itself when it is already a dotted IPv4 address; otherwise the first
// IPv4 address a look-up of the name returns, or, when the look-up finds
// none, the first IPv4 address of this computer's own network interfaces
// other than the loopback; empty when there is none at all.
QString HostAddressOf(const QString &hostName);

// Name and address of this computer, looked up once per run (the login
// writes them and the exit row reuses them).
struct LocalHost {
    QString name;
    QString address;
};
const LocalHost &ThisComputer();
