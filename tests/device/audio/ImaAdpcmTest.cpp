#include "device/audio/ImaAdpcm.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

struct StreamCase {
    const char* name;
    AdpcmState start;
    std::vector<std::uint8_t> codes;
    std::size_t samples;
    std::vector<std::int16_t> expected;
    AdpcmState end;
};

class AdpcmDecodeTest : public testing::TestWithParam<StreamCase> {};

TEST_P(AdpcmDecodeTest, DecodesLowNibbleFirstAndCarriesTheState) {
    const StreamCase& c = GetParam();
    AdpcmState state = c.start;
    std::vector<std::int16_t> out(c.samples, -1);
    EXPECT_EQ(adpcmDecode(state, c.codes, out), c.expected.size());
    out.resize(c.expected.size());
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(state.valprev, c.end.valprev);
    EXPECT_EQ(state.index, c.end.index);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, AdpcmDecodeTest,
    testing::Values(StreamCase{"ZeroThenSeven", {0, 0}, {0x70}, 2, {0, 11}, {11, 8}},
                    StreamCase{"Sevens", {0, 0}, {0x77, 0x77}, 4, {11, 41, 104, 240}, {240, 32}},
                    StreamCase{"SignOnly", {0, 0}, {0x08}, 1, {0}, {0, 0}},
                    StreamCase{"ClampsAtTheTop", {32760, 88}, {0x07}, 1, {32767}, {32767, 88}},
                    StreamCase{"ClampsAtTheBottom", {-32760, 88}, {0x0f}, 1, {-32768}, {-32768, 88}},
                    StreamCase{"OddCountLeavesTheHighNibble", {0, 0}, {0x70}, 1, {0}, {0, 0}},
                    StreamCase{"NothingToDecode", {5, 3}, {0x77}, 0, {}, {5, 3}},
                    StreamCase{"AnIndexAboveTheTable", {0, 200}, {0x01}, 1, {12286}, {12286, 87}},
                    StreamCase{"StopsAtTheEndOfTheCodes", {0, 0}, {0x70}, 4, {0, 11}, {11, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdpcmDecodePacketTest, TakesItsStateFromTheHeader) {
    // Predictor 0x0100 (LE), step index 0, an unread byte, then the codes.
    const std::vector<std::uint8_t> packet = {0x00, 0x01, 0x00, 0xee, 0x70};
    std::vector<std::int16_t> out(2);
    EXPECT_EQ(adpcmDecodePacket(packet, out), 2u);
    EXPECT_EQ(out, (std::vector<std::int16_t>{256, 267}));
}

TEST(AdpcmDecodePacketTest, AStepIndexAboveTheTableCountsAsTheLast) {
    std::vector<std::int16_t> high(1);
    std::vector<std::int16_t> last(1);
    adpcmDecodePacket(std::vector<std::uint8_t>{0, 0, 200, 0, 0x01}, high);
    adpcmDecodePacket(std::vector<std::uint8_t>{0, 0, 88, 0, 0x01}, last);
    EXPECT_EQ(high, last);
    EXPECT_EQ(high[0], 32767 / 8 + 32767 / 4);
}

TEST(AdpcmDecodePacketTest, APacketWithoutItsHeaderGivesNothing) {
    std::vector<std::int16_t> out(4, 7);
    EXPECT_EQ(adpcmDecodePacket(std::vector<std::uint8_t>{0, 0, 0}, out), 0u);
    EXPECT_EQ(out, (std::vector<std::int16_t>(4, 7)));
}

TEST(ImaDecoderTest, HighNibbleFirstUsesTheSharedState) {
    imaSetDecoderState(0, 0);
    std::vector<std::int16_t> out(2);
    EXPECT_EQ(imaDecodeHighNibbleFirst(out, std::vector<std::uint8_t>{0x70}), 2u);
    EXPECT_EQ(out, (std::vector<std::int16_t>{11, 13}));
    EXPECT_EQ(imaDecoderPredictor(), 13);
    EXPECT_EQ(imaDecoderStepIndex(), 7);
}

TEST(ImaDecoderTest, LowNibbleFirstMatchesTheStreamDecoder) {
    imaSetDecoderState(0, 0);
    std::vector<std::int16_t> out(4);
    imaDecodeLowNibbleFirst(out, std::vector<std::uint8_t>{0x77, 0x77});
    EXPECT_EQ(out, (std::vector<std::int16_t>{11, 41, 104, 240}));
}

TEST(ImaDecoderTest, AStateFromOutsideAboveTheTableCountsAsTheLast) {
    imaSetDecoderState(100, 500);
    EXPECT_EQ(imaDecoderStepIndex(), 88);
    EXPECT_EQ(imaDecoderPredictor(), 100);
}

TEST(ImaDecoderTest, TheCallersStateIsReadAndWrittenBack) {
    imaSetDecoderState(0, 0);
    ImaDecoderState state{0, 0};
    std::vector<std::int16_t> out(2);
    imaDecodeHighNibbleFirstWithState(out, std::vector<std::uint8_t>{0x70}, state);
    EXPECT_EQ(state.predictor, 13);
    EXPECT_EQ(state.stepIndex, 7);
    imaDecodeLowNibbleFirstWithState(out, std::vector<std::uint8_t>{0x07}, state);
    EXPECT_EQ(out[0], 38);
    // The shared state is not touched by the caller's.
    EXPECT_EQ(imaDecoderPredictor(), 0);
}

TEST(ImaDecoderTest, TheOutputIsCutToWhatItHolds) {
    imaSetDecoderState(0, 0);
    std::vector<std::int16_t> out(3);
    EXPECT_EQ(imaDecodeHighNibbleFirst(out, std::vector<std::uint8_t>{0x77, 0x77}), 3u);
}

TEST(ImaDecoderTest, OneNibble) {
    std::int16_t predictor = 32760;
    std::uint16_t index = 88;
    EXPECT_EQ(imaDecodeNibble(0xf7, predictor, index), 32767);
    EXPECT_EQ(index, 88);
}

std::vector<std::int16_t> sine(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t k = 0; k < count; ++k)
        samples[k] = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * k / 16000.0));
    return samples;
}

TEST(AdpcmEncodeTest, TheDecoderFollowsTheEncodersState) {
    const std::vector<std::int16_t> input = sine(1001);
    // One sample at a time, the encoder's predictor after each sample is what the decoder must produce.
    AdpcmState single;
    std::vector<std::int16_t> tracked;
    std::vector<std::uint8_t> codes;
    for (std::int16_t sample : input) {
        std::uint8_t byte = 0xff;
        adpcmEncode(single, std::span(&sample, 1), std::span(&byte, 1));
        EXPECT_EQ(byte & 0xf0, 0) << "a lone code sits in the low nibble";
        tracked.push_back(static_cast<std::int16_t>(single.valprev));
        codes.push_back(byte);
    }

    AdpcmState whole;
    std::vector<std::uint8_t> packed((input.size() + 1) / 2);
    adpcmEncode(whole, input, packed);
    EXPECT_EQ(whole.valprev, single.valprev);
    EXPECT_EQ(whole.index, single.index);
    for (std::size_t k = 0; k < codes.size(); ++k)
        EXPECT_EQ((packed[k / 2] >> (k % 2 * 4)) & 0x0f, codes[k]) << "code " << k;

    AdpcmState decoder;
    std::vector<std::int16_t> decoded(input.size());
    adpcmDecode(decoder, packed, decoded);
    EXPECT_EQ(decoded, tracked);
    EXPECT_EQ(decoder.valprev, whole.valprev);
    EXPECT_EQ(decoder.index, whole.index);
    // After the step size has settled, the decoded sine stays near the input.
    for (std::size_t k = 100; k < input.size(); ++k)
        EXPECT_NEAR(decoded[k], input[k], 1500) << k;
}

TEST(AdpcmEncodeTest, ResetStartsTheStreamAgain) {
    AdpcmState state{1234, 40};
    adpcmResetState(state);
    EXPECT_EQ(state.valprev, 0);
    EXPECT_EQ(state.index, 0);
}

} // namespace
