/*
 * Turns user gestures into events for the shared application and then runs the loop until it is
 * idle, so a test sees the settled outcome as soon as a call returns. Mouse calls look up the
 * window under a screen point, while keys go to the key window. A press remembers its window in
 * `grab_` for the drag and release that follow, and `hovered_` remembers where the pointer last
 * rested so that leaving can be reported. Both are weak, so the driver keeps no window alive
 * between calls.
 */
#include "platform/ui/headless/UiDriver.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragSession.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/WebView.h"

#include <array>
#include <cctype>

namespace ui::headless {
namespace {

// Marks a character without a key. Zero can't serve, since it is the code of 'a'.
constexpr std::uint16_t kNoKey = 0xFFFF;

// macOS virtual key codes of the ANSI keyboard, indexed by ASCII character.
std::uint16_t keyCodeFor(char c) {
    static const std::array<std::uint16_t, 128> table = [] {
        std::array<std::uint16_t, 128> t{};
        t.fill(kNoKey);
        const std::pair<char, std::uint16_t> keys[] = {
            {'a', 0},   {'s', 1},  {'d', 2},   {'f', 3},   {'h', 4},   {'g', 5},  {'z', 6},  {'x', 7},
            {'c', 8},   {'v', 9},  {'b', 11},  {'q', 12},  {'w', 13},  {'e', 14}, {'r', 15}, {'y', 16},
            {'t', 17},  {'1', 18}, {'2', 19},  {'3', 20},  {'4', 21},  {'6', 22}, {'5', 23}, {'=', 24},
            {'9', 25},  {'7', 26}, {'-', 27},  {'8', 28},  {'0', 29},  {']', 30}, {'o', 31}, {'u', 32},
            {'[', 33},  {'i', 34}, {'p', 35},  {'\r', 36}, {'\n', 36}, {'l', 37}, {'j', 38}, {'\'', 39},
            {'k', 40},  {';', 41}, {'\\', 42}, {',', 43},  {'/', 44},  {'n', 45}, {'m', 46}, {'.', 47},
            {'\t', 48}, {' ', 49}, {'`', 50},  {'\b', 51}, {27, 53},
        };
        for (auto [ch, code] : keys)
            t[static_cast<unsigned char>(ch)] = code;
        return t;
    }();
    const auto u = static_cast<unsigned char>(c);
    if (u >= 128) return kNoKey;
    // Capitals share the key of their small letter: 'A' is looked up as 'a' and gives 0. Shifted
    // signs such as '!' are not in the table and give `kNoKey`.
    return table[std::tolower(u)];
}

// The byte count of a UTF-8 character, read from the top bits of its first byte: 0xC3 shifted
// right by 5 is 6, so two bytes. A byte that can't start a character counts as one, so `type`
// moves forward on any input.
std::size_t utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

} // namespace

// The run loop is checked first: another kind throws std::bad_cast before any service is replaced.
// The context owns the services and the driver holds only references, so it must not be used once
// they are gone.
UiDriver::UiDriver()
    : loop_(dynamic_cast<platform::ManualRunLoop&>(platform::Context::current().runLoop())),
      server_(
          platform::Context::current().setService<WindowServer>(std::make_unique<HeadlessWindowServer>())),
      measurer_(
          platform::Context::current().setService<TextMeasurer>(std::make_unique<HeadlessTextMeasurer>())),
      menus_(platform::Context::current().setService<MenuServer>(std::make_unique<HeadlessMenuServer>())),
      statusBar_(platform::Context::current().setService<StatusBar>(std::make_unique<HeadlessStatusBar>())),
      dialogs_(
          platform::Context::current().setService<DialogServer>(std::make_unique<HeadlessDialogServer>())) {
    platform::Context::current().setService<WebEngineFactory>(std::make_unique<ScriptedWebEngineFactory>());
}

// Throws std::bad_cast when the view's engine came from another factory.
ScriptedWebEngine& UiDriver::engine(const WebView& view) {
    return dynamic_cast<ScriptedWebEngine&>(view.engine());
}

UiDriver::Drop UiDriver::dropURLs(const std::vector<std::string>& urls, Point screen,
                                  DragOperation sourceMask, std::vector<std::string> types) {
    server_.setMouseLocation(screen);
    auto window = target(screen);
    if (!window) return {};
    DraggingInfo info{std::move(types), urls, sourceMask, window->convertPointFromScreen(screen)};
    DragSession session;
    Drop drop;
    // The move has to come first: `dropped` is given no window, so the session knows its
    // destination only from `moved`.
    drop.offered = session.moved(*window, info);
    drop.accepted = session.dropped(info);
    settle();
    return drop;
}

// Shared ownership keeps the window alive while its event is handled, even if a handler lets go of
// it. The window must itself be held by a shared_ptr for this to work.
std::shared_ptr<Window> UiDriver::target(Point screen) const {
    Window* w = windowAt(screen);
    return w ? std::static_pointer_cast<Window>(w->shared_from_this()) : nullptr;
}

Event UiDriver::mouseEvent(EventType type, Point screen, const std::shared_ptr<Window>& window,
                           std::uint64_t modifiers) const {
    Event e;
    e.type = type;
    e.setWindow(window);
    // With no window the location stays in screen coordinates.
    e.locationInWindow = window ? window->convertPointFromScreen(screen) : screen;
    e.modifierFlags = modifiers;
    e.clickCount = 1;
    e.timestamp = loop_.now();
    return e;
}

void UiDriver::press(Point screen, std::uint64_t modifiers) {
    server_.setMouseLocation(screen);
    auto window = target(screen);
    // Set even when no window was hit, so the release after a press outside our windows does
    // nothing.
    grab_ = window;
    if (!window) {
        app().setActive(false);
        return;
    }
    app().sendEvent(mouseEvent(EventType::LeftMouseDown, screen, window, modifiers));
    settle();
}

void UiDriver::release(Point screen, std::uint64_t modifiers) {
    server_.setMouseLocation(screen);
    auto window = grab_.lock();
    // Cleared before the event is sent, so one press gets at most one release.
    grab_.reset();
    if (!window) return;
    app().sendEvent(mouseEvent(EventType::LeftMouseUp, screen, window, modifiers));
    settle();
}

void UiDriver::click(Point screen, std::uint64_t modifiers) {
    press(screen, modifiers);
    release(screen, modifiers);
}

Point UiDriver::center(const View& view) const {
    const Rect r = screenFrame(view);
    return {r.midX(), r.midY()};
}

void UiDriver::click(const View& view, std::uint64_t modifiers) {
    click(center(view), modifiers);
}

void UiDriver::rightClick(Point screen) {
    server_.setMouseLocation(screen);
    auto window = target(screen);
    if (!window) {
        app().setActive(false);
        return;
    }
    app().sendEvent(mouseEvent(EventType::RightMouseDown, screen, window, 0));
    app().sendEvent(mouseEvent(EventType::RightMouseUp, screen, window, 0));
    settle();
}

// Moves are evenly spaced and the last one lands on `to`: from x 0 to 100 in 4 steps they fall at
// 25, 50, 75 and 100. The loop is not settled between them, so work they post waits for the
// release. With `steps` at 0 there is only a press and a release.
void UiDriver::drag(Point from, Point to, int steps) {
    press(from);
    auto window = grab_.lock();
    for (int i = 1; i <= steps && window; ++i) {
        const double f = double(i) / steps;
        const Point p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        server_.setMouseLocation(p);
        app().sendEvent(mouseEvent(EventType::LeftMouseDragged, p, window, 0));
    }
    release(to);
}

void UiDriver::hover(Point screen) {
    server_.setMouseLocation(screen);
    auto window = target(screen);
    auto previous = hovered_.lock();
    // The window being left hears of it before the new one gets its move. Over empty space
    // `hovered_` becomes empty, so the exit is sent only once.
    if (previous && previous != window)
        previous->mouseLeftWindow(mouseEvent(EventType::MouseExited, screen, previous, 0));
    hovered_ = window;
    if (window) app().sendEvent(mouseEvent(EventType::MouseMoved, screen, window, 0));
    settle();
}

void UiDriver::scroll(Point screen, double deltaX, double deltaY) {
    auto window = target(screen);
    if (!window) return;
    Event e = mouseEvent(EventType::ScrollWheel, screen, window, 0);
    e.deltaX = deltaX;
    e.deltaY = deltaY;
    app().sendEvent(e);
    settle();
}

void UiDriver::keyEvent(EventType type, std::uint16_t keyCode, std::uint64_t modifiers,
                        const std::string& characters) {
    Event e;
    e.type = type;
    e.keyCode = keyCode;
    e.modifierFlags = modifiers;
    e.characters = characters;
    e.timestamp = loop_.now();
    // Without a key window the event still goes through the application, with no window set.
    if (Window* key = keyWindow()) e.setWindow(std::static_pointer_cast<Window>(key->shared_from_this()));
    app().sendEvent(e);
}

// Settles only after the key up, so work posted by the key down runs after both events.
void UiDriver::key(std::uint16_t keyCode, std::uint64_t modifiers, const std::string& characters) {
    keyEvent(EventType::KeyDown, keyCode, modifiers, characters);
    keyEvent(EventType::KeyUp, keyCode, modifiers, characters);
    settle();
}

void UiDriver::type(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Cut to what is left, so text ending in the middle of a character stays within the
        // string.
        const std::size_t length = std::min(utf8Length(lead), text.size() - i);
        const std::string character = text.substr(i, length);
        i += length;
        const std::uint16_t code = length == 1 ? keyCodeFor(character[0]) : kNoKey;
        const std::uint64_t shift = std::isupper(lead) ? ModifierFlag::Shift : 0;
        // A character without a key is sent with code 0, the same as 'a', so the receiver must go
        // by `characters`. For "Aé" this sends code 0 with shift and "A", then code 0 without
        // shift and the two bytes of "é".
        key(code == kNoKey ? 0 : code, shift, character);
    }
}

void UiDriver::advance(double seconds) {
    loop_.advance(seconds);
    settle();
}

void UiDriver::settle() {
    loop_.runUntilIdle();
}

bool UiDriver::isShown(const View& view) const {
    Window* w = view.window();
    return w && w->isVisible() && !view.isHiddenOrHasHiddenAncestor();
}

std::string UiDriver::imageName(const View& view) const {
    // Contents presented by the layer win over the view's own image, even when their name is
    // empty.
    if (auto contents = view.layer().presentationContents()) return contents->name();
    std::optional<Image> image;
    if (auto* imageView = dynamic_cast<const ImageView*>(&view)) image = imageView->image();
    if (auto* button = dynamic_cast<const Button*>(&view)) image = button->image();
    return image ? image->name() : std::string();
}

// When the title isn't found the menu stays open, so the test can pick again.
bool UiDriver::pick(const std::string& title) {
    Menu* menu = menus_.openMenu();
    MenuItem* item = menu ? menu->itemWithTitle(title) : nullptr;
    if (!item) return false;
    menus_.close(*menu, item);
    settle();
    return true;
}

void UiDriver::dismissMenu() {
    if (Menu* menu = menus_.openMenu()) menus_.close(*menu, nullptr);
    settle();
}

void UiDriver::click(StatusItem& item) {
    item.click();
    settle();
}

// The loop is settled even when no alert was waiting.
bool UiDriver::answerAlert(std::size_t index) {
    const bool answered = dialogs_.answerAlert(index);
    settle();
    return answered;
}

bool UiDriver::answerPanel(std::vector<std::string> paths) {
    const bool answered = dialogs_.answerPanel(std::move(paths));
    settle();
    return answered;
}

// Each call records into a new context, so the result holds this one drawing only. The loop is not
// run first.
RecordingGraphicsContext UiDriver::render(Window& window) const {
    RecordingGraphicsContext context;
    Renderer::render(window, context);
    return context;
}

} // namespace ui::headless
