#pragma once

namespace mx {

// What the composition root registers of the small views.
class ViewsInstall {
public:
    ViewsInstall() = delete;

    // The animation-state behaviours by name, so animator controllers in content can use them.
    static void RegisterBehaviours();
};

}  // namespace mx
