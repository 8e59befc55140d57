#pragma once

namespace engine {

// Registers Animator, Animation, LimbIK, LookAtIK and FabrikIK for data templates. Fields:
//  Animator: "controller" (path of a controller JSON file), "speed", "layerWeights" [..]
//  LimbIK: "bone1", "bone2", "bone3" (object paths), "positionWeight", "rotationWeight", "bendModifierWeight"
//  LookAtIK: "head", "spine" [paths], "eyes" [paths], "weight", "bodyWeight", "headWeight", "eyesWeight", "clampWeight"
//  FabrikIK: "chainLength", "target", "pole" (paths), "iterations", "delta", "snapBackStrength"
void RegisterAnimationComponentTypes();

}  // namespace engine
