// A multipart/form-data body: text fields and file parts in the order they are added, between boundaries
// that cannot occur in the content.
#pragma once

#include <string>
#include <string_view>

class SVMultipartForm {
public:
    SVMultipartForm();

    void addField(std::string_view name, std::string_view value);
    void addFile(std::string_view name, std::string_view fileName, std::string_view mimeType,
                 std::string_view content);

    // "multipart/form-data; boundary=..."
    std::string contentType() const;
    // The parts and the closing boundary.
    std::string body() const;

private:
    void openPart(std::string_view disposition, std::string_view mimeType);

    std::string boundary_;
    std::string parts_;
};
