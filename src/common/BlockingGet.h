#pragma once

// A GET answered in the calling thread's own event loop, for helpers that must return the answer: only worker
// threads may call it, never the GUI thread.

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
