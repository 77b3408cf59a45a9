#pragma once

// A test that needs something of the machine that the project does not build (a program such as ffmpeg, yt-dlp or
// nm, a mount namespace, a superuser that can give up its file rights) skips without it on a developer's machine.
// Under CI (the environment variable CI set, as CI sets it) the same test fails instead, naming what was missing:
// scripts/setup installs every such program, and a skipped test would count as passed.
//
//     REQUIRE_PREREQUISITE(TestSupport::programAvailable("nm"), "nm (binutils)");

#include <QByteArray>
#include <QString>
#include <QtTest/qtestcase.h>

namespace TestSupport
{

// True when CI runs the tests: the environment variable CI is set and not empty.
bool underCi();
// Whether a program of this name is on the search path.
bool programAvailable(const QString &name);
// The skip or failure message for a missing prerequisite.
QByteArray missingPrerequisite(const QString &what);

} // namespace TestSupport

// Skips the test function (or, in initTestCase, the whole test) when `available` is false; fails it under CI.
#define REQUIRE_PREREQUISITE(available, what)                                                                          \
    do {                                                                                                               \
        if (!(available)) {                                                                                            \
            if (TestSupport::underCi()) {                                                                              \
                QFAIL(TestSupport::missingPrerequisite(what).constData());                                             \
            }                                                                                                          \
            QSKIP(TestSupport::missingPrerequisite(what).constData());                                                 \
        }                                                                                                              \
    } while (false)
