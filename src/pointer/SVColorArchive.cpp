/*
 * Writes a colour as four space-separated numbers and reads it back, both under the classic
 * locale, so a system with decimal commas cannot change the format.
 */
#include "pointer/SVColorArchive.h"

#include <sstream>

namespace pointer {

std::string archivedColorText(const ui::Color& color) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << color.red << ' ' << color.green << ' ' << color.blue << ' ' << color.alpha;
    return out.str();
}

std::optional<ui::Color> unarchivedColor(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    ui::Color color;
    for (double* component : {&color.red, &color.green, &color.blue, &color.alpha}) {
        if (!(in >> *component) || *component < 0 || *component > 1) return std::nullopt;
    }
    in >> std::ws;
    // Trailing blanks pass, but a fifth value rejects the text.
    if (!in.eof()) return std::nullopt;
    return color;
}

} // namespace pointer
