/*
 * Writes small WAV files built from byte helpers and checks what WavFile::read makes of them: the
 * layout it reports for playable ones and the reason it gives for refusing others. Both table
 * tests go through the fixture's read, which puts the bytes into a temporary file first, so the
 * reader meets a real file with a real length. The expected offsets follow from the sizes of the
 * chunks before the samples, so a change to a builder shifts them.
 */
#include "platform/audio/WavFile.h"

#include "platform/foundation/AtomicFile.h"
#include "support/TestContext.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using platform::WavFile;

using test::wavChunk;
using test::wavFile;

std::string fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    return wavChunk("fmt ", test::wavFormat(format, channels, rate, bits));
}

// A format chunk of the extensible kind, whose sub-format names the encoding.
std::string extensible(std::uint16_t subFormat, std::uint16_t channels, std::uint16_t bits) {
    using test::littleEndian;
    // After the 16 bytes of a plain format chunk come a 2-byte length and the 22 bytes it
    // announces: 2 for the valid bits, 4 for the channel mask and 16 for the sub-format, whose
    // first 2 bytes carry the encoding and whose other 14 are filler here. The chunk body is 40
    // bytes in all.
    return wavChunk("fmt ", test::wavFormat(0xFFFE, channels, 48000, bits) + littleEndian(22, 2) +
                                littleEndian(bits, 2) + littleEndian(3, 4) + littleEndian(subFormat, 2) +
                                std::string(14, 'g'));
}

// 100 bytes divide evenly into frames of 2 and of 4 bytes, so the plain cases lose nothing to
// rounding.
const std::string kSamples(100, 's');

class WavFileTest : public ::testing::Test {
protected:
    std::optional<WavFile> read(const std::string& bytes, std::string& error) {
        // Replaces the file of the case before, as the cases share one path.
        platform::writeFileAtomically(path, bytes);
        return WavFile::read(path, error);
    }

    platform::TestContext context;
    std::string path = context.paths().temporary() + "/sound.wav";
};

TEST_F(WavFileTest, TheLayoutOfPlayableFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        WavFile::Encoding encoding;
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint32_t frameSize;
        std::uint64_t dataOffset;
        std::uint64_t dataSize;
    };
    // Samples normally start at 44: 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data
    // chunk header. The extensible chunk's 40 bytes make it 68, and a LIST chunk of 8 + 3 bytes
    // with its pad byte makes it 56. In the last case 5000 bytes are claimed and 101 are there;
    // whole frames of 2 bytes leave 100.
    const Case cases[] = {
        {"16-bit mono", wavFile(fmt(1, 1, 16000, 16) + wavChunk("data", kSamples)),
         WavFile::Encoding::Signed16, 1, 16000, 2, 44, 100},
        {"8-bit stereo", wavFile(fmt(1, 2, 8000, 8) + wavChunk("data", kSamples)),
         WavFile::Encoding::Unsigned8, 2, 8000, 2, 44, 100},
        {"floating point", wavFile(fmt(3, 1, 44100, 32) + wavChunk("data", kSamples)),
         WavFile::Encoding::Float32, 1, 44100, 4, 44, 100},
        {"extensible 24-bit", wavFile(extensible(1, 2, 24) + wavChunk("data", std::string(96, 's'))),
         WavFile::Encoding::Signed24, 2, 48000, 6, 68, 96},
        {"odd chunk before the data is padded",
         wavFile(fmt(1, 1, 16000, 16) + wavChunk("LIST", "abc") + "\0"s + wavChunk("data", kSamples)),
         WavFile::Encoding::Signed16, 1, 16000, 2, 56, 100},
        {"header claims more than the file holds",
         wavFile(fmt(1, 1, 16000, 16) + wavChunk("data", kSamples + "s", 5000)), WavFile::Encoding::Signed16,
         1, 16000, 2, 44, 100},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto wav = read(c.bytes, error);
        ASSERT_TRUE(wav) << c.name << ": " << error;
        EXPECT_EQ(wav->encoding(), c.encoding) << c.name;
        EXPECT_EQ(wav->channels(), c.channels) << c.name;
        EXPECT_EQ(wav->sampleRate(), c.rate) << c.name;
        EXPECT_EQ(wav->frameSize(), c.frameSize) << c.name;
        EXPECT_EQ(wav->dataOffset(), c.dataOffset) << c.name;
        EXPECT_EQ(wav->dataSize(), c.dataSize) << c.name;
    }
}

TEST_F(WavFileTest, BrokenFilesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    // A third argument to wavChunk is the size the chunk declares, here 16 with 8 bytes present.
    // In the last case 3 bytes are less than one stereo 16-bit frame of 4, which counts as no
    // samples.
    const Case cases[] = {
        {"not RIFF", "RIFX" + wavFile(fmt(1, 1, 16000, 16)).substr(4), "is not a RIFF/WAVE file"},
        {"cut inside the RIFF header", "RIFF\x10\0"s, "is not a RIFF/WAVE file"},
        {"empty file", "", "is not a RIFF/WAVE file"},
        {"no chunks", wavFile(""), "has no format chunk"},
        {"samples before the format", wavFile(wavChunk("data", kSamples) + fmt(1, 1, 16000, 16)),
         "has its samples before their format"},
        {"short format chunk", wavFile(wavChunk("fmt ", std::string(14, '\0'))), "has a short format chunk"},
        {"format chunk beyond the file", wavFile(wavChunk("fmt ", std::string(8, '\1'), 16)),
         "has a short format chunk"},
        {"12-bit samples", wavFile(fmt(1, 1, 16000, 12) + wavChunk("data", kSamples)), "12 bits"},
        {"compressed samples", wavFile(fmt(2, 1, 16000, 16) + wavChunk("data", kSamples)), "format 2"},
        {"no channels", wavFile(fmt(1, 0, 16000, 16) + wavChunk("data", kSamples)), "0 channels"},
        {"no sample rate", wavFile(fmt(1, 1, 0, 16) + wavChunk("data", kSamples)), "at 0 Hz"},
        {"64-bit floating point", wavFile(fmt(3, 1, 16000, 64) + wavChunk("data", kSamples)), "64 bits"},
        {"extensible of another kind", wavFile(extensible(2, 1, 16) + wavChunk("data", kSamples)),
         "format 2"},
        {"no data chunk", wavFile(fmt(1, 1, 16000, 16)), "has no samples"},
        {"empty data", wavFile(fmt(1, 1, 16000, 16) + wavChunk("data", "")), "has no samples"},
        {"less than one frame", wavFile(fmt(1, 2, 16000, 16) + wavChunk("data", "abc")), "has no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(read(c.bytes, error)) << c.name;
        // The table holds a telling part of the message, so the rest of its wording may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(WavFileTest, AMissingFileCannotBeOpened) {
    std::string error;
    EXPECT_FALSE(WavFile::read(path + ".missing", error));
    EXPECT_EQ(error, "cannot be opened");
}

} // namespace
