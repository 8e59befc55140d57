// The quick JSON reader against the library's parser: whatever text the quick path takes, the
// library reads too, into the same tree, for both kinds of object the game uses.
#include <cstdint>

#include "engine/core/JsonReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/SameJsonTree.h"

namespace {

template <class BasicJson>
void Compare(std::string_view text) {
    BasicJson quick;
    if (!engine::JsonReader::TryRead(text, quick)) return;
    const BasicJson library = BasicJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    MX_FUZZ_CHECK(!library.is_discarded());
    MX_FUZZ_CHECK(mx::test::SameJsonTree(quick, library));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Compare<nlohmann::json>(text);
    Compare<nlohmann::ordered_json>(text);
    return 0;
}
