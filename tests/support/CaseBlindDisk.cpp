/*
 * Starts the helper program with the backing and mount folders, blocks until it prints its first
 * line or exits, and counts the mount as standing only when that line reads mounted. Any earlier
 * failure leaves a reason in m_failure and starts no helper. The destructor detaches the mount,
 * which ends the helper's serving loop, then waits for it and kills it only if it lingers.
 */
#include "support/CaseBlindDisk.h"

#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/mount.h>

namespace TestSupport
{
QString CaseBlindDisk::program()
{
    return qEnvironmentVariable("KORVANE_TEST_CASE_BLIND_FS");
}

CaseBlindDisk::CaseBlindDisk(const QString &backing, const QString &folder, bool renameFlags)
    : m_folder(folder)
{
    if (program().isEmpty()) {
        m_failure = QStringLiteral("no helper program (libfuse3-dev missing at build time)");
        return;
    }
    if (!enterOwnMountNamespace() || !QDir().mkpath(backing) || !QDir().mkpath(folder)) {
        m_failure = QStringLiteral("no mount namespace or folder of the test's own");
        return;
    }
    QStringList arguments{backing, folder};
    if (!renameFlags) {
        arguments << QStringLiteral("--no-rename-flags");
    }
    m_helper = std::make_unique<QProcess>();
    m_helper->setProcessChannelMode(QProcess::SeparateChannels);
    m_helper->setReadChannel(QProcess::StandardOutput);
    m_helper->start(program(), arguments);
    // The helper says so once the mount stands, or ends.
    while (!m_helper->canReadLine() && m_helper->state() != QProcess::NotRunning) {
        // After a minute with no output from a helper still running it gives up; the mount then
        // counts as failed, with the helper's error output as the reason.
        if (!m_helper->waitForReadyRead(60000) && m_helper->state() != QProcess::NotRunning
            && !m_helper->canReadLine()) {
            break;
        }
    }
    m_mounted = m_helper->canReadLine() && m_helper->readLine().trimmed() == "mounted";
    if (!m_mounted) {
        m_failure = QStringLiteral("the helper did not mount: ")
            + QString::fromLocal8Bit(m_helper->readAllStandardError()).trimmed();
    }
}

CaseBlindDisk::~CaseBlindDisk()
{
    if (!m_helper) {
        return;
    }
    // MNT_DETACH unmounts even while files under it are still open, so the helper can return from
    // its loop and exit.
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    if (!m_helper->waitForFinished(60000)) {
        m_helper->kill();
        m_helper->waitForFinished(60000);
    }
}
} // namespace TestSupport
