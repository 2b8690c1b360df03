#include "platform/accessibility/atspi/AtspiElement.h"

#include "platform/accessibility/atspi/CharacterOffsets.h"
#include "platform/foundation/Log.h"

namespace platform {

namespace {

// True (and logged) when the call failed; the error is freed.
bool failed(GError* error, const char* what) {
    if (!error) return false;
    Log::write(std::string("accessibility: ") + what + " failed: " + (error->message ? error->message : ""));
    g_error_free(error);
    return true;
}

bool inState(AtspiAccessible* object, AtspiStateType state) {
    GObjectPointer<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

} // namespace

AtspiRole AtspiElement::role() const {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object_.get(), &error);
    return failed(error, "reading the role") ? ATSPI_ROLE_INVALID : role;
}

bool AtspiElement::isPassword() const {
    return role() == ATSPI_ROLE_PASSWORD_TEXT;
}

bool AtspiElement::hasAttributes() const {
    return role() != ATSPI_ROLE_INVALID;
}

bool AtspiElement::isTextField() const {
    // Password fields have a role of their own, so they never qualify.
    const AtspiRole kind = role();
    if (kind != ATSPI_ROLE_ENTRY && kind != ATSPI_ROLE_TEXT) return false;
    GObjectPointer<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object_.get()));
    return editable && inState(object_.get(), ATSPI_STATE_EDITABLE);
}

std::vector<std::shared_ptr<AccessibleElement>> AtspiElement::children() const {
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object_.get(), &error);
    std::vector<std::shared_ptr<AccessibleElement>> children;
    if (failed(error, "counting the children")) return children;
    for (gint i = 0; i < count; ++i) {
        GObjectPointer<AtspiAccessible> child(atspi_accessible_get_child_at_index(object_.get(), i, &error));
        if (failed(error, "reading a child")) break;
        if (child) children.push_back(std::make_shared<AtspiElement>(std::move(child)));
    }
    return children;
}

std::optional<std::string> AtspiElement::value() const {
    // A password is never read, nor rewritten from what its field shows (dots, not the password).
    if (isPassword()) return std::nullopt;
    GObjectPointer<AtspiText> text(atspi_accessible_get_text_iface(object_.get()));
    if (!text) return std::nullopt;
    GError* error = nullptr;
    const gint count = atspi_text_get_character_count(text.get(), &error);
    if (failed(error, "counting the text")) return std::nullopt;
    GOwnedText whole(atspi_text_get_text(text.get(), 0, count, &error));
    if (failed(error, "reading the text") || !whole) return std::nullopt;
    return std::string(whole.get());
}

std::optional<std::int64_t> AtspiElement::caretPosition() const {
    GObjectPointer<AtspiText> text(atspi_accessible_get_text_iface(object_.get()));
    if (!text) return std::nullopt;
    GError* error = nullptr;
    const gint offset = atspi_text_get_caret_offset(text.get(), &error);
    if (failed(error, "reading the caret") || offset < 0) return std::nullopt;
    return unitsForCharacters(value().value_or(""), offset);
}

bool AtspiElement::setValue(const std::string& text) {
    // The bus takes only well-formed UTF-8; anything else would be refused deep inside it.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        Log::write("accessibility: text that is not UTF-8 is not written");
        return false;
    }
    if (isPassword()) {
        Log::write("accessibility: nothing is written into a password field");
        return false;
    }
    GObjectPointer<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object_.get()));
    if (!editable) return false;
    GError* error = nullptr;
    const gboolean done = atspi_editable_text_set_text_contents(editable.get(), text.c_str(), &error);
    return !failed(error, "writing the text") && done;
}

bool AtspiElement::setCaretPosition(std::int64_t units) {
    GObjectPointer<AtspiText> text(atspi_accessible_get_text_iface(object_.get()));
    if (!text) return false;
    const auto characters = static_cast<gint>(charactersForUnits(value().value_or(""), units));
    GError* error = nullptr;
    const gboolean done = atspi_text_set_caret_offset(text.get(), characters, &error);
    return !failed(error, "moving the caret") && done;
}

std::shared_ptr<AtspiElement> AtspiElement::childAt(int x, int y) const {
    GObjectPointer<AtspiComponent> component(atspi_accessible_get_component_iface(object_.get()));
    if (!component) return nullptr;
    GError* error = nullptr;
    GObjectPointer<AtspiAccessible> hit(
        atspi_component_get_accessible_at_point(component.get(), x, y, ATSPI_COORD_TYPE_SCREEN, &error));
    if (failed(error, "asking for the element at a point") || !hit || hit.get() == object_.get())
        return nullptr;
    return std::make_shared<AtspiElement>(std::move(hit));
}

bool AtspiElement::contains(int x, int y) const {
    GObjectPointer<AtspiComponent> component(atspi_accessible_get_component_iface(object_.get()));
    if (!component) return false;
    GError* error = nullptr;
    const gboolean inside = atspi_component_contains(component.get(), x, y, ATSPI_COORD_TYPE_SCREEN, &error);
    return !failed(error, "asking a window for a point") && inside;
}

bool AtspiElement::isActive() const {
    return inState(object_.get(), ATSPI_STATE_ACTIVE);
}

int AtspiElement::processId() const {
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(object_.get(), &error);
    return failed(error, "asking for the process") ? -1 : static_cast<int>(pid);
}

} // namespace platform
