/*
 * Drives a library reader from a worker thread: the reader is moved to its own thread, initialised
 * and then asked for one query, each through a queued call, and its single answer is caught by a
 * signal spy.
 */
#include "support/LibraryReads.h"

#include "data/LibraryData.h"

#include <QSignalSpy>
#include <QThread>
#include <QtGlobal>

namespace TestSupport
{

QVector<LibraryItemPtr> readLibraryOnThread(const QString &sql)
{
    QThread thread;
    auto *reader = new LibraryData;
    reader->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, reader, &QObject::deleteLater);
    QSignalSpy answers(reader, &LibraryData::sLibraryGet);
    thread.start();
    // Both calls are queued in this order, so initialisation runs on the reader's thread before
    // the query.
    QMetaObject::invokeMethod(reader, &LibraryData::doInit, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        reader, [reader, sql] { reader->doLibraryGet(sql); }, Qt::QueuedConnection);
    // Generous: the reader may wait up to ten seconds for a locked file before it answers.
    const bool answered = answers.wait(30000);
    if (!answered) {
        qWarning("the reader did not answer within 30 s");
    }
    QVector<LibraryItemPtr> items;
    // A second answer, or none, gives an empty result.
    if (answered && answers.size() == 1) {
        items = answers.at(0).at(0).value<QVector<LibraryItemPtr>>();
    }
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (item->thread() != &thread) {
            qWarning("a record does not belong to the reader's thread");
            items.clear();
            break;
        }
    }
    thread.quit();
    thread.wait();
    return items;
}

} // namespace TestSupport
