#pragma once

// Writes the library rows of the download hub's item changes on a thread of its own, one after another in the
// order they are handed over: a write can wait for the database file while the insert thread holds it, and the GUI
// thread must not wait with it. Also keeps each download's single final failure, written with its code.

#include "common/OwnedThread.h"
#include "data/LibraryItem.h"

#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>

class QObject;

class LibraryRowWriter final
{
    Q_DISABLE_COPY_MOVE(LibraryRowWriter)

public:
    LibraryRowWriter();
    // Finishes the writes handed over so far.
    ~LibraryRowWriter();

    // Runs `write` on the writer's thread after every write handed over before it.
    void write(std::function<void()> write);
    // Waits until the writes handed over so far are done (tests and the quit sequence only). False when they took
    // longer than `msecs`; a negative time waits for as long as they take.
    bool waitForWrites(int msecs);

    // Ends the item's download in failure with `code` and writes the code to its row. False, changing nothing, when
    // the item has failed already: every download ends in one final state, announced once (callers announce the
    // item only on true).
    bool markFailed(const LibraryItemPtr &item, int code);
    // Clears the failure written to the row of an item that is being started again.
    void clearFailure(const LibraryItemPtr &item);

private:
    OwnedThread m_thread;
    std::unique_ptr<QObject> m_receiver;
    QMutex m_pendingMutex;
    QWaitCondition m_pendingDone;
    int m_pending = 0;
};
