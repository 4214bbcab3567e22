// A fuzz target without libFuzzer. With no argument it runs every seed through
// the target (a test of every build, sanitized ones included); with files it
// runs each of them (a finding's input replays this way on any build); with
// --write-seeds DIR [DICT] it writes the seeds, and the dictionary when asked,
// for libFuzzer to start from.
#include "fuzz/fuzztarget.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

int run(const std::string &input)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
}

bool writeFile(const std::filesystem::path &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    return bool(out.flush());
}

// libFuzzer's dictionary format: one quoted word a line, bytes outside plain ASCII as \xNN.
std::string dictionaryEntry(const std::string &word)
{
    std::string line = "\"";
    for (const unsigned char c : word) {
        char escaped[8];
        const bool plain = c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
        std::snprintf(escaped, sizeof escaped, plain ? "%c" : "\\x%02X", c);
        line += escaped;
    }
    return line + "\"\n";
}

int writeSeeds(const std::filesystem::path &dir, const char *dictionaryPath)
{
    std::filesystem::create_directories(dir);
    const auto inputs = cq::fuzz::seeds();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "seed-%03zu", i);
        if (!writeFile(dir / name, inputs[i]))
            return 1;
    }
    if (dictionaryPath) {
        std::string dict;
        for (const std::string &word : cq::fuzz::dictionary())
            dict += dictionaryEntry(word);
        if (!writeFile(dictionaryPath, dict))
            return 1;
    }
    std::printf("%zu seeds in %s\n", inputs.size(), dir.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--write-seeds") == 0)
        return writeSeeds(argv[2], argc >= 4 ? argv[3] : nullptr);
    std::size_t count = 0;
    if (argc == 1) {
        for (const std::string &seed : cq::fuzz::seeds()) {
            run(seed);
            ++count;
        }
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        run(std::string(std::istreambuf_iterator<char>(in), {}));
        ++count;
    }
    std::printf("%zu inputs ran\n", count);
    return count > 0 ? 0 : 1;
}
