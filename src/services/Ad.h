#pragma once

// The advertisement feed: one process-wide object, released at shutdown.

#include <QObject>

class Ad : public QObject
{
    Q_OBJECT

public:
    static Ad *Instance();
    // Destroys the feed when it exists and clears the pointer; otherwise does nothing.
    static void KillInstance();

private:
    Ad();
    ~Ad() override;

    static Ad *s_instance;
};
