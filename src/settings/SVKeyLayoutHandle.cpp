#include "settings/SVKeyLayoutHandle.h"

SVKeyLayoutHandle SVKeyLayoutHandle::pressType(std::size_t press) const {
    SVKeyLayoutHandle handle = *this;
    handle.press_ = press;
    return handle;
}

MouseSettingModel* SVKeyLayoutHandle::group() const {
    if (revision_.expired()) return nullptr;
    const auto list = list_.lock();
    if (!list || group_ >= list->size()) return nullptr;
    return &(*list)[group_];
}

KeySettingModel* SVKeyLayoutHandle::press() const {
    MouseSettingModel* owner = press_ ? group() : nullptr;
    if (!owner || *press_ >= owner->childs().size()) return nullptr;
    return &owner->childs()[*press_];
}
