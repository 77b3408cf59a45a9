#pragma once

// Conversions between JSON text and Qt's JSON values, and Base64 of text. None of them throws, logs or keeps
// state: bad input yields an empty value or -1. Text crosses to bytes as UTF-8. Safe on any thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// 0 when the text is a JSON document whose top level is an object (assigned to *object); -1 otherwise, with
// *object left as it was so callers may pre-fill defaults. The text is read up to its first U+0000.
int parse_json(const QString &text, QJsonObject *object);
// The same for a top-level array.
int parse_json_array(const QString &text, QJsonArray *array);

namespace cjson
{

// The top-level object, or an empty object for empty text, invalid JSON or another top-level kind.
QJsonObject string_to_json(const QString &text);
// The top-level array, or an empty array.
QJsonArray string_to_arry(const QString &text);
// Indented form (four spaces a level, ending in a line break).
QString json_to_string(const QJsonObject &object);
// Compact form.
QString arry_to_string(const QJsonArray &array);
// The text re-written indented; empty when it is empty or not a non-empty object.
QString json_format_output(const QString &text);
QString json_format_output(const QJsonObject &object);
// Base64 (standard alphabet, padded) of the text's UTF-8 bytes, and back; stray characters are skipped.
QString qstring_to_base64(const QString &text);
QString base64_to_qstring(const QString &base64);

} // namespace cjson
