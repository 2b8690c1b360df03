// One file a web view downloads, shaped like WebKit's download: where it comes from, the name the server
// suggests, the destination its delegate chooses, its progress and its end. A download without a delegate,
// or whose delegate answers no destination, is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class WebEngine;

class WebDownload : public std::enable_shared_from_this<WebDownload> {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // Answer the path to write to, or an empty one to cancel.
        virtual void decideDestination(WebDownload& download, const std::string& suggestedFilename,
                                       std::function<void(std::string path)> completion) = 0;
        virtual void downloadDidProgress(WebDownload& download) {}
        virtual void downloadDidFinish(WebDownload& download) {}
        virtual void downloadDidFail(WebDownload& download, const std::string& error) {}
    };

    WebDownload(WebEngine& engine, std::uint64_t id, std::string url, std::string mimeType,
                std::string suggestedFilename);

    const std::string& url() const { return url_; }
    const std::string& mimeType() const { return mimeType_; }
    const std::string& suggestedFilename() const { return suggestedFilename_; }
    const std::string& destination() const { return destination_; }
    std::int64_t bytesReceived() const { return received_; }
    // None while the server has not announced a length.
    std::optional<std::int64_t> bytesExpected() const { return expected_; }
    bool isFinished() const { return finished_; }

    Delegate* delegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }
    void cancel();

    // Driven by the web view as its engine reports.
    void begin();
    void progress(std::int64_t received, std::int64_t expected);
    void end(const std::string& error);

private:
    WebEngine& engine_;
    std::uint64_t id_;
    std::string url_;
    std::string mimeType_;
    std::string suggestedFilename_;
    std::string destination_;
    std::int64_t received_ = 0;
    std::optional<std::int64_t> expected_;
    bool finished_ = false;
    Delegate* delegate_ = nullptr;
};

} // namespace ui
