#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/holders/TipDTO.h"

namespace mx {

// The texts file "mx_texts": the loading-screen tips, all players' and those for players without VIP.
class ServerTextsDTO final : public IServerLoadable {
public:
    std::vector<TipDTO> Tips;
    std::vector<TipDTO> NonVipTips;
};

MX_JSON_RECORD(ServerTextsDTO, Tips, NonVipTips)

}  // namespace mx
