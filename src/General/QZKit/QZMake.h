// The kit's small extensions of the toolkit's views: builders that make or configure an object inside a
// callback and hand it back (so a page can describe a view in one expression and chain calls), the on-off
// reading of a button's state, and the height a text needs at a width. Scrolling to the top or the bottom
// of a document is the scroll view's own (ui::ScrollView::scrollToTop, scrollToBottom).
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/ParagraphStyle.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace ui {
class Button;
class TextField;
} // namespace ui

// Makes a T with its plain constructor, runs `fn` on it and returns it; views are owned by shared_ptr.
template <class T, class F> std::shared_ptr<T> qz_make(F&& fn) {
    auto object = std::make_shared<T>();
    std::forward<F>(fn)(*object);
    return object;
}
// The same with a callback that takes any object (a generic lambda).
template <class T, class F> std::shared_ptr<T> qz_anyMake(F&& fn) {
    return qz_make<T>(std::forward<F>(fn));
}
namespace qzmake {
template <class T> inline constexpr bool isShared = false;
template <class T> inline constexpr bool isShared<std::shared_ptr<T>> = true;
} // namespace qzmake

// Runs `fn` with the object and returns the object itself, for chaining; a shared_ptr hands `fn` the object
// it points to and comes back as itself.
template <class T, class F>
requires(!qzmake::isShared<std::remove_const_t<T>>) T& qz_put(T& object, F&& fn) {
    std::forward<F>(fn)(object);
    return object;
}
template <class T, class F> const std::shared_ptr<T>& qz_put(const std::shared_ptr<T>& object, F&& fn) {
    qz_put(*object, std::forward<F>(fn));
    return object;
}
template <class T, class F> decltype(auto) qz_anyPut(T&& object, F&& fn) {
    return qz_put(std::forward<T>(object), std::forward<F>(fn));
}

// Exactly when the state is on; setting writes on or off.
bool qz_isOn(const ui::Button& button);
void qz_setIsOn(ui::Button& button, bool on);

// The height the field's text needs at the field's width, bezel included (at least one line).
double textHeight(ui::TextField& field);
// The bounding height of `text` in `font` with the paragraph's line spacing, wrapped at `width` with no
// height limit; as measured, not rounded up.
double textHeightWithWidth(const std::string& text, const ui::Font& font, const ui::ParagraphStyle& style,
                           double width);
