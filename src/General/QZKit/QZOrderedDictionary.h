// A dictionary that remembers the order its keys were added in, with access by position, walks forwards
// and backwards and a readable description. Positions outside the dictionary are logged and ignored.
#pragma once

#include "General/QZKit/QZDescription.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

template <class Key, class Value> class QZOrderedDictionary {
public:
    using Block = std::function<void(const Key& key, const Value& value, std::size_t index, bool& stop)>;

    explicit QZOrderedDictionary(std::size_t capacity = 0) {
        dictionary_.reserve(capacity);
        array_.reserve(capacity);
    }
    // Keys in the given order; nothing when a key repeats.
    static std::optional<QZOrderedDictionary>
    initWithKeysAndObjects(std::vector<std::pair<Key, Value>> pairs) {
        QZOrderedDictionary result(pairs.size());
        for (auto& [key, value] : pairs) {
            if (result.dictionary_.count(key)) return std::nullopt;
            result.setObject(std::move(value), key);
        }
        return result;
    }
    // The order given by keys and the values by entries; nothing unless keys names each entry exactly once.
    static std::optional<QZOrderedDictionary> initWithSortedKeys(std::vector<Key> keys,
                                                                 std::unordered_map<Key, Value> entries) {
        const std::unordered_set<Key> distinct(keys.begin(), keys.end());
        const bool same =
            distinct.size() == keys.size() && keys.size() == entries.size() &&
            std::all_of(keys.begin(), keys.end(), [&](const Key& key) { return entries.count(key); });
        if (!same) {
            // An order naming a key without a value would leave positions that answer nothing.
            platform::Log::write("ordered dictionary: sorted keys do not match the entries");
            return std::nullopt;
        }
        QZOrderedDictionary result;
        result.array_ = std::move(keys);
        result.dictionary_ = std::move(entries);
        return result;
    }

    bool moveToLastWhenUpdateValue() const { return moveToLastWhenUpdateValue_; }
    void setMoveToLastWhenUpdateValue(bool move) { moveToLastWhenUpdateValue_ = move; }

    // A new key goes to the end; an existing one keeps its place unless moveToLastWhenUpdateValue is set.
    void setObject(Value value, const Key& key) {
        auto [it, added] = dictionary_.insert_or_assign(key, std::move(value));
        if (added) {
            array_.push_back(key);
        } else if (moveToLastWhenUpdateValue_) {
            array_.erase(std::find(array_.begin(), array_.end(), key));
            array_.push_back(key);
        }
    }
    // Named apart from setObject(value, key) so integer keys cannot be mistaken for positions.
    void setObjectAtIndex(Value value, std::size_t index) {
        if (!inRange(index, array_.size(), "setObjectAtIndex")) return;
        dictionary_[array_[index]] = std::move(value);
    }
    // An existing key is taken out first; index counts in the order after that.
    void insertObject(Value value, const Key& key, std::size_t index) {
        std::size_t size = array_.size() - (dictionary_.count(key) ? 1 : 0);
        if (!inRange(index, size + 1, "insertObject")) return;
        removeObjectForKey(key);
        array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(index), key);
        dictionary_.insert_or_assign(key, std::move(value));
    }
    void removeObjectAtIndex(std::size_t index) {
        if (!inRange(index, array_.size(), "removeObjectAtIndex")) return;
        dictionary_.erase(array_[index]);
        array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void removeObjectForKey(const Key& key) {
        if (!dictionary_.erase(key)) return;
        array_.erase(std::find(array_.begin(), array_.end(), key));
    }
    void removeAllObjects() {
        dictionary_.clear();
        array_.clear();
    }

    std::size_t count() const { return array_.size(); }
    const std::unordered_map<Key, Value>& keysAndObjects() const { return dictionary_; }
    // Pointers stay valid until the next change.
    const Key* keyAtIndex(std::size_t index) const {
        return inRange(index, array_.size(), "keyAtIndex") ? &array_[index] : nullptr;
    }
    const Value* objectAtIndex(std::size_t index) const {
        return inRange(index, array_.size(), "objectAtIndex") ? &dictionary_.at(array_[index]) : nullptr;
    }
    const Value* objectForKey(const Key& key) const {
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : &it->second;
    }
    const std::vector<Key>& sortedKeys() const { return array_; }
    std::vector<Key> reverseSortedKeys() const { return {array_.rbegin(), array_.rend()}; }
    std::vector<Value> sortedValues() const { return valuesIn(array_.begin(), array_.end()); }
    std::vector<Value> reverseSortedValues() const { return valuesIn(array_.rbegin(), array_.rend()); }

    // The block gets each key's position in the order in both directions. It may change the dictionary:
    // the walk goes over the keys present when it began and skips those removed meanwhile.
    void enumerateKeysAndObjectsUsingBlock(const Block& block) const { walk(block, false); }
    void reverseEnumerateKeysAndObjectsUsingBlock(const Block& block) const { walk(block, true); }

    // "{", one line "\t[index] key = value;" per key in order, "}", each line indented by `level` tabs;
    // nested values are described one level deeper.
    std::string description(std::size_t level = 0) const {
        const std::string indent(level, '\t');
        std::string text = indent + "{\n";
        for (std::size_t index = 0; index < array_.size(); ++index) {
            const Key& key = array_[index];
            text += indent + "\t[" + std::to_string(index) + "] " + QZDescriptionForObject(key, level + 1) +
                    " = " + QZDescriptionForObject(dictionary_.at(key), level + 1) + ";\n";
        }
        return text + indent + "}";
    }

private:
    static bool inRange(std::size_t index, std::size_t size, const char* operation) {
        if (index < size) return true;
        platform::Log::write(std::string("ordered dictionary: ") + operation + " position " +
                             std::to_string(index) + " beyond " + std::to_string(size) + " ignored");
        return false;
    }
    template <class It> std::vector<Value> valuesIn(It first, It last) const {
        std::vector<Value> values;
        for (; first != last; ++first)
            values.push_back(dictionary_.at(*first));
        return values;
    }
    void walk(const Block& block, bool reverse) const {
        const std::vector<Key> keys = array_;
        bool stop = false;
        for (std::size_t step = 0; step < keys.size() && !stop; ++step) {
            std::size_t index = reverse ? keys.size() - 1 - step : step;
            auto it = dictionary_.find(keys[index]);
            if (it == dictionary_.end()) continue;
            // A copy, since the block may remove or replace this very entry.
            const Value value = it->second;
            block(keys[index], value, index, stop);
        }
    }

    bool moveToLastWhenUpdateValue_ = false;
    std::unordered_map<Key, Value> dictionary_;
    std::vector<Key> array_;
};
