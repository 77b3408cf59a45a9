#pragma once

#include "data/LibraryItem.h"

#include <QString>
#include <QVector>

namespace TestSupport
{

// Runs one query on a library reader living on a thread of its own, over its own connection, the way the download
// manager drives it. Empty (with a warning) where the reader does not answer within 30 s (a reader locked out of the
// file waits ten seconds before it answers with nothing), or where a record does not belong to the reader's thread,
// as everything the reader hands on must.
QVector<LibraryItemPtr> readLibraryOnThread(const QString &sql);

} // namespace TestSupport
