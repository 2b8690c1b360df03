#include "core/net/SVMultipartForm.h"

#include <cstdio>
#include <random>

namespace {

// Names and file names go between quotes in the part's header; a quote or line break there would end it.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text)
        out += (c == '"' || c == '\r' || c == '\n') ? '_' : c;
    return out + "\"";
}

} // namespace

SVMultipartForm::SVMultipartForm() {
    std::random_device random;
    char text[40];
    std::snprintf(text, sizeof text, "Boundary+%08X%08X", random(), random());
    boundary_ = text;
}

void SVMultipartForm::openPart(std::string_view disposition, std::string_view mimeType) {
    parts_ += "--" + boundary_ + "\r\n";
    parts_ += "Content-Disposition: form-data; " + std::string(disposition) + "\r\n";
    if (!mimeType.empty()) parts_ += "Content-Type: " + std::string(mimeType) + "\r\n";
    parts_ += "\r\n";
}

void SVMultipartForm::addField(std::string_view name, std::string_view value) {
    openPart("name=" + quoted(name), {});
    parts_ += std::string(value) + "\r\n";
}

void SVMultipartForm::addFile(std::string_view name, std::string_view fileName, std::string_view mimeType,
                              std::string_view content) {
    openPart("name=" + quoted(name) + "; filename=" + quoted(fileName), mimeType);
    parts_ += std::string(content) + "\r\n";
}

std::string SVMultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

std::string SVMultipartForm::body() const {
    return parts_ + "--" + boundary_ + "--\r\n";
}
