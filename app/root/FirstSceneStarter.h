#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"

namespace mx::root {

// Sits in the first scene and reports that the loop is alive.
class FirstSceneStarter : public engine::MonoBehaviour {
public:
    void Start() override { engine::Debug::Log("First scene started: " + gameObject()->scene().name()); }
    void Update() override { ++frames_; }
    void OnDestroy() override {
        engine::Debug::Log(engine::Str("First scene ran ", frames_, " frames, ", engine::Time::time(), " s"));
    }

private:
    int frames_ = 0;
};

}  // namespace mx::root
