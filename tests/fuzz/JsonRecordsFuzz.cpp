// JSON records as the game reads server replies and downloaded content: any text into the account
// protocol's records (the weekly ranking among them), the customization catalogue and palette lists
// and a track bundle's texts, by the strict reader and by the tolerant one, and what was read written
// back.
#include <cstdint>

#include "engine/json/JsonText.h"
#include "src/account/protocol/AuthResponse.h"
#include "src/account/protocol/ConfigResponse.h"
#include "src/account/protocol/CurrencyGetResponseDTO.h"
#include "src/account/protocol/GameServicesResponse.h"
#include "src/account/protocol/LeaderboardResponse.h"
#include "src/account/protocol/NewsArray.h"
#include "src/account/protocol/ProfileResponse.h"
#include "src/account/protocol/RankData.h"
#include "src/customization/catalogue/ShopDTO.h"
#include "src/customization/unpack/PaletteItemsDTO.h"
#include "src/levels/track/TrackItems.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::json::JsonReadOptions;
using engine::json::JsonText;

namespace {

template <class T>
void ReadAs(std::string_view text) {
    JsonReadOptions tolerant;
    tolerant.skipWrongTypes = true;
    JsonReadOptions anyCase;
    anyCase.anyCaseKeys = true;
    for (const JsonReadOptions& options : {JsonReadOptions{}, tolerant, anyCase}) {
        if (auto value = JsonText::FromJson<T>(text, options)) {
            const std::string again = JsonText::ToJson(*value);
            // What the writer wrote, the strict reader reads.
            MX_FUZZ_CHECK(JsonText::FromJson<T>(again).has_value());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 13) {
        case 0:
            ReadAs<mx::ProfileResponse>(text);
            break;
        case 1:
            ReadAs<mx::AuthResponse>(text);
            break;
        case 2:
            ReadAs<mx::ConfigResponse>(text);
            break;
        case 3:
            ReadAs<mx::LeaderboardResponse>(text);
            break;
        case 4:
            ReadAs<mx::GameServicesResponse>(text);
            break;
        case 5:
            ReadAs<mx::NewsArray>(text);
            break;
        case 7:
            ReadAs<mx::ShopDTO>(text);
            break;
        case 8:
            ReadAs<mx::PaletteItemsDTO>(text);
            break;
        case 9:
            ReadAs<mx::TrackItems>(text);
            break;
        case 10:
            ReadAs<mx::BackItem>(text);
            break;
        case 11:
            ReadAs<mx::UniqueItems>(text);
            break;
        case 12:
            ReadAs<mx::RankData>(text);
            break;
        default:
            ReadAs<mx::CurrencyGetResponseDTO>(text);
            break;
    }
    return 0;
}
