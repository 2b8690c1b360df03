// One entry of a menu: a title, a tag, an on/off state (a tick), enabled, a key equivalent shown beside
// it, and the action called when the user picks it. A separator is an item that cannot be picked.
#pragma once

#include "platform/ui/StateValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class Menu;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    using Action = std::function<void(MenuItem& sender)>;

    explicit MenuItem(std::string title = {}, Action action = {}, std::string keyEquivalent = {})
        : title_(std::move(title)), action_(std::move(action)), keyEquivalent_(std::move(keyEquivalent)) {}
    static std::shared_ptr<MenuItem> separatorItem();

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    StateValue state() const { return state_; }
    void setState(StateValue state) { state_ = state; }
    bool isEnabled() const { return enabled_ && !separator_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isSeparatorItem() const { return separator_; }
    const std::string& keyEquivalent() const { return keyEquivalent_; }
    void setKeyEquivalent(std::string key) { keyEquivalent_ = std::move(key); }
    const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }

    // The menu that holds the item, or none.
    Menu* menu() const { return menu_; }

private:
    friend class Menu;
    std::string title_;
    Action action_;
    std::string keyEquivalent_;
    std::int64_t tag_ = 0;
    StateValue state_ = StateValue::Off;
    bool enabled_ = true;
    bool hidden_ = false;
    bool separator_ = false;
    Menu* menu_ = nullptr;
};

} // namespace ui
