#pragma once
// TemplateTree: a data template (see Template.h) as the engine builds it, once its description has
// been checked. Each object's keys are read into plain members, and only the components' fields stay
// JSON, as their readers take them. Objects and components sit in two flat arrays (nodes[0] is the
// root). A template's JSON tree took most of a level bundle's load to make and free, while building
// a copy reads only these members.
//
// Fields read from a text stay that text, checked, until a copy is first built or the description
// is asked for: a bundle loads every template it holds, and a track places only some of them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class TemplateTree;

struct TemplateComponentData {
    // Each member has its value already: the reader makes one per component, and zeroing the whole
    // first took a tenth of its time.
    TemplateComponentData() {}

    std::string type;
    bool hasEnabled = false;
    bool enabled = true;
    bool hasFields = false;  // its fields (an object) are read through TemplateTree::Fields

private:
    friend class TemplateTree;
    std::string_view fieldsText_;  // in the tree's copy of its text, until they are built
    std::uint32_t firstText_ = 0;  // its field texts in the tree's list of them
    std::uint32_t textCount_ = 0;
    mutable nlohmann::json fields_;
};

struct TemplateNodeData {
    TemplateNodeData() {}  // as TemplateComponentData's
    // The keys the description gave, so it can be written back as it came.
    enum Key : std::uint16_t {
        kName = 1 << 0,
        kActive = 1 << 1,
        kLayer = 1 << 2,
        kTag = 1 << 3,
        kPosition = 1 << 4,
        kRotation = 1 << 5,
        kScale = 1 << 6,
        kQuaternion = 1 << 7,
        kComponents = 1 << 8,
        kChildren = 1 << 9,
    };
    std::uint16_t keys = 0;
    bool active = true;
    std::uint8_t layer = 0;
    std::string name = "GameObject";
    std::string tag;
    // As the description gave them (so it can be written back exactly); a copy takes them as floats.
    double position[3] = {0, 0, 0};
    double rotation[3] = {0, 0, 0};  // Euler degrees; the quaternion wins when given
    double scale[3] = {1, 1, 1};
    double quaternion[4] = {0, 0, 0, 1};  // x, y, z, w
    std::uint32_t firstComponent = 0;
    std::uint32_t componentCount = 0;
    std::int32_t firstChild = -1;
    std::int32_t nextSibling = -1;

    bool Has(Key k) const { return (keys & k) != 0; }
};

class TemplateTree {
public:
    std::vector<TemplateNodeData> nodes;
    std::vector<TemplateComponentData> components;

    TemplateTree() = default;
    TemplateTree(TemplateTree&& other) noexcept;
    TemplateTree& operator=(TemplateTree&& other) noexcept;
    TemplateTree(const TemplateTree&) = delete;
    TemplateTree& operator=(const TemplateTree&) = delete;
    ~TemplateTree();

    enum class Outcome { Read, NotJson, NotObject, Refused };
    struct ReadResult;
    // A description's text, checked as TemplateSchema checks a parsed one and with its messages.
    // With an owner that keeps the text's bytes, the tree points into them rather than copying it.
    static ReadResult Read(std::string_view text, std::shared_ptr<const void> owner = {});
    // A description that TemplateSchema::Check accepted; its fields are moved out of it.
    static TemplateTree FromChecked(nlohmann::json&& description);

    // The binary form a bundle holds a template in: the tree as it is, each component's fields
    // their text with the texts in them listed, so that loading it parses no JSON. Given only for
    // a tree whose fields are all kept as text (read straight from a text or a binary form).
    std::optional<std::string> ToBinary() const;
    static bool IsBinary(std::string_view bytes);
    // The tree a binary form holds, its values checked as Read checks a text's (the fields are
    // checked when first built, see FieldsProblem): nothing when it is damaged, and only the very
    // bytes ToBinary writes for the tree it gives. With an owner that keeps the bytes, the tree
    // points into them rather than copying them.
    static std::optional<TemplateTree> ReadBinary(std::string_view bytes, std::shared_ptr<const void> owner = {});

    // A component's fields, built from their text when first asked for (safe from any thread).
    const nlohmann::json& Fields(const TemplateComponentData& component) const;
    // The description again, in the shape it came in (keys the engine does not read are gone).
    nlohmann::json ToJson() const;
    // Every text in the components' fields (which may name other assets), in the order the schema
    // check meets them: an object's components, then its children's. Valid while the tree is.
    void FieldTexts(std::vector<std::string_view>& out) const;
    // The same texts handed to `visit` one by one, gathered into nothing for a tree read from text.
    template <class Visit>
    void VisitFieldTexts(Visit&& visit) const;

    // For the text reader: the copy of the text it reads, which the fields' texts point into, and
    // a component's fields kept as their checked text with the texts found in them.
    std::string_view KeepText(std::string_view text, std::shared_ptr<const void> owner);
    void KeepFieldsText(TemplateComponentData& component, std::string_view fields, std::size_t firstText);
    std::vector<std::string_view>& keptTexts() { return texts_; }
    // A component's fields as the text they were read from, and the texts in them; empty where
    // they were not kept so.
    std::string_view KeptFieldsText(const TemplateComponentData& component) const { return component.fieldsText_; }
    std::span<const std::string_view> KeptTexts(const TemplateComponentData& component) const {
        return std::span<const std::string_view>(texts_).subspan(component.firstText_, component.textCount_);
    }
    // Why the fields of a tree read from its binary form cannot be built (they are built to find
    // out); empty when they can, as for every tree read from a text, whose fields were checked.
    const std::string& FieldsProblem() const;

private:
    static std::int32_t AddNode(TemplateTree& tree, nlohmann::json& node);
    void BuildFields() const;
    bool readFromText() const { return text_ || textOwner_; }  // the fields kept as their text

    std::unique_ptr<char[]> text_;           // a copy of the text, or
    std::shared_ptr<const void> textOwner_;  // what keeps the text where it lies
    std::vector<std::string_view> texts_;    // the kept fields' texts, component after component
    mutable std::atomic<bool> fieldsBuilt_{true};
    mutable std::string fieldsProblem_;  // set while the fields are built
};

template <class Visit>
void TemplateTree::VisitFieldTexts(Visit&& visit) const {
    if (!readFromText()) {
        std::vector<std::string_view> texts;
        FieldTexts(texts);
        for (const std::string_view text : texts) visit(text);
        return;
    }
    // Objects are held parent first, each one's children after it, so index order is FieldTexts'.
    for (const TemplateNodeData& n : nodes)
        for (std::uint32_t i = 0; i < n.componentCount; ++i) {
            const TemplateComponentData& c = components[n.firstComponent + i];
            for (std::uint32_t k = 0; k < c.textCount_; ++k) visit(texts_[c.firstText_ + k]);
        }
}

struct TemplateTree::ReadResult {
    Outcome outcome = Outcome::NotJson;
    std::optional<TemplateTree> tree;  // set when Read
    std::string problem;               // TemplateSchema's message, for NotObject and Refused
};

}  // namespace engine
