// How the command panels read what the store hands them: the server's message that a failed request
// carries, and the chord of a shortcut command's JSON.
#pragma once

#include "core/net/SVHttpResult.h"
#include "platform/input/Shortcut.h"

#include <optional>
#include <string>

class SVCommandText {
public:
    SVCommandText() = delete;

    // The error's domain (the server's message); empty for a success.
    static std::string errorDomain(const SVHttpResult& result);
    // The chord of {"keyCode": n, "modifierFlags": m}; key code 0 without modifiers for anything else.
    static platform::Shortcut shortcutOf(const std::optional<std::string>& json);
    // The localised text shown with the server's message of a failed request, as a sheet on the main window.
    static void showFailure(const char* key, const SVHttpResult& result);
};
