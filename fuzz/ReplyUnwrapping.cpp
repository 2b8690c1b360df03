// Server replies are outside input: any body, under any of the content types, must give a flag and a
// result for every reply kind and both envelopes, and never crash. The first byte picks the content type.
#include "FuzzContext.h"
#include "core/net/SVAccountBaseScene.h"
#include "core/net/SVReplyUnwrapper.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

template <class Base> class FuzzScene : public Base {
public:
    FuzzScene(std::int64_t kind, std::string inner) : kind_(kind), inner_(std::move(inner)) {}
    std::int64_t resultBackType() override { return kind_; }
    std::string resultDataTwoFloorParsingField() override { return inner_; }

private:
    std::int64_t kind_;
    std::string inner_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::array<const char*, 3> types = {"application/json", "text/plain; charset=utf-8",
                                                  "text/xml"};
    platform::HttpResponse response;
    response.status = 200;
    response.headers = {{"Content-Type", types[data[0] % types.size()]}};
    response.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const std::int64_t kind : {0, 1, 2, 3, 4, 9})
        for (const char* inner : {"", "list"}) {
            FuzzScene<SVNetBaseScene> standard(kind, inner);
            FuzzScene<SVAccountBaseScene> account(kind, inner);
            SVReplyUnwrapper::unwrap(standard, response);
            SVReplyUnwrapper::unwrap(account, response);
        }
    return 0;
}
