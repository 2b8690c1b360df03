#include "core/MouseSettingModel.h"

#include "core/HNLLocalizedString.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/TextNumber.h"

namespace {

const std::pair<const char*, std::uint64_t> kKeyKinds[] = {
    {"dpi_set", 1},       {"center_key", 2}, {"voice_key", 3}, {"search_key", 4},
    {"translate_key", 5}, {"M_key", 6},      {"AI_key", 7},
};

// A polling rate of the server's list as the row shows it: texts as they are, numbers in decimal.
std::string rateText(const nlohmann::ordered_json& rate) {
    if (rate.is_string()) return rate.get<std::string>();
    if (rate.is_number()) return rate.dump();
    return {};
}

} // namespace

std::uint64_t MouseSettingModel::keyType() const {
    return numberOfCode(key(), kKeyKinds);
}

MouseSettingModel MouseSettingModel::createMouseAuxiliarySetModel() {
    MouseSettingModel group;
    group.setName(HNLLocalizedString::hnlAppLocalizedString("辅助设置"));
    group.setKey("Auxiliary_set");
    return group;
}

MouseSettingModel MouseSettingModel::createMouseDPIModel() {
    MouseSettingModel group;
    group.setName(HNLLocalizedString::hnlAppLocalizedString("DPI"));
    group.setKey("dpi_set");
    KeySettingModel press;
    press.setName(std::string());
    group.childs_.push_back(std::move(press));
    return group;
}

void MouseSettingModel::fillFirstPressType(const std::vector<Row>& rows, const char* cmd) {
    if (childs_.empty()) return;
    auto& actions = childs_.front().childs();
    actions.clear();
    for (const auto& row : rows) {
        KeySettingSubModel action;
        action.setName(row.name);
        action.setCmd(cmd);
        action.setFirst(row.chosen ? "1" : "0");
        actions.push_back(std::move(action));
    }
}

void MouseSettingModel::updateDPIItems() {
    auto& store = SVUserInfoData::sharedInstance();
    const std::int64_t current = store.mouseInfoItem().dpi();
    std::vector<Row> rows;
    for (const auto& step : store.getMouseDpiArray())
        rows.push_back({step, static_cast<std::int64_t>(rows.size()) == current});
    fillFirstPressType(rows, "Action_IT");
}

void MouseSettingModel::updateAuxiliarySetItems() {
    auto& store = SVUserInfoData::sharedInstance();
    std::vector<Row> rows;
    if (store.reportRateArr() && store.reportRateArr()->is_array()) {
        for (const auto& rate : *store.reportRateArr()) {
            const std::string text = rateText(rate);
            rows.push_back({text, platform::integerValue(text) == store.reportRate()});
        }
    }
    fillFirstPressType(rows, "Action_ReportRate");
}

const QZFieldList<MouseSettingModel>& MouseSettingModel::fieldList() {
    static const auto list =
        sharedFields<MouseSettingModel>()
            .field("keyUp", &MouseSettingModel::keyUp, &MouseSettingModel::setKeyUp)
            .field("keyDown", &MouseSettingModel::keyDown, &MouseSettingModel::setKeyDown)
            .field("sort", &MouseSettingModel::sort, &MouseSettingModel::setSort)
            .field("key", &MouseSettingModel::key, &MouseSettingModel::setKey)
            .field("childs", &MouseSettingModel::childs_);
    return list;
}
