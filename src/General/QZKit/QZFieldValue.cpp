#include "General/QZKit/QZFieldValue.h"

#include "General/QZKit/QZDescription.h"

std::optional<std::string> QZFieldValueText(const QZFieldValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::string> {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return std::nullopt;
            else
                return QZDescriptionForObject(held, 0);
        },
        value);
}

nlohmann::ordered_json QZFieldValueJson(const QZFieldValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return nullptr;
            else
                return held;
        },
        value);
}
