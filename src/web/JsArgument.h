#pragma once

// The one way a value enters a script that the program runs in a web page: every argument becomes a JSON
// literal, so a quote, backslash, "</script>" or line separator in it reaches the page as text and never as code.

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace JsArgument
{

// The value as a script literal: a string in double quotes, a number, true, false, null, an array or an object.
// "<", ">", "&" and the two line separators are written as \u escapes so the literal is also safe inside HTML.
QString literal(const QJsonValue &value);

// "function(arg1, arg2);" with every argument made a literal. `function` is program text, never outside input.
QString call(const QString &function, const QJsonArray &arguments);

} // namespace JsArgument
