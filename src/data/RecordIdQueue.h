#pragma once

// The file ids (insert_time) handed to new library records: strictly ascending for the run, filled ahead in
// blocks so a new record never waits for the database. Thread-safe.

#include <QList>
#include <QMutex>

class RecordIdQueue final
{
public:
    // The next ids follow `value` (start-up: the current time, or above the last stored id when that is larger).
    void seed(int value);
    void raiseAbove(int lastUsed);
    int counter();

    // Adds a block of ids.
    void fill();
    // Adds one id.
    void add();
    // The next id; refills when empty.
    int take();

private:
    QMutex m_lock;
    int m_counter = 0;
    QList<int> m_ids;
};
