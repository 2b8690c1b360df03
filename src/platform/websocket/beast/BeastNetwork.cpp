#include "platform/websocket/beast/BeastNetwork.h"

#include "platform/foundation/Log.h"

#include <openssl/ssl.h>

namespace platform {

BeastNetwork::BeastNetwork(const std::string& caFile) : work_(boost::asio::make_work_guard(io)) {
    boost::system::error_code trouble;
    tls.set_verify_mode(boost::asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    if (caFile.empty())
        tls.set_default_verify_paths(trouble);
    else
        tls.load_verify_file(caFile, trouble);
    // Without trusted CAs every secure connection fails its certificate check, which is the safe outcome.
    if (trouble) Log::write("web socket: cannot load the trusted certificates: " + trouble.message());
    worker_ = std::thread([this] {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& e) {
                Log::write(std::string("web socket: the worker caught ") + e.what());
            }
        }
    });
}

BeastNetwork::~BeastNetwork() {
    work_.reset();
    io.stop();
    worker_.join();
}

} // namespace platform
