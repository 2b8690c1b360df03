// One finished stroke of the pen: its outline, colour and width, or a picture laid over the whole canvas.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Path.h"

#include <optional>

struct SVDrawPath {
    ui::Path drawPath;
    ui::Color drawColor;
    double lineWidth = 0;
    // Drawn instead of the path when set; nothing sets it yet.
    std::optional<ui::Image> image;

    // The record keeps its own copy of the stroke's points.
    static SVDrawPath drawPathWithCGPath(const ui::Path& path, const ui::Color& color, double lineWidth) {
        return {path, color, lineWidth, std::nullopt};
    }
};
