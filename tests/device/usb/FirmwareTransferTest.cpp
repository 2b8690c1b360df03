// Whole firmware transfers through the receiver link against the simulated mouse, receiver and remote
// control, started through the device-command facade as the about pane starts them.
#include "FirmwareTestBed.h"
#include "support/SimulatedFirmwareTarget.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using devicesim::FirmwareTargetKind;
using devicesim::SimulatedFirmwareTarget;
using firmwaretest::dataBytes;
using firmwaretest::fileText;
using firmwaretest::FirmwareBed;
using firmwaretest::kByteHeader;
using firmwaretest::kLineHeader;

// The lists hold every posted outcome, so comparing against them also fails on a repeated or
// additional notification.
const std::vector<std::string> kSuccess = {"kUpdateOTASuccessNotification"};
const std::vector<std::string> kFailure = {"kUpdateOTAFailNotification"};

TEST(FirmwareTransfer, TheMouseTakesEveryChunkAndReportsSuccess) {
    FirmwareBed bed;
    SimulatedFirmwareTarget mouse(*bed.receiver, FirmwareTargetKind::mouse);
    const auto bytes = dataBytes(150);
    bed.mouseFile(fileText(kByteHeader, bytes));
    // The poll has to be running beforehand; otherwise finding it off at the end would not show
    // that the transfer stopped it.
    bed.commands.startTimer();

    SVMouseCommandManager::sharedInstance().sendStartOTAData();
    bed.context.loop.advance(1);
    EXPECT_EQ(mouse.received(), bytes);
    EXPECT_EQ(mouse.result(), std::optional<bool>(true));
    // The 150 bytes travel as three chunks, and progress is reported as each one goes out, before
    // it is acknowledged: 0/3, 1/3 and 2/3 give 0, 33 and 66. A finished mouse transfer therefore
    // shows in the notification and never as 100.
    EXPECT_EQ(bed.progress, (std::vector<double>{0, 33, 66}));
    EXPECT_EQ(bed.otaPosts, kSuccess);
    EXPECT_FALSE(bed.commands.isPolling()) << "the poll stays off while the mouse restarts";
    EXPECT_FALSE(bed.user().mouseIsConnect());
    EXPECT_TRUE(bed.notifications.empty()) << "the restart is not announced as a removal";

    // Takes away the frames of the transfer itself, so the next call returns just what was sent
    // during the following 5 s.
    bed.sent();
    bed.context.loop.advance(5);
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA54D04694C"}) << "the mouse is asked for again 5 s on";
}

TEST(FirmwareTransfer, AChunkTheMouseRefusesEndsTheTransferAsAFailure) {
    FirmwareBed bed;
    SimulatedFirmwareTarget mouse(*bed.receiver, FirmwareTargetKind::mouse);
    // Chunks count from 0: the mouse takes chunk 0 and refuses chunk 1, which is why one chunk is
    // counted as taken below.
    mouse.refuseChunk(1);
    bed.mouseFile(fileText(kByteHeader, dataBytes(150)));
    // The count is taken before the start so that the check below measures just the one restart
    // caused by the failure, whatever the setup already started.
    const int pollStarts = bed.commands.pollStarts;

    SVMouseCommandManager::sharedInstance().sendStartOTAData();
    bed.context.loop.advance(1);
    EXPECT_EQ(mouse.chunksTaken(), 1);
    // The end frame goes out at once, with totals not yet computed, and the mouse refuses it.
    EXPECT_EQ(mouse.result(), std::optional<bool>(false));
    EXPECT_EQ(bed.commands.otaDataTotalLength(), 0);
    EXPECT_EQ(bed.otaPosts, kFailure);
    EXPECT_EQ(bed.commands.pollStarts, pollStarts + 1);
    EXPECT_TRUE(bed.commands.isPolling());
    // Unlike after a success, the mouse stays marked connected, since a refused update does not
    // make it restart.
    EXPECT_TRUE(bed.user().mouseIsConnect());
}

TEST(FirmwareTransfer, AChunkThatNeverArrivesLeavesTheTransferWhereItIs) {
    FirmwareBed bed;
    SimulatedFirmwareTarget mouse(*bed.receiver, FirmwareTargetKind::mouse);
    mouse.loseChunk(1);
    bed.mouseFile(fileText(kByteHeader, dataBytes(150)));

    SVMouseCommandManager::sharedInstance().sendStartOTAData();
    // Two minutes pass without an answer to chunk 1. No retry completes it and no timeout reports
    // a failure: the index stays at 1, and the 33 was already reported when that chunk went out.
    bed.context.loop.advance(120);
    EXPECT_EQ(mouse.chunksTaken(), 1);
    EXPECT_EQ(mouse.result(), std::nullopt);
    EXPECT_TRUE(bed.otaPosts.empty());
    EXPECT_EQ(bed.progress, (std::vector<double>{0, 33}));
    EXPECT_EQ(bed.commands.currentOTAIndex(), 1);
}

TEST(FirmwareTransfer, AStartedTransferCanBeCancelled) {
    FirmwareBed bed;
    SimulatedFirmwareTarget mouse(*bed.receiver, FirmwareTargetKind::mouse);
    // Losing the first chunk keeps the transfer open. Ten bytes would otherwise be through within
    // the first advance, leaving nothing to cancel.
    mouse.loseChunk(0);
    bed.mouseFile(fileText(kByteHeader, dataBytes(10)));
    auto& facade = SVMouseCommandManager::sharedInstance();
    facade.sendStartOTAData();
    bed.context.loop.advance(1);
    facade.sendCancelOTAData();
    bed.context.loop.advance(1);
    EXPECT_TRUE(mouse.cancelled());
    EXPECT_EQ(bed.otaPosts, std::vector<std::string>{"kUpdateOTACancelNotification"});
    EXPECT_TRUE(bed.commands.isPolling()) << "the poll follows the mouse again once it left its update mode";
}

TEST(FirmwareTransfer, TheReceiverTakesItsOwnFirmware) {
    FirmwareBed bed;
    SimulatedFirmwareTarget dongle(*bed.receiver, FirmwareTargetKind::receiver);
    const auto bytes = dataBytes(120);
    bed.dongleFile(fileText(kLineHeader, bytes));

    SVMouseCommandManager::sharedInstance().sendStartOTADongleData();
    bed.context.loop.advance(1);
    EXPECT_EQ(dongle.received(), bytes);
    EXPECT_EQ(dongle.result(), std::optional<bool>(true));
    // Here progress counts acknowledged chunks, so the three chunks give 1/3, 2/3 and 3/3, ending
    // at 100, where the mouse transfer starts at 0 and ends at 66.
    EXPECT_EQ(bed.progress, (std::vector<double>{33, 66, 100}));
    EXPECT_EQ(bed.otaPosts, kSuccess);
    EXPECT_FALSE(bed.user().mouseIsConnect());
    // The leading newline ties the match to the start of a log line.
    EXPECT_NE(bed.appLog().find("\nreceiveData=0dabc2"), std::string::npos)
        << "each acknowledgement is logged";
}

TEST(FirmwareTransfer, TheReceiverTransferIsNotStartedOverBluetooth) {
    FirmwareBed bed;
    SimulatedFirmwareTarget dongle(*bed.receiver, FirmwareTargetKind::receiver);
    bed.dongleFile(fileText(kLineHeader, dataBytes(10)));
    bed.user().setBleConnect(true);
    SVMouseCommandManager::sharedInstance().sendStartOTADongleData();
    bed.context.loop.advance(1);
    // Both checks are needed: not even a start frame may leave, and the receiver must not have
    // taken a chunk.
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(dongle.chunksTaken(), 0);
}

TEST(FirmwareTransfer, TheRemoteControlTakesEveryChunk) {
    FirmwareBed bed;
    // Device type 4 turns the same start command into a remote control's transfer, so it has to be
    // set before the command is given.
    bed.item().setDeviceType(4);
    SimulatedFirmwareTarget remote(*bed.receiver, FirmwareTargetKind::remoteControl);
    const auto bytes = dataBytes(112);
    bed.mouseFile(fileText(kByteHeader, bytes));

    SVMouseCommandManager::sharedInstance().sendStartOTAData();
    bed.context.loop.advance(1);
    EXPECT_EQ(remote.received(), bytes);
    EXPECT_EQ(remote.result(), std::optional<bool>(true));
    EXPECT_EQ(bed.otaPosts, kSuccess);
    EXPECT_FALSE(bed.user().mouseIsConnect());
    bed.sent();
    // Six seconds reach past the 5 s after which a mouse would be asked for again.
    bed.context.loop.advance(6);
    EXPECT_TRUE(bed.sent().empty()) << "nothing is asked after a remote control's transfer";
}

TEST(FirmwareTransfer, ARemoteControlNamingAnotherChunkEndsTheTransfer) {
    FirmwareBed bed;
    bed.item().setDeviceType(4);
    SimulatedFirmwareTarget remote(*bed.receiver, FirmwareTargetKind::remoteControl);
    // Refusing the very first chunk shows that the transfer can end before anything was taken. The
    // failure then turns the poll back on, as it does for a mouse.
    remote.refuseChunk(0);
    bed.mouseFile(fileText(kByteHeader, dataBytes(112)));

    SVMouseCommandManager::sharedInstance().sendStartOTAData();
    bed.context.loop.advance(1);
    EXPECT_EQ(remote.chunksTaken(), 0);
    EXPECT_EQ(remote.result(), std::optional<bool>(false));
    EXPECT_EQ(bed.otaPosts, kFailure);
    EXPECT_TRUE(bed.commands.isPolling());
}

} // namespace
