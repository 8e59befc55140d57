#pragma once

#include <vector>

namespace mx {

// A test lootbox as the developer panel makes it: type (Bronze 1, Silver 2, Gold 3), seconds to open,
// and its contents (type Coins 1 or Gems 2, amount, opened).
struct DevLootbox {
    struct Content {
        int LootboxContentType = 0;
        int Amount = 0;
        bool Opened = false;
    };
    int CurrenType = 0;
    int SecondsToOpen = 0;
    std::vector<Content> LootboxContent;
};

}  // namespace mx
