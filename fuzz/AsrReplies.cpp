// Replies of the cloud speech service are outside input: any message text goes through the client's
// reply path (the JSON reading, then the reply's members) of a recognition in progress, and must never
// crash, whatever its members hold.
#include "FuzzContext.h"
#include "voice/SVWebApiAsrService.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzContext();
    SVWebApiAsrService::sharedInstance().beginAsrIsTransferAudio(false,
                                                                 [](bool, const std::string&, bool) {});
    fuzzContext().loop.advance(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& client = SVWebApiAsrService::sharedInstance();
    client.didReceiveMessage(std::string(reinterpret_cast<const char*>(data), size));
    // A final reply ends the recognition's text, so the sentences of one input never pile up into the next.
    client.resultDictionary({{"status", 200}, {"data", {{"type", "LAST"}}}});
    return 0;
}
