#include "engine/core/JsonReader.h"

#include "engine/core/detail/JsonQuickParser.h"

namespace engine {

template <class BasicJson>
bool JsonReader::TryRead(std::string_view text, BasicJson& out) {
    try {
        return detail::JsonQuickParser<BasicJson>(text).Document(out);
    } catch (const std::exception&) {
        return false;  // out of memory: the library's parser reports it as it would
    }
}

template bool JsonReader::TryRead<nlohmann::json>(std::string_view, nlohmann::json&);
template bool JsonReader::TryRead<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&);

}  // namespace engine
