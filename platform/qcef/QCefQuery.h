#pragma once

// A query a page sends to the program through the browser's query channel. Views report it with
// `cefQueryRequest`; this runtime's pages talk through the bridge object instead, so none is ever sent.

#include <QMetaType>
#include <QString>

class QCefQuery
{
public:
    QCefQuery() = default;
    QCefQuery(const QString &request, qint64 id)
        : m_request(request)
        , m_id(id)
    {
    }

    QString request() const { return m_request; }
    qint64 id() const { return m_id; }

private:
    QString m_request;
    qint64 m_id = 0;
};

Q_DECLARE_METATYPE(QCefQuery)
