// The firmware side of the device simulator: a mouse, receiver or remote control behind a simulated
// receiver that takes a transfer as the real one does. It acknowledges the start and every chunk, keeps
// what it received, checks the end frame's total and sum against it and reports success or failure.
// Faults are scripted per chunk: refused (negative or mismatching acknowledgement) or lost (no answer).
#pragma once

#include "support/SimulatedReceiver.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace devicesim {

enum class FirmwareTargetKind { mouse, receiver, remoteControl };

class SimulatedFirmwareTarget {
public:
    SimulatedFirmwareTarget(SimulatedReceiver& receiver, FirmwareTargetKind kind);

    // The chunk with this number is answered negatively (the mouse), with another chunk's number (the
    // remote control); the receiver does not check, so it takes the chunk as usual.
    void refuseChunk(std::int64_t index) { refused_.insert(index); }
    // The chunk with this number never arrives: nothing answers it.
    void loseChunk(std::int64_t index) { lost_.insert(index); }

    // The bytes of every chunk taken, in order.
    const std::vector<std::uint8_t>& received() const { return received_; }
    std::int64_t chunksTaken() const { return chunksTaken_; }
    // Set once the end frame came: whether its total and sum matched what arrived.
    std::optional<bool> result() const { return result_; }
    bool cancelled() const { return cancelled_; }

private:
    bool take(const std::vector<std::uint8_t>& report);
    bool takeMouse(const std::vector<std::uint8_t>& report);
    bool takeReceiver(const std::vector<std::uint8_t>& report);
    bool takeRemote(const std::vector<std::uint8_t>& report);
    // Whether the end frame's numbers describe exactly the bytes that arrived.
    bool judge(std::uint64_t total, std::uint64_t sum);
    void reply(std::vector<std::uint8_t> frame);

    SimulatedReceiver& receiver_;
    FirmwareTargetKind kind_;
    std::set<std::int64_t> refused_;
    std::set<std::int64_t> lost_;
    std::vector<std::uint8_t> received_;
    std::int64_t chunksTaken_ = 0;
    bool anyRefused_ = false;
    std::optional<bool> result_;
    bool cancelled_ = false;
};

} // namespace devicesim
