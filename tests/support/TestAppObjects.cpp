#include "TestAppObjects.h"

#include "MemorySecretBackend.h"
#include "data/Config.h"
#include "data/SecretStore.h"

#include <QSignalSpy>

namespace TestSupport
{

std::unique_ptr<AppObjects> makeAppObjects(AppObjects::Stage last)
{
    if (last == AppObjects::Stage::Edition) {
        return AppObjects::makeEditionStage();
    }
    auto objects = std::make_unique<AppObjects>(
        std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(std::make_shared<MemoryKeychain>())));
    // As at a start whose keychain answers at once: the account session restores its record as it is made, not at
    // some later turn of a test's event loop.
    SecretStore *secrets = SecretStore::instance();
    QSignalSpy loaded(secrets, &SecretStore::sLoaded);
    if (!secrets->isLoaded() && !loaded.wait(20000)) {
        qFatal("the in-memory keychain did not answer");
    }
    if (last == AppObjects::Stage::Engine) {
        objects->startEngine();
    }
    return objects;
}

void quietRoadSettings()
{
    Config::Instance()->setPasteUrlNoAutoClipboard(true);
    Config::Instance()->setPasteUrlLang(QStringLiteral("none"));
    Config::Instance()->setSettingHideCloseTipDialog(true);
    Config::Instance()->setTipChangeSavePath(true);
    Config::Instance()->setSettingUseSystemTrayWhenClose(false);
}

} // namespace TestSupport
