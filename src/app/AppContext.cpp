#include "app/AppContext.h"

#include "platform/foundation/FileUserDefaults.h"
#include "platform/foundation/linux/LinuxSystemInfo.h"
#include "platform/foundation/linux/RouteReachability.h"
#include "platform/foundation/linux/SecretCredentialStore.h"
#include "platform/system/linux/PosixSpawner.h"
#include "platform/workspace/linux/XdgWorkspace.h"

namespace {
constexpr const char* kApplication = "sorvane";
}

AppContext::AppContext() : loop(setService<platform::RunLoop>(std::make_unique<platform::EventLoop>())) {
    auto& paths = setService<platform::Paths>(
        std::make_unique<platform::Paths>(platform::Paths::desktopRoots(kApplication)));
    setService<platform::NotificationCenter>(std::make_unique<platform::NotificationCenter>());
    setService<platform::UserDefaults>(
        std::make_unique<platform::FileUserDefaults>(paths.config() + "/defaults.json"));
    setService<platform::CredentialStore>(std::make_unique<platform::SecretCredentialStore>(kApplication));
    setService<platform::Config>(
        std::make_unique<platform::Config>(platform::Config::load(paths.resource("config/deployment.json"))));
    setService<platform::SystemInfo>(std::make_unique<platform::LinuxSystemInfo>());
    setService<platform::Reachability>(std::make_unique<platform::RouteReachability>());
    auto& spawner = setService<platform::ProcessSpawner>(std::make_unique<platform::PosixSpawner>(loop));
    setService<platform::Workspace>(std::make_unique<platform::XdgWorkspace>(spawner));
    install();
}
