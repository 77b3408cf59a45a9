#pragma once

// A GET for a worker thread that cannot go on without the answer (a cover picture before tagging): the request runs
// on an owned thread of its own, and the calling thread waits for the answer without an event loop. Never call it
// on the GUI thread.

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

class QNetworkRequest;

struct BlockingGetResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    QByteArray body; // empty unless error is NoError
};

// Gives up after timeoutMs (OperationCanceledError); with abortOnQuit also as soon as the application quits.
BlockingGetResult blocking_get(const QNetworkRequest &request, int timeoutMs, bool abortOnQuit);
