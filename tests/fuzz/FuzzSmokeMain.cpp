// The fuzz smoke run of the ordinary build: every seed input in the folder named on the command line goes
// once through the target's LLVMFuzzerTestOneInput, without the fuzzer. A broken round trip aborts
// (FUZZ_CHECK); a folder without seeds fails too, so that a lost corpus is not taken for a pass.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::vector<std::filesystem::path> aSeeds;
    for (std::filesystem::directory_iterator it(argv[1], error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error))
            aSeeds.push_back(it->path());
    if (error || aSeeds.empty()) {
        std::fprintf(stderr, "no seed inputs in %s\n", argv[1]);
        return 1;
    }
    for (const std::filesystem::path& seed : aSeeds) {
        std::ifstream file(seed, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::printf("%s\n", seed.filename().string().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu seed inputs\n", aSeeds.size());
    return 0;
}
