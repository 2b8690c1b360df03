// The download task: a whole reply body written to a file of the caller's choosing.
#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/SafeFileName.h"

#include <strings.h>

namespace {

// Download failures that are neither the transport's nor the server's: the name or the disk.
constexpr std::int64_t kDownloadRefused = -3;

// The name a "Content-Disposition: attachment; filename=..." header gives, quoted or not.
std::string dispositionName(const std::string& header) {
    const char* at = strcasestr(header.c_str(), "filename=");
    if (!at) return {};
    std::string name(at + 9);
    if (!name.empty() && name.front() == '"') {
        const auto close = name.find('"', 1);
        return name.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return name.substr(0, name.find(';'));
}

// The last component of the address's path, as the server names the file when it says nothing else.
std::string addressName(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const auto scheme = path.find("://");
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || (scheme != std::string::npos && slash < scheme + 3)) return {};
    return path.substr(slash + 1);
}

} // namespace

void SVHttpRequestManager::downloadTaskWithRequest(platform::HttpRequest request,
                                                   SVDownloadDestination destination,
                                                   SVDownloadCompletion completionHandler) {
    const std::string url = request.url;
    auto finish = [completionHandler](bool success, std::variant<std::string, SVError> result) {
        if (completionHandler) completionHandler(success, result);
    };
    urlSessionManager().send(std::move(request), [url, destination, finish](platform::HttpResponse response) {
        if (!response.transferred()) return finish(false, SVError{response.errorText, response.errorCode});
        if (response.status < 200 || response.status > 299)
            return finish(false,
                          SVError{"download refused with HTTP status " + std::to_string(response.status),
                                  response.status});
        std::string suggested = dispositionName(response.header("Content-Disposition"));
        if (suggested.empty()) suggested = addressName(url);
        const std::string name = platform::safeBaseName(suggested);
        const std::string path = name.empty() || !destination ? std::string() : destination(name);
        if (path.empty()) return finish(false, SVError{"download has no usable file name", kDownloadRefused});
        if (const auto failed = platform::writeFileAtomically(path, response.body); !failed.empty())
            return finish(false, SVError{"download not written: " + failed, kDownloadRefused});
        finish(true, path);
    });
}
