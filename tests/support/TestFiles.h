#pragma once

// Whole files read and written by tests in one call, with what went wrong visible in the comparison that follows;
// entries of other kinds (links, folders, sockets) made and described the same way.

#include <QByteArray>
#include <QString>

namespace TestSupport
{

// The file's bytes, or "<missing>" when it cannot be read, so that a comparison names the fault.
QByteArray readFileBytes(const QString &path);
// Writes `bytes` as the whole file, making its folder when missing; true when every byte was written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Puts an entry that is no regular file at `path` (its folder made when missing): "dangling link" (a symbolic link to
// a name that does not exist), "link loop" (a link to itself), "folder" or "socket" (a bound Unix socket). An empty
// string, or what went wrong.
QString makeEntry(const QString &path, const QString &kind);
// What stands at `path`, without following a link: "nothing", "file", "folder", "socket", "link to <target>" or
// "other", so that a comparison shows what became of an entry.
QString describeEntry(const QString &path);

} // namespace TestSupport
