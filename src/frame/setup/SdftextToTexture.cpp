/*
 * Turns the jersey's number and name into a texture. TextToTexture sets both texts and starts the
 * Capture coroutine, which renders the camera into a fresh render texture, waits, copies the
 * pixels into a Texture2D and passes that to the callback. The result thus arrives later, never
 * within the call.
 */
#include "src/frame/setup/SdftextToTexture.h"

#include <cctype>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/core/Waits.h"
#include "engine/render/TextureFormat.h"

namespace mx {

namespace {

std::string Upper(std::string text) {
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // signed char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void SdftextToTexture::Awake() {
    _instance = this;
}

void SdftextToTexture::TextToTexture(const std::string& number, const std::string& name, TextureCallback callback) {
    // Set together, so one capture always shows a matching pair.
    if (engine::SdfText* text = NumberText.Get()) text->set_text(number);
    if (engine::SdfText* text = NameText.Get()) text->set_text(Upper(name));
    StartCoroutine(Capture(std::move(callback)));
}

engine::Routine SdftextToTexture::Capture(TextureCallback callback) {
    // Counts captures as they start, not as they finish.
    ++_captures;
    auto target = std::make_shared<engine::RenderTexture>(kSize, kSize, 24, engine::RenderTextureFormat::ARGB32);
    target->Create();
    // The member shows the latest target, while the local pointer keeps this capture's own target
    // alive across the waits if another capture replaces the member.
    _renderTexture = target;
    if (engine::Camera* cam = camera.Get()) {
        cam->set_targetTexture(target);
        cam->Render();
    }
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds(0.1f);

    // ReadPixels takes from the active render texture. No wait lies between setting and clearing
    // it, so no other capture can switch it midway.
    engine::RenderTexture::set_active(target.get());
    auto texture = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::ARGB32, false);
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)), 0, 0);
    texture->Apply();
    engine::RenderTexture::set_active(nullptr);
    if (callback) callback(texture);
}

}  // namespace mx
