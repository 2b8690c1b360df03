// A key group, or one press type of it, in the key layout that the key-function page and the store share,
// reached by its place in the list rather than by address: the list's vectors move when it is rebuilt or
// grows, and a row may outlive the layout it was made for (a reply lands while its menu is open). Such a
// handle then reaches nothing, so nothing is written into a freed entry or into another key's.
#pragma once

#include "core/MouseSettingModel.h"
#include "core/SVUserInfoData.h"

#include <cstddef>
#include <memory>
#include <optional>

class SVKeyLayoutHandle {
public:
    SVKeyLayoutHandle() = default;
    // The group at `group` of `list`, as long as `revision` (the owner's mark of this layout) lives.
    SVKeyLayoutHandle(const std::shared_ptr<MouseSettingList>& list,
                      const std::shared_ptr<const void>& revision, std::size_t group)
        : list_(list), revision_(revision), group_(group) {}

    // The press type at `press` of this handle's group.
    SVKeyLayoutHandle pressType(std::size_t press) const;

    // Null once the list or its layout is gone, or when the place is not in the list.
    MouseSettingModel* group() const;
    // Null as above, and for a handle of a whole group.
    KeySettingModel* press() const;

private:
    std::weak_ptr<MouseSettingList> list_;
    std::weak_ptr<const void> revision_;
    std::size_t group_ = 0;
    std::optional<std::size_t> press_;
};
