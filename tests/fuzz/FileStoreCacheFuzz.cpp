// The file-store cache index as a damaged disk may leave it: any bytes. Loading never fails the game,
// and a record set afterwards is there when the index is loaded again.
#include <cstdint>

#include "src/content/download/FileStoreCache.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyFolder("file_store_cache");
    const auto index = folder / "file_store_index.json";
    fuzz::WriteFile(index, data, size);
    const auto local = folder / "levels_catalogue.json";
    const std::uint8_t body[3] = {'{', '}', '\n'};
    fuzz::WriteFile(local, body, sizeof body);
    {
        mx::FileStoreCache cache(index);
        cache.HashOf(local);
        cache.HashOf(folder / "missing");
        cache.Set(local, "3f2a", sizeof body);
    }
    mx::FileStoreCache again(index);
    MX_FUZZ_CHECK(again.HashOf(local) == "3f2a");
    return 0;
}
