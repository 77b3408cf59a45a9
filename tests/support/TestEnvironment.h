#pragma once

// Gives a test process its own HOME, XDG data/config/cache folders and a fresh 0700 runtime folder, so the
// database, settings and caches start empty and nothing reaches the machine's real folders.
// Call it from a test class's `static void initMain()`, which QtTest runs before the application object exists.

#include <QString>

namespace TestSupport
{

void initTestEnvironment();
// For a process that a test started (its environment inherited): the same set-up over the test's own folders.
// False when the process was not started by a test that ran initTestEnvironment().
bool joinTestEnvironment();

// Lets the media engine's warnings through again (initTestEnvironment() keeps them out of the test log).
void enableEngineLog();
// The temporary root created by initTestEnvironment(); empty before it ran.
QString testRoot();

// A folder of fixture files committed under tests/support/data.
QString fixturePath(const QString &relative);

// The threads this process runs now, as the kernel counts them; -1 when it cannot tell.
int threadsOfThisProcess();

} // namespace TestSupport
