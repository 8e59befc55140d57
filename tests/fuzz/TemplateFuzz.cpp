// Data templates as a downloaded bundle hands them over: any text, read and instantiated with the
// engine's component types and their field readers (physics bodies, colliders and joints, animators
// and IK, cameras, lights and renderers). A probe component resolves the references its fields name.
// Whatever text the direct template reader takes must read the same through the JSON path and
// through its binary form; the same bytes are also read as a binary form.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationComponentTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Core.h"
#include "engine/core/JsonReader.h"
#include "engine/core/TemplateSchema.h"
#include "engine/core/TemplateTree.h"
#include "engine/core/detail/TemplateTextReader.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/render/RenderComponentTypes.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/SameTemplateTree.h"

using namespace engine;

namespace {

struct Probe : MonoBehaviour {
    Ref<GameObject> target;
    Ref<Component> part;
};

Runtime& TheRuntime() {
    static Runtime* runtime = [] {
        RuntimeSettings s;
        s.logToConsole = false;
        return new Runtime(s);
    }();
    return *runtime;
}

// The direct reader never takes a text the JSON path refuses, nor reads one differently.
void CheckDirectReader(std::string_view text) {
    TemplateTree quick;
    if (!detail::ReadTemplateText(text, quick)) return;
    nlohmann::json parsed = JsonReader::Read<nlohmann::json>(text);
    if (parsed.is_discarded() || !TemplateSchema::Check(parsed).empty()) std::abort();
    const TemplateTree reference = TemplateTree::FromChecked(std::move(parsed));
    if (!mx::test::SameTemplateTree(quick, reference)) std::abort();
    // Its binary form reads back to the same tree.
    const std::optional<std::string> binary = quick.ToBinary();
    if (!binary) std::abort();
    const std::optional<TemplateTree> again = TemplateTree::ReadBinary(*binary);
    if (!again || !mx::test::SameTemplateTree(*again, reference)) std::abort();
}

// Any bytes after the binary form's header: refused, or exactly the form of the tree they read to,
// which then builds as any template does.
void CheckBinaryReader(std::string_view bytes) {
    const std::string form = std::string("\0MXT\1", 5) + std::string(bytes);
    std::optional<TemplateTree> tree = TemplateTree::ReadBinary(form);
    if (!tree) return;
    if (tree->ToBinary() != form) std::abort();
    auto tpl = Template::FromTree("FuzzBinary", std::move(*tree));
    tpl->assetResolver = [](std::string_view) -> Object* { return nullptr; };
    if (GameObject* root = Object::Instantiate(*tpl)) Object::DestroyImmediate(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    TheRuntime();
    RegisterPhysicsComponentTypes();
    RegisterAnimationComponentTypes();
    RegisterRenderComponentTypes();
    ComponentRegistry::Register<Probe>("Probe", [](Probe& p, const nlohmann::json& f, TemplateReadContext& ctx) {
        if (const auto it = f.find("target"); it != f.end()) p.target = ctx.ResolveObject(*it);
        if (const auto it = f.find("part"); it != f.end()) p.part = ctx.ResolveComponent(*it);
        if (const auto it = f.find("asset"); it != f.end() && it->is_string()) ctx.ResolveAsset(it->get<std::string>());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDirectReader(fuzz::Text(data, size));
    CheckBinaryReader(fuzz::Text(data, size));
    auto tpl = Template::FromJsonText("Fuzz", fuzz::Text(data, size));
    if (!tpl) return 0;
    tpl->assetResolver = [](std::string_view) -> Object* { return nullptr; };
    if (GameObject* root = Object::Instantiate(*tpl)) Object::DestroyImmediate(root);
    return 0;
}
