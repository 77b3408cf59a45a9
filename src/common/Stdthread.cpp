#include "common/Stdthread.h"

#include <QMutexLocker>

Stdthread::Stdthread()
    : QThread(nullptr)
{
}

Stdthread::~Stdthread()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
    }
    // The flag alone only keeps a loop from starting; the interruption request is what a running loop sees.
    requestInterruption();
    wait();
    if (m_callback) {
        m_callback->threadStop();
    }
}

void Stdthread::setCallback(threadRunClass *run)
{
    m_callback = run;
}

void Stdthread::run()
{
    if (m_stop || !m_callback) {
        return;
    }
    m_callback->threadCallbackFunc();
}
