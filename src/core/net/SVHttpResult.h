// What a request hands back to its callback: the unwrapped reply (any JSON value, null when absent), or
// an error; the callback's flag tells success from failure.
#pragma once

#include "core/SVError.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <variant>

using SVHttpResult = std::variant<nlohmann::ordered_json, SVError>;
using SVHttpCallback = std::function<void(bool success, const SVHttpResult& result)>;

struct SVHttpOutcome {
    bool success = false;
    SVHttpResult result;
};
