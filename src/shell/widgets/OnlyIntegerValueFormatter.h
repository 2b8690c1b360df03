// Lets a field hold nothing or one whole number: blanks around it and a sign before it are fine, anything
// else is refused (the field beeps and keeps its text).
#pragma once

#include "platform/ui/Formatter.h"

class OnlyIntegerValueFormatter : public ui::Formatter {
public:
    bool isPartialStringValid(const std::string& partial) const override;
};
