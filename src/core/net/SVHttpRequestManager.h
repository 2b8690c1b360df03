// The one HTTP client of the app: sends the request a description calls for and unwraps its reply, and
// makes the few direct service calls a description cannot express (multipart OCR uploads, the speech-chip
// token, the enciphered AI chat). Every callback runs on the main run loop, at most once for described
// requests.
#pragma once

#include "core/net/SVHttpResult.h"
#include "core/net/SVNetSceneInterface.h"
#include "platform/http/HttpTransport.h"

#include <memory>
#include <variant>
#include <vector>

class SVAIContentModel;

using SVChatTurn = std::shared_ptr<SVAIContentModel>;
// Success carries the current turn; failure the transfer's error.
using SVChatCallback = std::function<void(bool success, const std::variant<SVChatTurn, SVError>& result)>;
// Where a download goes: given the name the server suggests, already reduced to a safe base name, the full
// path to write, or an empty text to refuse the file.
using SVDownloadDestination = std::function<std::string(const std::string& suggestedFilename)>;
// Success carries the path the file was written to; failure the transfer's, the server's or the disk's error.
using SVDownloadCompletion =
    std::function<void(bool success, const std::variant<std::string, SVError>& result)>;

class SVHttpRequestManager {
public:
    // What the direct calls wait for at most, as any request the platform makes without a time-out of its
    // own.
    static constexpr double kDefaultTimeout = 60;

    virtual ~SVHttpRequestManager() = default;
    static SVHttpRequestManager& sharedInstance();

    // Sends the described request and returns at once. The callback (which may be empty) follows on the
    // main loop with the unwrapped reply or an error; any thread may call.
    virtual void httpRequestWithScene(std::shared_ptr<SVNetSceneInterface> scene, SVHttpCallback callback);
    // Whether the platform knows the network to be unreachable; a state it cannot tell counts as reachable.
    virtual bool validNetworkIsNotReable();
    // Fetches a file and writes it atomically (mode 0600) where `destination` says, only once a 2xx reply
    // has arrived whole, so a failed or refused download leaves whatever was there before. The completion
    // follows once, on the main loop.
    virtual void downloadTaskWithRequest(platform::HttpRequest request, SVDownloadDestination destination,
                                         SVDownloadCompletion completionHandler);

    // --- direct service calls ---
    // The back-end server's OCR of a PNG image: the recognised lines joined by line feeds.
    virtual void brellixOcrWithBase64ImageData(const std::vector<std::uint8_t>& image,
                                               SVHttpCallback callback);
    // The speech-chip vendor's token for the chip's authorisation data; stores token and expiry.
    virtual void getIFlytekTokenWithCallback(SVHttpCallback callback);
    // The iFlytek web API's document OCR: the first line of each block joined by line feeds.
    virtual void ocrWithBase64ImageData(const std::vector<std::uint8_t>& image, SVHttpCallback callback);
    // The native AI chat: the last five turns, enciphered, to the server; the callback follows once per
    // answer piece and once more when the current turn is finished, or once with the transfer's error.
    virtual void chatGPT(const std::vector<SVChatTurn>& turns, SVChatTurn currentModel,
                         SVChatCallback callback);
    // Reads a streamed answer again in pieces of at most 1024 bytes, 50 ms apart, calling back after each;
    // it stops at the end of the body or once the request's time-out has passed since it started.
    virtual void resumeDataTaskWithRequest(platform::HttpRequest request, platform::HttpTransport& session,
                                           SVChatTurn currentModel, SVChatCallback callback);

private:
    platform::HttpTransport& urlSessionManager();
    // Calls back with the unreachable-network failure when the network is known to be down; `asText`
    // gives the direct calls' plain text instead of an error.
    bool refusedOffline(const SVHttpCallback& callback, bool asText);
    // A direct upload or post, read with the content types the direct calls accept.
    void sendDirect(platform::HttpRequest request, SVHttpCallback callback,
                    std::function<SVHttpOutcome(const nlohmann::ordered_json&)> read);
};
