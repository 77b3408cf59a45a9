#pragma once

// Reading JSON text that comes from outside. Qt 5.15's QJsonDocument::fromJson leaks the earlier value when an
// object repeats a key whose earlier value is an object or an array ({"a":[1],"a":2}); a hostile page can leak
// megabytes per parse that way. fromJson() here refuses such text before Qt reads it; everything else reads as
// QJsonDocument::fromJson reads it (a key repeated with plain values keeps the last one).

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace safejson
{

QJsonDocument fromJson(const QByteArray &text, QJsonParseError *error = nullptr);

// Where `text` repeats a key whose value, there or earlier, is an object or an array: the offset of the repeated
// key, or -1 when there is none. Text that is not JSON is looked at only up to its first fault.
int findLeakingDuplicateKey(const QByteArray &text);

} // namespace safejson
