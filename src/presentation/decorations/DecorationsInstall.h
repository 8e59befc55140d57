#pragma once
// Binds the decorations the lower code asks for: each rider's waiting cloud at the start and the light
// behind the search popup's avatars.
namespace mx {

class DecorationsInstall {
public:
    static void Install();
};

}  // namespace mx
