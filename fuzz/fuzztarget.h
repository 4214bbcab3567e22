#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target defines: libFuzzer's entry, which must hold up whatever
// bytes it is given, and the inputs it starts from, written by our own code so
// they follow the formats as the game and the server write them today.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace cq::fuzz
{

std::vector<std::string> seeds();

// Words worth trying in any place of an input (keys, markers, addresses); may be empty.
std::vector<std::string> dictionary();

inline std::string_view text(const std::uint8_t *data, std::size_t size)
{
    return { reinterpret_cast<const char *>(data), size };
}

// A property of the reader that this input breaks: says which and aborts, so
// that libFuzzer keeps the input as a finding.
void require(bool holds, const char *what);

} // namespace cq::fuzz
