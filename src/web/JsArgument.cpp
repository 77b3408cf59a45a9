#include "web/JsArgument.h"

#include <QJsonDocument>
#include <QStringList>

namespace JsArgument
{

QString literal(const QJsonValue &value)
{
    // A JSON document holds only arrays and objects; the value is written as the one element of an array.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    QString text = QString::fromUtf8(array.mid(1, array.size() - 2));
    // These characters only ever stand inside strings in JSON text, where the escapes mean the same.
    text.replace(QLatin1Char('<'), QLatin1String("\\u003c"));
    text.replace(QLatin1Char('>'), QLatin1String("\\u003e"));
    text.replace(QLatin1Char('&'), QLatin1String("\\u0026"));
    text.replace(QChar(0x2028), QLatin1String("\\u2028"));
    text.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return text;
}

QString call(const QString &function, const QJsonArray &arguments)
{
    QStringList literals;
    literals.reserve(arguments.size());
    for (const QJsonValue &argument : arguments) {
        literals.append(literal(argument));
    }
    return function + QLatin1Char('(') + literals.join(QStringLiteral(", ")) + QStringLiteral(");");
}

} // namespace JsArgument
