/*
 * Keeps a lock-guarded map from running download call ids to an applied mark, beside an atomic
 * speed-up switch. Flipping the switch pushes the mode to every id. New ids get it on insert, and
 * progress reports from the engine's sDownloading signal apply it once more to each unmarked id.
 * Every engine call is made after the lock is released.
 */
#include "engine/HightSpeedManage.h"

#include "common/ProcessObject.h"
#include "engine/Brelvox.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

#include <mutex>

namespace
{
ProcessObject<HightSpeedManage> g_instance("HightSpeedManage");
}

HightSpeedManage *HightSpeedManage::Instance()
{
    return g_instance.get();
}

void HightSpeedManage::createInstance()
{
    g_instance.set(new HightSpeedManage);
}

void HightSpeedManage::destroyInstance()
{
    delete g_instance.take();
}

HightSpeedManage::HightSpeedManage()
    : QObject(nullptr)
{
    // Connected in the constructor, so the engine object must exist before createInstance runs.
    connect(Brelvox::Instance(), &Brelvox::sDownloading, this, &HightSpeedManage::onDownloading);
}

void HightSpeedManage::highSpeedUp()
{
    // Turning off clears every mark and sends false to each id in the map.
    if (m_bHighSpeed.load()) {
        m_bHighSpeed = false;
        setHightSpeedDownload(false);
    } else {
        m_bHighSpeed = true;
        bool empty = false;
        {
            std::lock_guard<std::mutex> locker(m_setLock);
            empty = m_downloads.isEmpty();
        }
        // With no running downloads nothing is sent, but the new mode is still reported.
        if (!empty) {
            setHightSpeedDownload(true);
        }
    }
    emit sHighSpeedMode(m_bHighSpeed.load());
}

void HightSpeedManage::setHightSpeedDownload(bool on)
{
    QList<int> callIds;
    {
        std::lock_guard<std::mutex> locker(m_setLock);
        // Copied out so the engine calls below run without the lock.
        callIds = m_downloads.keys(); // ascending
        if (!on) {
            // Turning on keeps the marks, so the next progress report of each download applies the mode again.
            for (auto it = m_downloads.begin(); it != m_downloads.end(); ++it) {
                it.value() = false;
            }
        }
    }
    for (int callId : callIds) {
        Brelvox::Instance()->SetHightSpeedDownload(callId, on);
    }
}

void HightSpeedManage::insertDownloadId(int callId)
{
    {
        std::lock_guard<std::mutex> locker(m_setLock);
        auto found = m_downloads.find(callId);
        // An id already marked is left alone. Otherwise it is stored unmarked, so a later progress
        // report applies the mode again even after an immediate call below.
        if (found != m_downloads.end() && found.value()) {
            return;
        }
        m_downloads.insert(callId, false);
    }
    if (m_bHighSpeed.load()) {
        Brelvox::Instance()->SetHightSpeedDownload(callId, true);
    }
}

void HightSpeedManage::eraseDownloadId(int callId)
{
    std::lock_guard<std::mutex> locker(m_setLock);
    m_downloads.remove(callId);
}

bool HightSpeedManage::containsDownloadId(int callId) const
{
    std::lock_guard<std::mutex> locker(m_setLock);
    return m_downloads.contains(callId);
}

void HightSpeedManage::onDownloading(int callbackId, int, int, qint64, qint64, qint64, int)
{
    // The atomic is checked first, so progress reports cost no lock while the switch is off.
    if (!m_bHighSpeed.load()) {
        return;
    }
    {
        std::lock_guard<std::mutex> locker(m_setLock);
        if (m_downloads.isEmpty()) {
            return;
        }
        auto found = m_downloads.find(callbackId);
        // Ids never inserted are ignored, and a marked id gets no further call until turning off
        // clears its mark.
        if (found == m_downloads.end() || found.value()) {
            return;
        }
        found.value() = true;
    }
    Brelvox::Instance()->SetHightSpeedDownload(callbackId, true);
}
