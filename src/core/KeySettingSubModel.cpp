#include "core/KeySettingSubModel.h"

namespace {

const std::pair<const char*, std::uint64_t> kActions[] = {
    {"Action_IT", 1},          {"Action_VI", 2},          {"Action_VS", 3},
    {"Action_VT", 4},          {"Action_SK", 5},          {"Action_OW", 6},
    {"Action_OF", 7},          {"Action_OFJ", 8},         {"Action_ST", 9},
    {"Action_FT", 10},         {"GO_HOME", 11},           {"DEL_OPT", 12},
    {"Action_ENTER", 13},      {"Action_VI_VT", 14},      {"Action_VI_VT_CHANGE", 15},
    {"Action_W_TAB", 16},      {"Action_DPI", 17},        {"Action_GPT", 18},
    {"Action_copy", 19},       {"Action_paste", 20},      {"Action_forward", 21},
    {"Action_back", 22},       {"Action_LockScreen", 23}, {"Action_GetWord_Trans", 24},
    {"Action_ReportRate", 25}, {"Action_OM_AI", 26},
};

} // namespace

std::uint64_t KeySettingSubModel::operationType() const {
    return numberOfCode(cmd(), kActions);
}

const QZFieldList<KeySettingSubModel>& KeySettingSubModel::fieldList() {
    static const auto list =
        sharedFields<KeySettingSubModel>()
            .field("cmdName", &KeySettingSubModel::cmdName, &KeySettingSubModel::setCmdName)
            .field("opName", &KeySettingSubModel::opName, &KeySettingSubModel::setOpName)
            .field("cmd", &KeySettingSubModel::cmd, &KeySettingSubModel::setCmd)
            .field("attr0", &KeySettingSubModel::attr0, &KeySettingSubModel::setAttr0)
            .field("attr1", &KeySettingSubModel::attr1, &KeySettingSubModel::setAttr1)
            .field("attr2", &KeySettingSubModel::attr2, &KeySettingSubModel::setAttr2);
    return list;
}
