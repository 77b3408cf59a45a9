/*
 * Registers the object as the handler of each given scheme, so QDesktopServices::openUrl calls its
 * open slot instead, and unregisters those schemes when destroyed.
 */
#include "OpenedUrls.h"

#include <QDesktopServices>

namespace TestSupport
{

OpenedUrls::OpenedUrls(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : qAsConst(m_schemes)) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

OpenedUrls::~OpenedUrls()
{
    for (const QString &scheme : qAsConst(m_schemes)) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

} // namespace TestSupport
