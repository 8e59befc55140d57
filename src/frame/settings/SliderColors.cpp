/*
 * Keeps a slider's whole-number level in the preferences and animates the widgets around it. Init
 * loads the level and ChangeValue stores later changes, both through StoreLevel, which reads the
 * slider itself. Update polls the slider each frame and moves colours, outlines and scales a step
 * toward that level's look, so no change event is needed for the visuals.
 */
#include "src/frame/settings/SliderColors.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

namespace {

// The share of the remaining distance covered per frame, not per second: a channel going from 0 to
// 1 passes 0.3, 0.51 and 0.657.
constexpr float kEase = 0.3f;

engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t) {
    return {engine::Mathf::Lerp(a.r, b.r, t), engine::Mathf::Lerp(a.g, b.g, t), engine::Mathf::Lerp(a.b, b.b, t),
            engine::Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

std::optional<std::string> SliderColors::Key() const {
    switch (ValueType) {
        case ValueTypes::SenseValue:
            return std::string(PrefsKeys::SenseValue);
        case ValueTypes::StableValue:
            return std::string(PrefsKeys::StableValue);
    }
    // Reached only when the field holds a number outside the enum, since both named values return
    // above.
    engine::Debug::LogError("SliderColors: ValueType " + std::to_string(static_cast<int>(ValueType)) +
                            " is not a value type; nothing is stored");
    return std::nullopt;
}

void SliderColors::Init() {
    engine::Slider* slider = Slider.Get();
    const std::optional<std::string> key = Key();
    if (slider == nullptr || !key) return;
    // HasKey separates a stored 0 from nothing stored; only the latter takes defaultValue.
    slider->set_value(static_cast<float>(PrefsHelper::HasKey(*key) ? PrefsHelper::GetInt(*key) : defaultValue));
    StoreLevel();
}

// The argument is ignored because StoreLevel reads the slider, which keeps one path for conversion
// and storage.
void SliderColors::ChangeValue(float) {
    StoreLevel();
}

void SliderColors::StoreLevel() const {
    const engine::Slider* slider = Slider.Get();
    const std::optional<std::string> key = Key();
    // The cast drops the fraction, so 2.7 is stored as 2. Update converts the same way, which
    // keeps the stored and the coloured level equal.
    if (slider != nullptr && key) PrefsHelper::SetInt(*key, static_cast<int>(slider->value()));
}

void SliderColors::Update() {
    engine::Slider* slider = Slider.Get();
    if (slider == nullptr) return;
    // Runs before the level check below, so the follower keeps trailing the handle even when the
    // level has no colour.
    if (engine::Transform* follower = LerpedHandle.Get()) {
        if (engine::RectTransform* handle = slider->handleRect()) {
            follower->set_position(
                engine::VectorMath::Lerp(follower->position(), handle->transform()->position(), kEase));
        }
    }
    const int level = static_cast<int>(slider->value());
    // A level without an entry in SliderColorsList freezes colours and scales as they are; with
    // four colours, levels 0 to 3 pass.
    if (level < 0 || level >= static_cast<int>(SliderColorsList.size())) return;
    const engine::Color target = SliderColorsList[static_cast<std::size_t>(level)];
    for (const auto& image : Background) {
        if (engine::Image* i = image.Get()) i->set_color(LerpColor(i->color(), target, kEase));
    }
    for (std::size_t i = 0; i < Otlines.size(); ++i) {
        engine::Outline* outline = Otlines[i].Get();
        if (outline == nullptr) continue;
        // Only the outline at the level's index takes its colour; the others fade to fully
        // transparent.
        const engine::Color goal = static_cast<int>(i) == level ? target : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        outline->set_effectColor(LerpColor(outline->effectColor(), goal, kEase));
    }
    if (engine::Outline* shared = SharedOtlines.Get()) {
        shared->set_effectColor(LerpColor(shared->effectColor(), target, kEase));
        if (engine::Image* sharedColor = SharedColor.Get()) {
            sharedColor->set_color(LerpColor(shared->effectColor(), target, kEase));
        }
    }
    // A missing target scale leaves its transform as it is.
    const std::size_t scaled = std::min(ForScale.size(), TargetScales.size());
    for (std::size_t i = 0; i < scaled; ++i) {
        const float goal = static_cast<int>(i) == level ? 1.2f : 1.0f;
        // TargetScales holds the current animated scale, not the goal: each frame it moves by at
        // most 0.2 toward 1.2 or 1.0 and is then copied to the transform.
        TargetScales[i] = engine::VectorMath::MoveTowards(TargetScales[i], engine::Vector3(goal), 0.2f);
        if (engine::Transform* t = ForScale[i].Get()) t->set_localScale(TargetScales[i]);
    }
}

}  // namespace mx
