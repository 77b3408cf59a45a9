#pragma once

// A real read-only file system for tests: a folder bound read-only over itself in a mount namespace of the test
// process's own, which nothing outside the process sees. Root gets the namespace directly; anyone else through a
// user namespace, which needs a process that has no second thread yet: call it from initMain() or main().

#include <QString>

namespace TestSupport
{
// Makes `folder` (which must exist) read-only for this process and the programs it starts from now on; false where
// the system allows no such namespace or mount.
bool mountReadOnly(const QString &folder);
} // namespace TestSupport
