// The native AI chat: the history goes to the server enciphered, and the answer comes back as pieces
// that the current turn takes up one after the other.
#include "General/QZKit/NSString+QZ.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVNetBaseScene.h"
#include "platform/foundation/Context.h"
#include "translate/SVAIContentModel.h"

#include <algorithm>

namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t kHistoryTurns = 5;
// Short pauses between pieces let the page show the answer growing instead of jumping to its end.
constexpr double kPiecePause = 0.005;
constexpr double kChunkPause = 0.05;
constexpr std::size_t kChunkSize = 1024;

platform::RunLoop& loop() {
    return platform::Context::current().runLoop();
}

void report(const SVChatCallback& callback, const SVChatTurn& turn) {
    if (callback) callback(true, turn);
}

// The last five turns, oldest first: each question, and the answer of each finished turn.
std::string chatBody(const std::vector<SVChatTurn>& turns) {
    json messages = json::array();
    for (auto it = turns.end() - static_cast<std::ptrdiff_t>(std::min(turns.size(), kHistoryTurns));
         it != turns.end(); ++it) {
        messages.push_back({{"role", "user"}, {"content", (*it)->question()}});
        if ((*it)->isFinished())
            messages.push_back({{"role", "assistant"}, {"content", (*it)->lastAnswer()}});
    }
    const std::string key = platform::Context::current().config().value("SVChatCipherKey");
    return NSStringQZ::AES128ECBEncryptWithKey(NSStringQZ::convertToJsonData(messages), key)
        .value_or(std::string());
}

// Takes up the pieces from `next` on: each piece with a "data" object becomes the answer and is reported,
// the next one follows after a pause; after the last, an unfinished turn is finished and reported once more.
void takeUpPieces(std::shared_ptr<const std::vector<std::string>> pieces, std::size_t next, SVChatTurn turn,
                  SVChatCallback callback) {
    for (; next < pieces->size(); ++next) {
        const auto text = SVAIContentModel::dataText((*pieces)[next]);
        if (!text) continue;
        turn->setAnswer(*text);
        report(callback, turn);
        loop().after(kPiecePause,
                     [pieces, next, turn, callback] { takeUpPieces(pieces, next + 1, turn, callback); });
        return;
    }
    if (turn->isFinished()) return;
    turn->setIsFinished(true);
    report(callback, turn);
}

void readChunks(std::shared_ptr<const std::string> body, std::size_t offset, double deadline, SVChatTurn turn,
                SVChatCallback callback) {
    if (offset >= body->size() || loop().now() >= deadline) return;
    if (const auto text = SVAIContentModel::lastDataText(std::string_view(*body).substr(offset, kChunkSize)))
        turn->setAnswer(*text);
    report(callback, turn);
    loop().after(kChunkPause, [body, offset, deadline, turn, callback] {
        readChunks(body, offset + kChunkSize, deadline, turn, callback);
    });
}

} // namespace

void SVHttpRequestManager::chatGPT(const std::vector<SVChatTurn>& turns, SVChatTurn currentModel,
                                   SVChatCallback callback) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = SVNetBaseScene::serverBaseURL() + "/chat";
    request.headers = {{"Accept", "text/event-stream"}, {"Content-Type", "application/json"}};
    request.body = chatBody(turns);
    request.timeout = SVHttpRequestManager::kDefaultTimeout;
    urlSessionManager().send(std::move(request), [currentModel, callback](platform::HttpResponse response) {
        if (!response.transferred()) {
            if (callback) callback(false, SVError{response.errorText, response.errorCode});
            return;
        }
        auto pieces =
            std::make_shared<const std::vector<std::string>>(SVAIContentModel::pieces(response.body));
        takeUpPieces(std::move(pieces), 0, currentModel, callback);
    });
}

void SVHttpRequestManager::resumeDataTaskWithRequest(platform::HttpRequest request,
                                                     platform::HttpTransport& session,
                                                     SVChatTurn currentModel, SVChatCallback callback) {
    const double deadline = loop().now() + request.timeout;
    session.send(std::move(request), [deadline, currentModel, callback](platform::HttpResponse response) {
        if (!response.transferred()) return;
        readChunks(std::make_shared<const std::string>(std::move(response.body)), 0, deadline, currentModel,
                   callback);
    });
}
