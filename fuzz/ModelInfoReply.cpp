// The model-info reply's data object comes from the server: any JSON value goes through the key-function
// page's reply handling (caches, fields, feature switches, key layout, rebuild) and must never crash.
#include "SilentTransport.h"
#include "core/net/SVGetCustomerKeyScene.h"
#include "platform/foundation/Log.h"
#include "platform/ui/headless/UiDriver.h"
#include "settings/MouseSettingViewController.h"
#include "support/TestContext.h"
#include "translate/SVAIWindowTool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The AI page is not loaded for a new address.
struct QuietAI : SVAIWindowTool {
    void initSubViews() override {}
};

struct Bed {
    platform::TestContext context;
    ui::headless::UiDriver ui;
    std::shared_ptr<MouseSettingViewController> page;
    SVGetCustomerKeyScene scene;

    Bed() {
        // Product pictures are asked for.
        context.setService<platform::HttpTransport>(std::make_unique<SilentTransport>());
        context.setShared<SVAIWindowTool>(std::make_unique<QuietAI>());
        page = std::make_shared<MouseSettingViewController>();
        page->view();
        scene.setProductCode("7");
        scene.setSn("SN-1");
    }
};

Bed& bed() {
    static Bed installed;
    return installed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const std::string&) {});
    bed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    auto& installed = bed();
    installed.page->handleModelInfoWithInfoData(json, installed.scene);
    installed.context.loop.advance(0);
    return 0;
}
