#pragma once
// An in-level ad surface placed in the scene ahead of time. The ad network loads
// content into it by itself and reports load success or failure per placement; the
// placement renderer (a renderer on the same object) shows the ad and starts off
// disabled until the game decides to show it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class InLevelAdType { Banner = 0, Video = 1 };

class InLevelAdPlacement : public Behaviour {
public:
    explicit InLevelAdPlacement(InLevelAdType type = InLevelAdType::Banner) : type_(type) {}
    InLevelAdPlacement(const InLevelAdPlacement& o) : Behaviour(o), type_(o.type_) {}

    InLevelAdType adType() const { return type_; }
    bool isLoaded() const { return loaded_; }
    Renderer* placementRenderer() const;

    Event<> onLoadSuccess;
    Event<> onLoadFailure;

    // The network's answer (the service calls these; tests may too).
    void ReportLoaded();
    void ReportLoadFailed();

    void OnEnable() override;
    void OnDisable() override;

private:
    InLevelAdType type_;
    bool loaded_ = false;
};

class InLevelBanner : public InLevelAdPlacement {
public:
    InLevelBanner() : InLevelAdPlacement(InLevelAdType::Banner) {}
    InLevelBanner(const InLevelBanner&) = default;
};

class InLevelVideo : public InLevelAdPlacement {
public:
    InLevelVideo() : InLevelAdPlacement(InLevelAdType::Video) {}
    InLevelVideo(const InLevelVideo&) = default;
};

}  // namespace engine
