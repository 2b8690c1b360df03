#include "platform/input/ShortcutValidator.h"

#include "platform/foundation/Context.h"
#include "platform/input/MacKeySpace.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

constexpr std::uint16_t kFunctionKeys[] = {mackey::F1, mackey::F2,  mackey::F3,  mackey::F4,
                                           mackey::F5, mackey::F6,  mackey::F7,  mackey::F8,
                                           mackey::F9, mackey::F10, mackey::F11, mackey::F12};

} // namespace

ShortcutValidator& ShortcutValidator::sharedValidator() {
    return Context::current().shared<ShortcutValidator>();
}

bool ShortcutValidator::isShortcutValid(const Shortcut& shortcut) const {
    const std::uint64_t flags = shortcut.modifierFlags & macflag::Modifiers;
    if (flags & (macflag::Command | macflag::Control)) return true;
    if (allowOption_ && (flags & macflag::Option)) return true;
    return std::find(std::begin(kFunctionKeys), std::end(kFunctionKeys), shortcut.keyCode) !=
           std::end(kFunctionKeys);
}

} // namespace platform
