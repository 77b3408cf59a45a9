#pragma once

// Included first in every test source (tests/CMakeLists.txt passes it with -include).
//
// QtTest's QTRY_VERIFY_WITH_TIMEOUT and QTRY_COMPARE_WITH_TIMEOUT, once their timeout has passed, go on waiting
// twice as long again only to say how long the condition would have needed. A wait of two minutes that fails then
// holds the test for six, past ctest's limit: the test is killed without a word about what it waited for. Here the
// extra wait is left out: a wait that times out says so at once, naming its condition and its timeout, and the
// QVERIFY or QCOMPARE that follows fails with the values.

#include <QtTest/qtestcase.h>

#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)                                                              \
    if (!(expr)) {                                                                                                     \
        qWarning("timed out after %d ms waiting for: %s", int(timeoutValue), #expr);                                   \
    }
