// The two records every part of the device link reads and writes, and its way of announcing a change:
// the settings store, the device record it holds, and a notification by name on the default centre.
#pragma once

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"

namespace devicestate {

inline SVUserInfoData& store() {
    return SVUserInfoData::sharedInstance();
}
inline SVMouseInfoItem& record() {
    return store().mouseInfoItem();
}
inline void post(const char* name) {
    platform::Context::current().notificationCenter().post(name);
}

} // namespace devicestate
