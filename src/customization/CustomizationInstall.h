#pragma once

namespace mx {

class CustomiztionController;

}  // namespace mx

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace mx {

// Start-up parts of customization for the composition root.
class CustomizationInstall {
public:
    CustomizationInstall() = delete;

    // The catalogue holder joins the version list, which queues it when "mx_shop_v2" is out of date.
    static void ProvideHolder();
    // Brings the catalogue holder up, so its local copy is read shortly after (the splash does this).
    static void EnsureCatalogue();
    // The menu's customization: the registry, the rider's controller, one controller per bike of the
    // garage and the garage's bike list (the bikes that can be ridden, in the game's bike order).
    // Answers the rider's controller, which the first rider setup dresses. The jersey side panel draws
    // the stored name and number onto the jersey renderer's texture when one is given.
    static CustomiztionController* BuildMenuGarage(engine::Renderer* jersey = nullptr);
    // The track scene's display of the player's bike: the stock model gives way to the customized one
    // at start, half a metre nearer on an FMX level. Answers the display's root.
    static engine::GameObject* BuildTrackScene();
};

}  // namespace mx
