#pragma once
// Reading a component's fields from a data template (see Template.h and ComponentRegistry.h). Each
// reader leaves the value as it is when the field is missing, null or of another shape, so a
// component keeps its code default for whatever a template does not say.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace engine {

class TemplateFields {
public:
    TemplateFields() = delete;

    using json = nlohmann::json;

    // The member `key` of the field object; null when there is none or it holds null.
    static const json* Field(const json& fields, const char* key);

    // A number; also "Infinity" / "inf" / "+inf" and "-Infinity" / "-inf".
    static float Float(const json& fields, const char* key, float current);
    // true or false; also an integer (non-zero is true).
    static bool Bool(const json& fields, const char* key, bool current);
    static int Int(const json& fields, const char* key, int current);
    // [x, y, z] (further elements ignored) or {"x": .., "y": .., "z": ..} (missing members keep theirs).
    static Vector3 Vec3(const json& fields, const char* key, const Vector3& current);
    // [x, y, z, w].
    static Quaternion Quat(const json& fields, const char* key, const Quaternion& current);
    // A list of texts; elements that are not texts are skipped.
    static std::vector<std::string> Names(const json& fields, const char* key, std::vector<std::string> current);

    // References to objects of the template being built (TemplateReadContext): a present field sets
    // the reference, to null when it names nothing of that type.
    template <class T>
    static void ReadRef(const json& fields, const char* key, TemplateReadContext& ctx, Ref<T>& out) {
        if (const json* v = Field(fields, key)) out = ctx.Resolve<T>(*v);
    }
    template <class T>
    static void ReadComponent(const json& fields, const char* key, TemplateReadContext& ctx, Ref<T>& out) {
        if (const json* v = Field(fields, key)) out = dynamic_cast<T*>(ctx.ResolveComponent(*v));
    }
    static void ReadTransform(const json& fields, const char* key, TemplateReadContext& ctx, Ref<Transform>& out) {
        if (const json* v = Field(fields, key)) {
            GameObject* go = ctx.ResolveObject(*v);
            out = go ? go->transform() : nullptr;
        }
    }
    // A list: replaced by the objects it names (names of nothing are skipped).
    template <class T>
    static void ReadRefList(const json& fields, const char* key, TemplateReadContext& ctx, std::vector<Ref<T>>& out) {
        const json* v = Field(fields, key);
        if (!v || !v->is_array()) return;
        out.clear();
        for (const json& e : *v)
            if (T* t = ctx.Resolve<T>(e)) out.emplace_back(t);
    }
};

}  // namespace engine
