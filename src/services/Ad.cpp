#include "services/Ad.h"

#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(lcAd, "app.services")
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
    qCDebug(lcAd) << "advertisement feed released";
    delete s_instance;
    s_instance = nullptr;
}

Ad::Ad()
    : QObject(nullptr)
{
}

Ad::~Ad() = default;
