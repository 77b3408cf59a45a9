/*
 * Parses JSON through safejson's reader and writes it with Qt's writer, turning text into UTF-8
 * bytes on the way in. The parse_json pair reports 0 or -1 and cuts its input at the first NUL.
 * The cjson helpers take the whole text and give an empty value on failure instead.
 * json_format_output goes through string_to_json, so only a non-empty object comes back formatted.
 */
#include "common/JsonHelpers.h"

#include "safejson/SafeJson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace
{

// UTF-8 bytes of the text, cut at the first NUL byte.
QByteArray utf8UpToNul(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    return bytes;
}

// A NUL byte in the decoded bytes ends the text.
QString utf8TextUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
}

QJsonDocument readDocument(const QString &text, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(utf8UpToNul(text), &error);
    *ok = error.error == QJsonParseError::NoError;
    return document;
}

} // namespace

int parse_json(const QString &text, QJsonObject *object)
{
    bool ok = false;
    const QJsonDocument document = readDocument(text, &ok);
    if (!ok || !document.isObject()) {
        return -1;
    }
    // A null pointer lets a caller test text for an object without taking it.
    if (object) {
        *object = document.object();
    }
    return 0;
}

int parse_json_array(const QString &text, QJsonArray *array)
{
    bool ok = false;
    const QJsonDocument document = readDocument(text, &ok);
    if (!ok || !document.isArray()) {
        return -1;
    }
    if (array) {
        *array = document.array();
    }
    return 0;
}

namespace cjson
{

QJsonObject string_to_json(const QString &text)
{
    if (text.isEmpty()) {
        return QJsonObject();
    }
    const QJsonDocument document = safejson::fromJson(text.toUtf8());
    // A null document from a parse failure gives an empty object. A top-level array gives one too,
    // since object() of an array document is empty.
    return document.isNull() ? QJsonObject() : document.object();
}

QJsonArray string_to_arry(const QString &text)
{
    if (text.isEmpty()) {
        return QJsonArray();
    }
    const QJsonDocument document = safejson::fromJson(text.toUtf8());
    return document.isNull() ? QJsonArray() : document.array();
}

QString json_to_string(const QJsonObject &object)
{
    return utf8TextUpToNul(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString arry_to_string(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString json_format_output(const QString &text)
{
    if (text.isEmpty()) {
        return QString();
    }
    const QJsonObject object = string_to_json(text);
    // An empty object gives an empty text, not "{}". Examples: the text "{}", or "[1]", which
    // string_to_json turns into an empty object.
    return object.isEmpty() ? QString() : json_to_string(object);
}

QString json_format_output(const QJsonObject &object)
{
    return json_to_string(object);
}

QString qstring_to_base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString base64_to_qstring(const QString &base64)
{
    // The input is cut at NUL before decoding, and the output is cut at NUL after it.
    return utf8TextUpToNul(QByteArray::fromBase64(utf8UpToNul(base64)));
}

} // namespace cjson
