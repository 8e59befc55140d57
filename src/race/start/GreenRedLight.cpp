/*
 * Switches a red and a green light object so that at most one is lit by these calls, and registers
 * the scene's single instance. Either light may be missing; it is then skipped and reads as not
 * shown.
 */
#include "src/race/start/GreenRedLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/Singleton.h"

namespace mx {

namespace {
void Show(const engine::Ref<engine::GameObject>& light, bool on) {
    if (engine::GameObject* o = light.Get()) o->SetActive(on);
}
bool Shown(const engine::Ref<engine::GameObject>& light) {
    const engine::GameObject* o = light.Get();
    return o != nullptr && o->activeSelf();
}
}  // namespace

GreenRedLight::GreenRedLight() {
    // Invoke finds the method by this name, so it must match the one in Hide(float). The cast
    // picks the overload without arguments.
    RegisterMethod("Hide", static_cast<void (GreenRedLight::*)()>(&GreenRedLight::Hide));
}

GreenRedLight* GreenRedLight::Instance() {
    if (GreenRedLight* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<GreenRedLight>();
}

void GreenRedLight::Awake() {
    // A rejected duplicate stops here, before it can touch the lights.
    if (!Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this)) return;
    Hide();
}

void GreenRedLight::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void GreenRedLight::Red() {
    Show(GreenLight, false);
    Show(RedLight, true);
}

void GreenRedLight::Green() {
    Show(RedLight, false);
    Show(GreenLight, true);
}

void GreenRedLight::Hide() {
    Show(RedLight, false);
    Show(GreenLight, false);
}

// When the time is up both lights go out, including one lit during the wait.
void GreenRedLight::Hide(float time) {
    Invoke("Hide", time);
}

bool GreenRedLight::IsRed() const {
    return Shown(RedLight);
}

bool GreenRedLight::IsGreen() const {
    return Shown(GreenLight);
}

}  // namespace mx
