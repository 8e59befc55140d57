#pragma once

#include <string>
#include <string_view>

#include "src/frame/IService.h"

namespace mx {

// The debug log of the service container: one information line "{source}=> text" per call.
class DebugService : public IService {
public:
    void Debug(std::string_view source, std::string_view text) const;
    static std::string Line(std::string_view source, std::string_view text);
};

}  // namespace mx
