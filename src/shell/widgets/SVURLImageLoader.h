// Loads a picture from a web address into one image view: the placeholder shows while the transfer runs,
// the reply is decoded as PNG or JPEG, and only the latest load may finish: a completion that a later load
// superseded (or whose loader is gone) is dropped, so a slow old reply never replaces a newer picture.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SVURLImageLoader {
public:
    // Success carries the decoded picture, already shown; failure leaves the placeholder in the view.
    using Completion = std::function<void(bool success, const ui::Image& image)>;

    explicit SVURLImageLoader(std::weak_ptr<ui::ImageView> view) : view_(std::move(view)) {}

    void load(const std::string& url, const std::string& placeholderName, Completion completion);
    // Drops any load still running; the view keeps what it shows.
    void cancel() { ++state_->generation; }

    // The picture in an HTTP body, by its signature, named `name`; none (logged) for anything else or for
    // broken data.
    static std::optional<ui::Image> decode(const std::string& body, const std::string& name);

private:
    struct State {
        std::uint64_t generation = 0;
    };
    std::weak_ptr<ui::ImageView> view_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
