// The string kit's digest and base64 of 1 MiB against the same libcrypto calls made directly, to see what
// the wrappers (text in, text out, hex and chunking) add.
#include "General/QZKit/NSString+QZ.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <random>
#include <string>

namespace {

// The bytes are built once, on the first call, from a generator with a fixed seed, so every run
// digests and encodes the same input. Returning a reference means the calls inside the timed loops
// copy nothing.
const std::string& mebibyte() {
    static const std::string data = [] {
        std::string bytes(std::size_t{1} << 20, '\0');
        std::mt19937 random(7);
        for (char& c : bytes)
            c = static_cast<char>(random());
        return bytes;
    }();
    return data;
}

void Md5Kit(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NSStringQZ::sv_md5(mebibyte()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte().size()));
}

void Md5Direct(benchmark::State& state) {
    // EVP_MAX_MD_SIZE leaves room for any digest libcrypto can produce; MD5 fills only the first
    // 16 bytes, and size receives that length.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    for (auto _ : state) {
        EVP_Digest(mebibyte().data(), mebibyte().size(), digest, &size, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte().size()));
}

void Base64Kit(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NSStringQZ::sv_base64EncodeString(mebibyte()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte().size()));
}

void Base64Direct(benchmark::State& state) {
    for (auto _ : state) {
        // Base64 writes four characters for every started group of three bytes: 1,048,576 bytes
        // make 349,526 groups, so 1,398,104 characters. EVP_EncodeBlock also writes a closing NUL,
        // which falls on the string's own terminator.
        std::string out(4 * ((mebibyte().size() + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(mebibyte().data()),
                        static_cast<int>(mebibyte().size()));
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mebibyte().size()));
}

} // namespace

BENCHMARK(Md5Kit);
BENCHMARK(Md5Direct);
BENCHMARK(Base64Kit);
BENCHMARK(Base64Direct);
