#pragma once

// The file ids (insert_time) handed to new library records: strictly ascending for the run, filled ahead in
// blocks so a new record never waits for the database. Thread-safe.

#include <QList>
#include <QMutex>

class RecordIdQueue final
{
public:
    // The next ids follow `value` (start-up: the current time, or above the last stored id when that is larger).
    void seedIds(int value);
    void raiseIdsAbove(int lastUsed);
    int idCounter();

    // Adds a block of ids.
    void fillIds();
    // Adds one id.
    void addId();
    // The next id; refills when empty.
    int takeId();

private:
    QMutex m_lock;
    int m_counter = 0;
    QList<int> m_ids;
};
