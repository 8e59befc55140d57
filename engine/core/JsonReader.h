#pragma once
// JsonReader: a quick reader of JSON text into nlohmann's trees, for the documents we load in bulk
// (bundle templates, records). The library's parser reads a character at a time through an input
// adapter and converts every number with strtod; this one scans the text directly and takes ~5
// times less for the same tree.
//
// It builds exactly the tree the library's parser would: the same number kinds (unsigned, signed,
// floating), the same values, the same strings; a repeated key keeps its last value. Text it does
// not take (not valid JSON, a number out of range, nesting deeper than kMaxDepth) is handed to the
// library's parser, which either reads it the same way or gives the error the caller reports.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    // True with `out` set when the text is one JSON value (with surrounding whitespace); false,
    // with `out` unspecified, for anything the quick path leaves to the library.
    template <class BasicJson>
    static bool TryRead(std::string_view text, BasicJson& out);

    // The document, or a discarded value when the text is not valid JSON (only running out of
    // memory throws).
    template <class BasicJson>
    static BasicJson Read(std::string_view text) {
        BasicJson out;
        if (TryRead(text, out)) return out;
        return BasicJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    }
};

extern template bool JsonReader::TryRead<nlohmann::json>(std::string_view, nlohmann::json&);
extern template bool JsonReader::TryRead<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&);

}  // namespace engine
