#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/setup/SdftextToTexture.h"

namespace mx {

// A test component kept in the game: Test renders its two texts through the text-to-texture renderer and
// puts the texture on its renderer's material.
class SdfTextTextureTest : public engine::MonoBehaviour {
public:
    SdfTextTextureTest() = default;
    SdfTextTextureTest(const SdfTextTextureTest&) = default;

    std::string Number = "7";
    std::string Name = "Rider";
    engine::Ref<SdftextToTexture> Renderer;  // the last woken one when not set

    void Test();
};

}  // namespace mx
