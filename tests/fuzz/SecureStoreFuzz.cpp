// The secure store's file as a damaged disk or another program may leave it: any bytes. Opening never
// fails the game, and a value set afterwards is there when the store is opened again.
#include <cstdint>

#include "engine/storage/SecureStore.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::storage::SecureStore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyFolder("secure_store");
    fuzz::WriteFile(folder / SecureStore::kFileName, data, size);
    {
        SecureStore store(folder);
        store.Get("deviceHash");
        store.Has("");
        MX_FUZZ_CHECK(store.Set("fuzz", "value"));
    }
    SecureStore again(folder);
    MX_FUZZ_CHECK(again.Get("fuzz") == "value");
    return 0;
}
