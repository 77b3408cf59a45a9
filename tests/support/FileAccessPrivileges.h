#pragma once

// Tests of files without rights (a read-only database, a folder the user may not write) behave for the superuser as
// they do for everybody else only once it gives up its power to read and write any file. CI and the development
// machines run the tests as root, so such tests drop that power first.

namespace TestSupport
{

// Drops CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER from this process and from every program it starts
// from now on (by the bounding set). Call it from initMain(), before any thread exists: a capability belongs to a
// thread and new threads inherit their creator's. True when the process (now) has none of them.
bool dropFileAccessOverride();

} // namespace TestSupport
