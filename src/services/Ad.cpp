#include "services/Ad.h"

#include "services/ServicesLog.h"

#include <QLoggingCategory>

namespace
{
} // namespace

Ad *Ad::s_instance = nullptr;

Ad *Ad::Instance()
{
    if (!s_instance) {
        s_instance = new Ad;
    }
    return s_instance;
}

void Ad::KillInstance()
{
    if (!s_instance) {
        return;
    }
    qCDebug(lcServices) << "advertisement feed released";
    delete s_instance;
    s_instance = nullptr;
}

Ad::Ad()
    : QObject(nullptr)
{
}

Ad::~Ad() = default;

void Ad::getHttpAdData()
{
    qCDebug(lcServices) << "no advertisement feed configured";
}

QSharedPointer<AdItem> Ad::getAdByType(const QString &slot) const
{
    return m_readyItems.value(slot);
}

void Ad::setReadyItem(const QSharedPointer<AdItem> &item)
{
    if (!item) {
        return;
    }
    m_readyItems.insert(item->bar, item);
    emit sAdInfoUpdate();
}

void Ad::reloadData()
{
    emit sAdInfoUpdate();
}
