#pragma once

// Aborts a network reply that is still running after a time limit. It is a child of the reply, so it dies with
// it; a reply that finishes in time is left alone.

#include <QObject>

class QNetworkReply;

class QReplyTimeout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QReplyTimeout)

public:
    QReplyTimeout(QNetworkReply *reply, int milliseconds);

signals:
    // Emitted once, after the reply was aborted (its finished() has then reported OperationCanceledError) and
    // scheduled for deletion.
    void timeout();

private slots:
    void onTimeout();
};
