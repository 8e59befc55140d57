/*
 * Turns raw text into a Json document and names types for the log. Parse trims and screens the
 * text first, then tries the quick reader and falls back to the library parser.
 */
#include "engine/json/JsonText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"

namespace engine::json {
namespace {

// Hostile text could nest arrays deeply enough to exhaust the stack of any recursive walk
// (writing, copying); nothing we exchange comes near this.
constexpr int kMaxDepth = 256;

// Counts open brackets without recursion, so the check itself uses constant stack. Brackets inside
// strings are ignored; 256 open levels pass and the 257th is refused.
bool NestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error) {
    // Must run before the NUL search below: "{}" followed by zero fill is accepted, while a NUL
    // between other characters is an error.
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Leaves error unset, which FromJson takes as empty input and does not log.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        // The offset counts from after a removed byte-order mark.
        if (error != nullptr) *error = "unexpected NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    if (NestedTooDeeply(text)) {
        if (error != nullptr) *error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    // The library's parser reads what the quick one leaves, and gives the reason when it fails;
    // its exceptions stay inside this function.
    try {
        if (Json json; JsonReader::TryRead(text, json)) return json;
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

std::string JsonText::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, hence std::free as the deleter. If demangling fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void JsonText::LogDecodeFailure(const std::type_info& type, std::string_view reason) {
    Debug::Log("Error catched!!!!!!!!!! " + TypeName(type));
    Debug::LogError(std::string(reason));
}

}  // namespace engine::json
