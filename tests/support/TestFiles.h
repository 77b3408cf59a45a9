#pragma once

// Whole files read and written by tests in one call, with what went wrong visible in the comparison that follows.

#include <QByteArray>
#include <QString>

namespace TestSupport
{

// The file's bytes, or "<missing>" when it cannot be read, so that a comparison names the fault.
QByteArray readFileBytes(const QString &path);
// Writes `bytes` as the whole file, making its folder when missing; true when every byte was written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace TestSupport
