#pragma once

// Turns the status code a failed download carries (a transfer result, an engine code or an HTTP status) into the
// short upper-case text shown in the downloading list, in the interface language in force at the call.

#include <QObject>
#include <QString>

class NetworkErrorCode final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkErrorCode)

public:
    // The one instance; created on first use (GUI thread) and never destroyed.
    static NetworkErrorCode *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // The translated text of the code, or the translated "UNKNOWN" for a code that is not listed.
    QString codeMessage(int code) const;
    // Whether the code has a text of its own (codeMessage gives "UNKNOWN" for the others).
    bool hasMessage(int code) const;

private:
    NetworkErrorCode() = default;
};
