// What an alert shows: its style, the message, the detail below it and the titles of its buttons,
// left to right.
#pragma once

#include <string>
#include <vector>

struct SVAlertContent {
    enum class Style { Warning, Informational, Critical };

    Style style = Style::Informational;
    std::string messageText;
    std::string informativeText;
    std::vector<std::string> buttonTitles;
};
