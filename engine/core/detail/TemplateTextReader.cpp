#include "engine/core/detail/TemplateTextReader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/TemplateSchema.h"
#include "engine/core/TemplateTree.h"
#include "engine/core/detail/JsonQuickParser.h"

namespace engine::detail {

namespace {

using nlohmann::json;
using Key = TemplateNodeData::Key;

class TextReader {
public:
    TextReader(std::string_view text, TemplateTree& tree) : p_(text), tree_(tree) {}

    bool Document() {
        p_.SkipSpace();
        if (p_.Peek() != '{' || Node(0, 1) < 0) return false;
        p_.SkipSpace();
        return p_.AtEnd();
    }

private:
    // After an object's '{' or a ',': a key and its ':'.
    bool MemberKey() {
        if (p_.Peek() != '"' || !p_.StringView(key_, keyScratch_)) return false;
        p_.SkipSpace();
        if (!p_.Take(':')) return false;
        p_.SkipSpace();
        return true;
    }

    // The members of the object starting here: `member` reads the value of `key_`.
    template <class Member>
    bool Members(Member&& member) {
        if (!p_.Take('{')) return false;
        p_.SkipSpace();
        if (p_.Take('}')) return true;
        for (;;) {
            if (!MemberKey() || !member()) return false;
            p_.SkipSpace();
            if (p_.Take('}')) return true;
            if (!p_.Take(',')) return false;
            p_.SkipSpace();
        }
    }

    template <class Element>
    bool Elements(Element&& element) {
        if (!p_.Take('[')) return false;
        p_.SkipSpace();
        if (p_.Take(']')) return true;
        for (;;) {
            if (!element()) return false;
            p_.SkipSpace();
            if (p_.Take(']')) return true;
            if (!p_.Take(',')) return false;
            p_.SkipSpace();
        }
    }

    // A value the engine does not read, inside a container at `nesting`.
    bool Skip(int nesting) { return p_.Value(scratch_, nesting); }

    bool Bool(bool& out) {
        out = p_.Peek() == 't';
        return p_.Literal(out ? "true" : "false");
    }

    bool Text(std::string& out) {
        if (p_.Peek() != '"') return false;
        out.clear();
        return p_.StringText(out);
    }

    bool Number() {
        const char c = p_.Peek();
        return (c == '-' || (c >= '0' && c <= '9')) && p_.Number(scratch_);
    }

    bool Float(double& out) {
        const char c = p_.Peek();
        return (c == '-' || (c >= '0' && c <= '9')) && p_.Number(out) && TemplateSchema::IsTransformNumber(out);
    }

    template <std::size_t N>
    bool Floats(double (&out)[N]) {
        std::size_t n = 0;
        return Elements([&] { return n < N && Float(out[n++]); }) && n == N;
    }

    bool Layer(std::uint8_t& out) {
        if (!Number() || !TemplateSchema::IsLayerNumber(scratch_)) return false;
        out = static_cast<std::uint8_t>(scratch_.get<int>());
        return true;
    }

    // The object starting here, `depth` levels below the root; its index, or -1.
    std::int32_t Node(int depth, int nesting) {
        if (depth > TemplateSchema::kMaxDepth || ++objects_ > TemplateSchema::kMaxObjects) return -1;
        const auto index = static_cast<std::int32_t>(tree_.nodes.size());
        tree_.nodes.emplace_back();
        const bool ok = Members([&] {
            // Fetched again for each key: the children grow the array.
            TemplateNodeData& n = tree_.nodes[static_cast<std::size_t>(index)];
            const auto first = [&](Key k) {
                if (n.Has(k)) return false;
                n.keys |= k;
                return true;
            };
            const std::string_view key = key_;
            if (key == "name") return first(Key::kName) && Text(n.name);
            if (key == "components") return first(Key::kComponents) && Components(index, nesting + 1);
            if (key == "children") return first(Key::kChildren) && Children(index, depth, nesting + 1);
            if (key == "position") return first(Key::kPosition) && Floats(n.position);
            if (key == "rotation") return first(Key::kRotation) && Floats(n.rotation);
            if (key == "scale") return first(Key::kScale) && Floats(n.scale);
            if (key == "quaternion") return first(Key::kQuaternion) && Floats(n.quaternion);
            if (key == "active") return first(Key::kActive) && Bool(n.active);
            if (key == "layer") return first(Key::kLayer) && Layer(n.layer);
            if (key == "tag") return first(Key::kTag) && Text(n.tag);
            return Skip(nesting);
        });
        return ok ? index : -1;
    }

    bool Components(std::int32_t index, int nesting) {
        if (p_.Peek() != '[') return false;
        const auto first = static_cast<std::uint32_t>(tree_.components.size());
        const bool ok = Elements([&] {
            if (p_.Peek() != '{') return false;
            tree_.components.emplace_back();
            bool type = false;
            return Members([&] {
                       TemplateComponentData& c = tree_.components.back();
                       const std::string_view key = key_;
                       if (key == "type") return !std::exchange(type, true) && Text(c.type);
                       if (key == "fields") return !std::exchange(c.hasFields, true) && Fields(c, nesting + 1);
                       if (key == "enabled") return !std::exchange(c.hasEnabled, true) && Bool(c.enabled);
                       return Skip(nesting + 1);
                   }) &&
                   type;
        });
        TemplateNodeData& n = tree_.nodes[static_cast<std::size_t>(index)];
        n.firstComponent = first;
        n.componentCount = static_cast<std::uint32_t>(tree_.components.size()) - first;
        return ok;
    }

    bool Children(std::int32_t index, int depth, int nesting) {
        if (p_.Peek() != '[') return false;
        std::int32_t last = -1;
        return Elements([&] {
            if (p_.Peek() != '{') return false;
            const std::int32_t child = Node(depth + 1, nesting + 1);
            if (child < 0) return false;
            (last < 0 ? tree_.nodes[static_cast<std::size_t>(index)].firstChild
                      : tree_.nodes[static_cast<std::size_t>(last)].nextSibling) = child;
            last = child;
            return true;
        });
    }

    // Checked and kept as text with the texts in them, built when first asked for. Left to the
    // parsed description where the two could differ: past the depth and count of texts that the
    // tree's walk of built fields takes (TemplateTree::FieldTexts), and wherever SkipValue gives up.
    bool Fields(TemplateComponentData& c, int nesting) {
        if (p_.Peek() != '{') return false;
        std::vector<std::string_view>& texts = tree_.keptTexts();
        const std::size_t firstText = texts.size();
        const char* begin = p_.Position();
        constexpr int kTextDepth = 64;
        if (!p_.SkipValue(std::max(nesting, JsonReader::kMaxDepth - kTextDepth),
                          [&](std::string_view s) { texts.push_back(s); }) ||
            texts.size() > kMostTexts)
            return false;
        tree_.KeepFieldsText(c, std::string_view(begin, static_cast<std::size_t>(p_.Position() - begin)), firstText);
        return true;
    }

    static constexpr std::size_t kMostTexts = 4096;

    JsonQuickParser<json> p_;
    TemplateTree& tree_;
    // The last key read: a view of the text, or of keyScratch_ for a key with an escape, so each
    // member takes what it needs of it before reading its value.
    std::string_view key_;
    std::string keyScratch_;
    json scratch_;
    std::size_t objects_ = 0;
};

}  // namespace

bool ReadTemplateText(std::string_view text, TemplateTree& tree, std::shared_ptr<const void> owner) {
    // Room for about as many objects, components and field texts as the shipped templates hold for their size,
    // so the arrays seldom grow; bounded, so a huge text is not answered with memory up front.
    constexpr std::size_t kMostReserved = 256;
    tree.nodes.reserve(std::min(text.size() / 80 + 1, kMostReserved));
    tree.components.reserve(std::min(text.size() / 64 + 1, kMostReserved));
    tree.keptTexts().reserve(std::min(text.size() / 64 + 1, kMostReserved));
    return TextReader(tree.KeepText(text, std::move(owner)), tree).Document();
}

}  // namespace engine::detail
