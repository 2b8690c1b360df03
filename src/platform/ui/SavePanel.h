// A dialog in which the user names a file to write, shaped like AppKit's save panel: title, prompt,
// message, the proposed name, the starting folder and the allowed file types. The chosen path is read
// after the completion reported OK.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

class SavePanel : public std::enable_shared_from_this<SavePanel> {
public:
    enum class Response { Cancel = 0, OK = 1 };
    using Completion = std::function<void(Response response)>;

    static std::shared_ptr<SavePanel> savePanel() { return std::make_shared<SavePanel>(); }
    virtual ~SavePanel() = default;

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    const std::string& message() const { return message_; }
    void setMessage(std::string message) { message_ = std::move(message); }
    const std::string& nameFieldStringValue() const { return name_; }
    void setNameFieldStringValue(std::string name) { name_ = std::move(name); }
    const std::string& directory() const { return directory_; }
    void setDirectory(std::string directory) { directory_ = std::move(directory); }
    // File name extensions without the dot; empty allows every type.
    const std::vector<std::string>& allowedFileTypes() const { return types_; }
    void setAllowedFileTypes(std::vector<std::string> types) { types_ = std::move(types); }
    bool canCreateDirectories() const { return canCreateDirectories_; }
    void setCanCreateDirectories(bool can) { canCreateDirectories_ = can; }

    // The chosen file after OK.
    const std::string& path() const { return paths_.empty() ? empty_ : paths_.front(); }
    const std::vector<std::string>& paths() const { return paths_; }

    // Runs the panel as a sheet on `window` (free-standing when none); returns at once. The panel stays
    // alive until the completion has run.
    virtual void beginSheetModalForWindow(Window* window, Completion completion);

protected:
    // Keeps the answer and tells the completion.
    void finish(std::vector<std::string> paths, const Completion& completion);

private:
    std::string title_;
    std::string prompt_;
    std::string message_;
    std::string name_;
    std::string directory_;
    std::vector<std::string> types_;
    bool canCreateDirectories_ = true;
    std::vector<std::string> paths_;
    std::string empty_;
};

} // namespace ui
