/*
 * Runs HTTP transfers on one worker thread, which drives the multi handle while the transport
 * lives. send() puts a Transfer in queued_ under the mutex and wakes the worker, which gives it an
 * easy handle and moves it to running_. libcurl's callbacks fill its response there, and finish()
 * takes it out and posts the completion to the main loop. Only queued_ needs the mutex: running_
 * belongs to the worker until the destructor has joined it.
 */
#include "platform/http/curl/CurlHttpTransport.h"

#include <algorithm>
#include <curl/curl.h>

namespace platform {

struct CurlHttpTransport::Transfer {
    HttpRequest request;
    std::function<void(HttpResponse)> completion;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    RunLoop* mainLoop = nullptr;

    // The easy handle goes first because it still refers to the header list. Both are null for a
    // transfer that was never started, which curl_slist_free_all accepts.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

std::once_flag globalInit;
constexpr int kIdleWaitMs = 24 * 3600 * 1000;

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpTransport::Transfer*>(user);
    const std::string piece(data, size * count);
    transfer->response.body += piece;
    // The task takes copies of the handler and the piece, since the Transfer may be gone before
    // the main loop runs it.
    if (transfer->request.onData)
        transfer->mainLoop->post([onData = transfer->request.onData, piece] { onData(piece); });
    if (transfer->request.onProgress) {
        curl_off_t expected = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        const auto received = static_cast<std::int64_t>(transfer->response.body.size());
        transfer->mainLoop->post([onProgress = transfer->request.onProgress, received, expected] {
            onProgress(received, static_cast<std::int64_t>(expected));
        });
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpTransport::Transfer*>(user);
    std::string line(data, size * count);
    // Each response in a chain starts with its own status line, so clearing here leaves only the
    // last one's fields.
    if (line.starts_with("HTTP/")) transfer->response.headers.clear(); // a redirect or 100 Continue
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            const auto first = s.find_first_not_of(" \t\r\n");
            const auto last = s.find_last_not_of(" \t\r\n");
            return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
        };
        transfer->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

} // namespace

CurlHttpTransport::CurlHttpTransport(RunLoop& mainLoop, std::string trustedCertificates)
    : mainLoop_(mainLoop), trustedCertificates_(std::move(trustedCertificates)) {
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // Started last, because run() uses multi_ at once.
    worker_ = std::thread([this] { run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    // Set before the wakeup; the other way round the worker could wake, still read false and block
    // again.
    stopping_ = true;
    curl_multi_wakeup(multi_);
    worker_.join();
    // The worker has ended, so running_ may be touched here. Handles leave the multi handle before
    // they are cleaned up, and the multi handle goes last.
    for (auto& transfer : running_)
        curl_multi_remove_handle(multi_, transfer->easy);
    running_.clear();
    curl_multi_cleanup(multi_);
}

void CurlHttpTransport::send(HttpRequest request, std::function<void(HttpResponse)> completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    transfer->mainLoop = &mainLoop_;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(transfer));
    }
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // request queued just after startQueued() is not left waiting.
    curl_multi_wakeup(multi_);
}

// Runs on the worker: every easy handle is made and used here only.
void CurlHttpTransport::startQueued() {
    std::deque<std::unique_ptr<Transfer>> batch;
    {
        // Swapping the whole queue out keeps the lock short: callers of send() do not wait while
        // handles are set up.
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
    }
    for (auto& transfer : batch) {
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        const HttpRequest& r = transfer->request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (r.method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (!r.body.empty() || r.method == "POST" || r.method == "PUT") {
            // libcurl does not copy this body, so it must stay in the Transfer until the handle is
            // done. The explicit size lets bodies with zero bytes go out whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
        // Only the fields the caller gives go out: curl's own defaults are switched off.
        for (const char* blank : {"Accept:", "Content-Type:", "Expect:"})
            transfer->headerList = curl_slist_append(transfer->headerList, blank);
        for (const auto& [name, value] : r.headers)
            transfer->headerList = curl_slist_append(transfer->headerList, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        // Seconds become milliseconds, 10.0 giving 10000. Zero or less is raised to 1 ms, because
        // 0 would mean no limit to libcurl.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, r.timeout) * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        if (!trustedCertificates_.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates_.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(multi_, easy);
        // Moving the unique_ptr leaves the Transfer at its address, so the raw pointers given to
        // libcurl above stay valid.
        running_.push_back(std::move(transfer));
    }
}

void CurlHttpTransport::finish(void* easy, int result) {
    auto it = std::find_if(running_.begin(), running_.end(),
                           [easy](const auto& transfer) { return transfer->easy == easy; });
    if (it == running_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    running_.erase(it);
    curl_multi_remove_handle(multi_, transfer->easy);
    HttpResponse& response = transfer->response;
    // An HTTP error such as 404 is still CURLE_OK here: it sets status and leaves errorCode at 0.
    if (result == CURLE_OK) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.status = 0;
        response.errorCode = result;
        response.errorText = curl_easy_strerror(static_cast<CURLcode>(result));
    }
    if (!transfer->completion) return;
    mainLoop_.post([completion = std::move(transfer->completion), response = std::move(response)]() mutable {
        completion(std::move(response));
    });
}

void CurlHttpTransport::run() {
    while (!stopping_) {
        startQueued();
        int active = 0;
        curl_multi_perform(multi_, &active);
        int left = 0;
        // Both fields are read before finish() runs, which matters because removing the handle
        // invalidates the message.
        while (CURLMsg* message = curl_multi_info_read(multi_, &left))
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        // Blocks until a socket is ready, a transfer's own timer runs out or send() wakes us; an idle
        // transport does not wake at all.
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
}

} // namespace platform
