#include "TestAppObjects.h"

#include "MemorySecretBackend.h"
#include "data/Config.h"
#include "data/SecretStore.h"

namespace TestSupport
{

std::unique_ptr<AppObjects> makeAppObjects(AppObjects::Stage last)
{
    if (last == AppObjects::Stage::Edition) {
        return AppObjects::makeEditionStage();
    }
    auto objects = std::make_unique<AppObjects>(
        std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(std::make_shared<MemoryKeychain>())));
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
