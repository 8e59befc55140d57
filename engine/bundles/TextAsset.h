#pragma once
// A text (or raw bytes) asset: the JSON records shipped in bundles ("bundle_items",
// "track_items", "bg_item", "palette_items_rider", ...).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string content) : Object(std::move(name)), text_(std::move(content)) {}
    static std::shared_ptr<TextAsset> Create(std::string name, std::string content) {
        return std::make_shared<TextAsset>(std::move(name), std::move(content));
    }

    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }
    std::size_t dataSize() const { return text_.size(); }

private:
    std::string text_;
};

}  // namespace engine
