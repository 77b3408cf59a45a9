#pragma once

// A real full disk for tests: a small tmpfs mounted in a mount namespace of the test process's own, which nothing
// outside the process sees. Root gets the namespace directly; anyone else through a user namespace, which needs a
// process that has no second thread yet: call it from initMain().

#include <QString>

namespace TestSupport
{
// unshare(2) of `namespaces` (CLONE_NEW* flags); where that needs rights the process lacks, in a new user namespace
// that maps this user and group onto themselves and gives those rights (no second thread yet). False, with errno
// set, where the system allows neither.
bool unshareNamespaces(int namespaces);
// Moves this process into a mount namespace of its own whose mounts reach nobody else; false where the system allows
// none. Root gets one directly; anyone else through a user namespace (no second thread yet: call it from initMain()).
// Once the process is in one, it stays there: later calls (and mountSmallDisk) succeed at once, threads or not.
bool enterOwnMountNamespace();
// Mounts a tmpfs of `bytes` at `folder` (made when missing); false where the system allows no such namespace.
bool mountSmallDisk(const QString &folder, qint64 bytes);
// Unmounts it again, so that the test's folder can be removed.
bool unmountSmallDisk(const QString &folder);
// Fills the file system of `folder` to the last byte with a file of that name; false when it could not be made.
bool fillDisk(const QString &file);
} // namespace TestSupport
