// Functional operations on lists and inverting a map. The list operations walk in order and give the block
// the element, its index and a stop flag that ends the walk after the current element.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace qz_detail {
// Calls block on each element until it sets the stop flag.
template <class T, class Block> void walk(const std::vector<T>& list, Block&& block) {
    bool stop = false;
    for (std::size_t index = 0; index < list.size() && !stop; ++index)
        block(list[index], index, stop);
}
template <class Block, class T>
using BlockResult = std::invoke_result_t<Block&, const T&, std::size_t, bool&>;
} // namespace qz_detail

// The results the block gives (it answers std::optional; nothing is left out), in order.
template <class T, class Block> auto qz_map(const std::vector<T>& list, Block&& block) {
    std::vector<typename qz_detail::BlockResult<Block, T>::value_type> results;
    qz_detail::walk(list, [&](const T& element, std::size_t index, bool& stop) {
        if (auto result = block(element, index, stop)) results.push_back(std::move(*result));
    });
    return results;
}

template <class T, class Block> std::vector<T> qz_where(const std::vector<T>& list, Block&& block) {
    std::vector<T> results;
    qz_detail::walk(list, [&](const T& element, std::size_t index, bool& stop) {
        if (block(element, index, stop)) results.push_back(element);
    });
    return results;
}

// The first result the block gives; the block is not called again after it.
template <class T, class Block> auto qz_find(const std::vector<T>& list, Block&& block) {
    qz_detail::BlockResult<Block, T> found;
    qz_detail::walk(list, [&](const T& element, std::size_t index, bool& stop) {
        found = block(element, index, stop);
        if (found) stop = true;
    });
    return found;
}

// The lists the block gives, one after the other.
template <class T, class Block> auto qz_combine(const std::vector<T>& list, Block&& block) {
    qz_detail::BlockResult<Block, T> results;
    qz_detail::walk(list, [&](const T& element, std::size_t index, bool& stop) {
        auto part = block(element, index, stop);
        results.insert(results.end(), std::make_move_iterator(part.begin()),
                       std::make_move_iterator(part.end()));
    });
    return results;
}

// Each element with its index; for equal elements the last index wins.
template <class T> std::unordered_map<T, std::size_t> qz_objectToIndexDictionary(const std::vector<T>& list) {
    std::unordered_map<T, std::size_t> indexes;
    for (std::size_t index = 0; index < list.size(); ++index)
        indexes[list[index]] = index;
    return indexes;
}

// Value to key for every entry; nothing when two keys share a value.
template <class Map>
std::optional<std::map<typename Map::mapped_type, typename Map::key_type>>
qz_reverseKeysAndObjectsDictionary(const Map& map) {
    std::map<typename Map::mapped_type, typename Map::key_type> reversed;
    for (const auto& [key, value] : map)
        if (!reversed.emplace(value, key).second) return std::nullopt;
    return reversed;
}
