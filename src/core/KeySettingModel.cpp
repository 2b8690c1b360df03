#include "core/KeySettingModel.h"

namespace {

const std::pair<const char*, std::uint64_t> kPressTypes[] = {{"sk", 1}, {"dk", 2}, {"lk", 3}};

} // namespace

std::uint64_t KeySettingModel::keyPressType() const {
    return numberOfCode(operation(), kPressTypes);
}

void KeySettingModel::findChosen() {
    for (std::size_t i = 0; i < childs_.size(); ++i) {
        const auto& child = childs_[i];
        if (child.first() != "1") continue;
        selectKey_ = child.idStr();
        selectValue_ = child.name();
        selectIndex_ = static_cast<std::int64_t>(i);
    }
}

const KeySettingModel::OptionalText& KeySettingModel::selectKey() {
    if (!selectKey_) findChosen();
    return selectKey_;
}

const KeySettingModel::OptionalText& KeySettingModel::selectValue() {
    if (!selectValue_) findChosen();
    return selectValue_;
}

std::int64_t KeySettingModel::selectIndex() {
    if (!selectKey_) findChosen();
    return selectIndex_;
}

// The chosen action is held as the page left it, so a stored layout reads back with its choice.
const QZFieldList<KeySettingModel>& KeySettingModel::fieldList() {
    static const auto list =
        sharedFields<KeySettingModel>()
            .field("sort", &KeySettingModel::sort, &KeySettingModel::setSort)
            .field("opName", &KeySettingModel::opName, &KeySettingModel::setOpName)
            .field("operation", &KeySettingModel::operation, &KeySettingModel::setOperation)
            .field("selectKey", &KeySettingModel::selectKey_)
            .field("selectValue", &KeySettingModel::selectValue_)
            .field("selectIndex", &KeySettingModel::selectIndex_)
            .field("childs", &KeySettingModel::childs_);
    return list;
}
