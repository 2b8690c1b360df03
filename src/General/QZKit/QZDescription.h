// The readable text of a value inside a kit container's description: text as it is, numbers in their
// shortest decimal form, JSON compact, and anything with description(level) asked one level deeper, so
// nested containers indent one step further.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

template <class T>
concept QZDescribable = requires(const T& value, std::size_t level) {
    { value.description(level) } -> std::convertible_to<std::string>;
};

template <class T> std::string QZDescriptionForObject(const T& value, std::size_t level) {
    if constexpr (QZDescribable<T>) {
        return value.description(level);
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json> || std::is_same_v<T, nlohmann::json>) {
        // Checked before text: JSON values convert to std::string implicitly, and throw unless they are
        // strings.
        return value.dump();
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else {
        static_assert(std::is_arithmetic_v<T>, "no description for this type");
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}
