// The one worker thread that runs every web-socket connection of the app, with its I/O context and the
// TLS settings all secure connections share (peer certificate checked against the trusted CAs).
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <string>
#include <thread>

namespace platform {

class BeastNetwork {
public:
    // `caFile`: a PEM file of the CAs to trust; empty for the system's own.
    explicit BeastNetwork(const std::string& caFile);
    // Abandons the connections still running, then joins the worker.
    ~BeastNetwork();
    BeastNetwork(const BeastNetwork&) = delete;
    BeastNetwork& operator=(const BeastNetwork&) = delete;

    // Before the I/O context, so the connections it still holds at the end go first.
    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
    boost::asio::io_context io;

private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::thread worker_;
};

} // namespace platform
