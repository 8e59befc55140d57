// The binary form of a template tree, as bundles hold templates. Reading a template's JSON text was
// most of loading a bundle of small props: every key matched, every number parsed, for trees whose
// members this form holds as they are. The components' fields stay their JSON text, with the texts
// in them listed beside it (which may name assets, loaded with the template). The fields are built,
// and so checked, when a copy is first built: a form whose fields do not build refuses the template
// then (TemplateTree::FieldsProblem), as a refused text does at load.
//
// Little-endian throughout; a text is a u32 byte count and its UTF-8 bytes.
//   magic "\0MXT" (no JSON text starts with a NUL), version u8, node count u32, component count u32
//   each object, parent before its children:
//     keys u16 (TemplateNodeData::Key), active u8, layer u8,
//     name text if kName, tag text if kTag, position, rotation, scale f64 x3 and quaternion f64 x4
//     where their keys are set,
//     if kChildren: a u32 count and the children, if kComponents: a u32 count and per component
//     its type text, flags u8 (1 enabled given, 2 enabled, 4 fields given) and, with fields, their
//     text (an object: "{" to "}"), a u32 count of the texts in it and each one's u32 offset into
//     the fields' text and u32 length.
// Children come before components, as they do in a text with sorted keys, so both readers fill
// the tree's arrays in the same order.
#include <bit>
#include <cstring>

#include "engine/core/TemplateSchema.h"
#include "engine/core/TemplateTree.h"
#include "engine/core/detail/JsonQuickParser.h"

namespace engine {

namespace {

using Key = TemplateNodeData::Key;
using Parser = detail::JsonQuickParser<nlohmann::json>;

constexpr char kMagic[4] = {'\0', 'M', 'X', 'T'};
constexpr std::uint8_t kVersion = 1;
constexpr std::uint16_t kAllKeys = (Key::kChildren << 1) - 1;
constexpr std::uint8_t kEnabledGiven = 1, kEnabled = 2, kFieldsGiven = 4;

class BinaryWriter {
public:
    explicit BinaryWriter(std::string& out) : out_(out) {}

    template <class U>
    void Unsigned(U v) {
        for (std::size_t i = 0; i < sizeof(U); ++i) out_.push_back(static_cast<char>(v >> (8 * i)));
    }
    void Count(std::size_t n) { Unsigned(static_cast<std::uint32_t>(n)); }
    void Text(std::string_view s) {
        Count(s.size());
        out_.append(s);
    }
    template <std::size_t N>
    void Doubles(const double (&v)[N]) {
        for (double d : v) Unsigned(std::bit_cast<std::uint64_t>(d));
    }

private:
    std::string& out_;
};

class BinaryReader {
public:
    BinaryReader(std::string_view bytes, TemplateTree& tree)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()), tree_(tree) {}

    bool Document() {
        const char* magic = nullptr;
        std::uint8_t version = 0;
        std::uint32_t nodes = 0, components = 0;
        if (!Bytes(sizeof kMagic, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !Unsigned(version) ||
            version != kVersion || !Unsigned(nodes) || !Unsigned(components))
            return false;
        // The counts are claims: room is made for a bounded number, and the end checks them.
        const auto room = [](std::uint32_t n) { return std::min<std::size_t>(n, 4096); };
        tree_.nodes.reserve(room(nodes));
        tree_.components.reserve(room(components));
        tree_.keptTexts().reserve(room(components));
        return Node(0) >= 0 && p_ == end_ && tree_.nodes.size() == nodes && tree_.components.size() == components;
    }

private:
    bool Bytes(std::size_t n, const char*& at) {
        if (static_cast<std::size_t>(end_ - p_) < n) return false;
        at = p_;
        p_ += n;
        return true;
    }

    template <class U>
    bool Unsigned(U& out) {
        const char* at = nullptr;
        if (!Bytes(sizeof(U), at)) return false;
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<unsigned char>(at[i])) << (8 * i);
        out = v;
        return true;
    }

    bool Text(std::string_view& out) {
        std::uint32_t n = 0;
        const char* at = nullptr;
        if (!Unsigned(n) || !Bytes(n, at)) return false;
        out = std::string_view(at, n);
        return Parser::IsUtf8(out);
    }

    bool Text(std::string& out) {
        std::string_view s;
        if (!Text(s)) return false;
        out.assign(s);
        return true;
    }

    template <std::size_t N>
    bool Doubles(double (&out)[N]) {
        for (double& d : out) {
            std::uint64_t bits = 0;
            if (!Unsigned(bits)) return false;
            d = std::bit_cast<double>(bits);
            if (!TemplateSchema::IsTransformNumber(d)) return false;
        }
        return true;
    }

    // The object starting here, `depth` levels below the root; its index, or -1.
    std::int32_t Node(int depth) {
        if (depth > TemplateSchema::kMaxDepth || ++objects_ > TemplateSchema::kMaxObjects) return -1;
        const auto index = static_cast<std::int32_t>(tree_.nodes.size());
        tree_.nodes.emplace_back();
        // Fetched again after the children, which grow the array.
        const auto node = [&]() -> TemplateNodeData& { return tree_.nodes[static_cast<std::size_t>(index)]; };
        std::uint16_t keys = 0;
        std::uint8_t active = 0, layer = 0;
        if (!Unsigned(keys) || (keys & ~kAllKeys) != 0 || !Unsigned(active) || !Unsigned(layer)) return -1;
        TemplateNodeData& n = node();
        n.keys = keys;
        // Each value has one form: what the writer gives for an absent key is the default.
        if (active > 1 || (!n.Has(Key::kActive) && active != 1) || layer >= 32 || (!n.Has(Key::kLayer) && layer != 0))
            return -1;
        n.active = active == 1;
        n.layer = layer;
        if ((n.Has(Key::kName) && !Text(n.name)) || (n.Has(Key::kTag) && !Text(n.tag)) ||
            (n.Has(Key::kPosition) && !Doubles(n.position)) || (n.Has(Key::kRotation) && !Doubles(n.rotation)) ||
            (n.Has(Key::kScale) && !Doubles(n.scale)) || (n.Has(Key::kQuaternion) && !Doubles(n.quaternion)))
            return -1;
        if (n.Has(Key::kChildren) && !Children(index, depth)) return -1;
        if (node().Has(Key::kComponents) && !Components(index)) return -1;
        return index;
    }

    bool Children(std::int32_t index, int depth) {
        std::uint32_t count = 0;
        if (!Unsigned(count)) return false;
        std::int32_t last = -1;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::int32_t child = Node(depth + 1);
            if (child < 0) return false;
            (last < 0 ? tree_.nodes[static_cast<std::size_t>(index)].firstChild
                      : tree_.nodes[static_cast<std::size_t>(last)].nextSibling) = child;
            last = child;
        }
        return true;
    }

    bool Components(std::int32_t index) {
        std::uint32_t count = 0;
        if (!Unsigned(count)) return false;
        const auto first = static_cast<std::uint32_t>(tree_.components.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            TemplateComponentData& c = tree_.components.emplace_back();
            std::uint8_t flags = 0;
            if (!Text(c.type) || !Unsigned(flags) || (flags & ~(kEnabledGiven | kEnabled | kFieldsGiven)) != 0)
                return false;
            c.hasEnabled = (flags & kEnabledGiven) != 0;
            c.enabled = (flags & kEnabled) != 0;
            c.hasFields = (flags & kFieldsGiven) != 0;
            if (!c.hasEnabled && !c.enabled) return false;
            if (c.hasFields && !Fields(c)) return false;
        }
        TemplateNodeData& n = tree_.nodes[static_cast<std::size_t>(index)];
        n.firstComponent = first;
        n.componentCount = count;
        return true;
    }

    bool Fields(TemplateComponentData& c) {
        std::string_view fields;
        std::uint32_t count = 0;
        if (!Text(fields) || fields.size() < 2 || fields.front() != '{' || fields.back() != '}' || !Unsigned(count))
            return false;
        std::vector<std::string_view>& texts = tree_.keptTexts();
        const std::size_t first = texts.size();
        if (count > kMostTexts - first) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t offset = 0, length = 0;
            if (!Unsigned(offset) || !Unsigned(length) || offset > fields.size() || length > fields.size() - offset)
                return false;
            texts.push_back(fields.substr(offset, length));
        }
        tree_.KeepFieldsText(c, fields, first);
        return true;
    }

    // As many as a text's fields may hold.
    static constexpr std::size_t kMostTexts = 4096;

    const char* p_;
    const char* end_;
    TemplateTree& tree_;
    std::size_t objects_ = 0;
};

void WriteNode(const TemplateTree& tree, std::int32_t index, BinaryWriter& w) {
    const TemplateNodeData& n = tree.nodes[static_cast<std::size_t>(index)];
    w.Unsigned(n.keys);
    w.Unsigned(static_cast<std::uint8_t>(n.active ? 1 : 0));
    w.Unsigned(n.layer);
    if (n.Has(Key::kName)) w.Text(n.name);
    if (n.Has(Key::kTag)) w.Text(n.tag);
    if (n.Has(Key::kPosition)) w.Doubles(n.position);
    if (n.Has(Key::kRotation)) w.Doubles(n.rotation);
    if (n.Has(Key::kScale)) w.Doubles(n.scale);
    if (n.Has(Key::kQuaternion)) w.Doubles(n.quaternion);
    if (n.Has(Key::kChildren)) {
        std::size_t count = 0;
        for (std::int32_t c = n.firstChild; c >= 0; c = tree.nodes[static_cast<std::size_t>(c)].nextSibling) ++count;
        w.Count(count);
        for (std::int32_t c = n.firstChild; c >= 0; c = tree.nodes[static_cast<std::size_t>(c)].nextSibling)
            WriteNode(tree, c, w);
    }
    if (n.Has(Key::kComponents)) {
        w.Count(n.componentCount);
        for (std::uint32_t i = 0; i < n.componentCount; ++i) {
            const TemplateComponentData& c = tree.components[n.firstComponent + i];
            w.Text(c.type);
            w.Unsigned(static_cast<std::uint8_t>((c.hasEnabled ? kEnabledGiven : 0) | (c.enabled ? kEnabled : 0) |
                                                 (c.hasFields ? kFieldsGiven : 0)));
            if (!c.hasFields) continue;
            const std::string_view fields = tree.KeptFieldsText(c);
            w.Text(fields);
            const std::span<const std::string_view> texts = tree.KeptTexts(c);
            w.Count(texts.size());
            for (const std::string_view text : texts) {
                w.Count(static_cast<std::size_t>(text.data() - fields.data()));
                w.Count(text.size());
            }
        }
    }
}

}  // namespace

bool TemplateTree::IsBinary(std::string_view bytes) {
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

std::optional<std::string> TemplateTree::ToBinary() const {
    if (nodes.empty() || !readFromText()) return std::nullopt;
    for (const TemplateComponentData& c : components)
        if (c.hasFields && c.fieldsText_.empty()) return std::nullopt;
    std::string out(kMagic, sizeof kMagic);
    BinaryWriter w(out);
    w.Unsigned(kVersion);
    w.Count(nodes.size());
    w.Count(components.size());
    WriteNode(*this, 0, w);
    return out;
}

std::optional<TemplateTree> TemplateTree::ReadBinary(std::string_view bytes, std::shared_ptr<const void> owner) {
    TemplateTree tree;
    if (!BinaryReader(tree.KeepText(bytes, std::move(owner)), tree).Document()) return std::nullopt;
    return tree;
}

}  // namespace engine
