// What the receiver links share about their hot keys: the shortcut each key is bound to (the one the user
// stored under its settings key, else the key's default without modifiers) and giving the keys back.
#pragma once

#include "platform/input/GlobalHotKeys.h"

#include <cstdint>
#include <utility>
#include <vector>

// {mac key code, mac modifier flags}; a stored shortcut is {"keyCode": n, "modifierFlags": m}.
std::pair<std::uint16_t, std::uint64_t> storedReceiverShortcut(const char* defaultsKey,
                                                               std::uint16_t defaultKey);
// Removes the shortcut binder's bindings of the receiver's settings keys and of the screenshot key.
void breakReceiverShortcutBindings();
// Unregisters the hot keys and empties the list.
void unregisterReceiverHotKeys(std::vector<platform::HotKeyId>& hotKeys);
