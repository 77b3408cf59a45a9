#pragma once

// A network of the test process's own, for tests of what may reach this machine's services: a network namespace
// whose loopback device is up and holds, beside 127.0.0.1, an address that stands in for another machine (it is
// this machine's, but no loopback address, so the engine must treat it as elsewhere), and a hosts file of the test's
// own in a mount namespace (the system's name resolver reads it on every look-up). Nothing of it reaches the rest of
// the machine. Needs root, or user namespaces; call it from initMain(), before the process has a second thread:
// threads and child processes started later share the network, threads started before would not.
// An X display stays in reach through its socket file in /tmp/.X11-unix (its abstract socket is of the network the
// server started in), so a road in a real window can move too.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

namespace TestSupport
{

// Moves the process into its own network with the other machine's address; false with `error` where the system
// allows none.
bool enterOwnNetwork(QString *error);
// For a test whose sites stand on the other machine: enterOwnNetwork() from its initMain(), the outcome kept for its
// initTestCase(), which asks ownNetworkEntered() (false with `problem`) and fails or skips as prerequisites do.
void enterOwnNetworkFromInitMain();
bool ownNetworkEntered(QString *problem);
// The address that stands in for another machine (from a range reserved for documentation).
QHostAddress otherMachineAddress();
// Puts `lines` ("address name" lines) in place of the hosts file for this process, or in place of what an earlier call
// put there (the next look-up reads them); false with `error` when it cannot. Only after enterOwnNetwork() succeeded.
bool setHostsFile(const QByteArray &lines, QString *error);
// Puts `lines` in place of the resolver's configuration (/etc/resolv.conf) for this process; empty lines put back what
// the system had. The next look-up reads them. Only after enterOwnNetwork() succeeded.
bool setResolverFile(const QByteArray &lines, QString *error);

} // namespace TestSupport
