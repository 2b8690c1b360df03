// Feeds arbitrary JSON to the key-layout mapping as a model-info reply would: reading never throws or
// crashes, and what it read writes out and reads back as the same layout.
#include "core/MouseModelSettingModel.h"
#include "platform/foundation/Log.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    const auto& fields = MouseModelSettingModel::fieldList();
    MouseModelSettingModel model;
    fields.fromJson(model, json);
    for (auto& key : model.keyInfos()) {
        (void)key.keyType();
        for (auto& press : key.childs()) {
            (void)press.keyPressType();
            (void)press.selectIndex();
            for (const auto& action : press.childs())
                (void)action.operationType();
        }
    }
    MouseModelSettingModel again;
    fields.fromJson(again, nlohmann::ordered_json::parse(fields.toJson(model).dump()));
    if (!(again == model)) std::abort();
    return 0;
}
