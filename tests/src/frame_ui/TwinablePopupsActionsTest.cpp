/*
 * Tests popups that already exist in the scene and are switched on and off by
 * TwinablePopupsActions, rather than built from templates. Make creates such a popup and fills the
 * entry that describes it, and Actions hands the entries to the component before it wakes. Showing
 * binds callbacks and texts and activates the root, after which the body grows if the id is
 * animated; hiding runs the other way and deactivates the root last.
 */
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/ui/TwinablePopupsActions.h"

namespace mx::test {
namespace {

class TwinablePopupsActionsTest : public PanelTest {
protected:
    // Plain pointers to the parts of one scene popup, so a test can look at them directly after
    // the entry has been copied into the component.
    struct ScenePopup {
        engine::GameObject* root;
        engine::Transform* body;
        engine::Image* backdrop;
        engine::Button* no;
        engine::Button* yes;
        engine::Button* hide;
        engine::GameObject* icon;
    };

    // Fills the entry in place and also returns the parts. The entry holds pointers to the same
    // objects, so copies of it still act on this popup.
    ScenePopup Make(TwinablePopup id, TwinablePopupObject& entry) {
        ScenePopup p{};
        engine::RectTransform* root = engine::RectTransform::Create("scene popup " + ToString(id));
        p.root = root->gameObject();
        p.backdrop = p.root->AddComponent<engine::Image>();
        p.backdrop->set_color({0, 0, 0, 0});
        p.body = engine::RectTransform::Create("body", root->transform())->transform();
        auto button = [&](const std::string& name) {
            engine::RectTransform* r = engine::RectTransform::Create(name, p.body);
            engine::RectTransform::Create("label", r->transform())->gameObject()->AddComponent<engine::Text>();
            return r->gameObject()->AddComponent<engine::Button>();
        };
        p.no = button("no");
        p.yes = button("yes");
        p.hide = button("hide");
        p.icon = engine::GameObject::Create("icon");
        entry._popup = id;
        // The two transforms play different parts: the root is switched active and inactive, while
        // the body is the one seen to change scale.
        entry._transforms = {root->transform(), p.body};
        entry._images = {p.backdrop};
        // The order matters: the no button comes first and the yes button second, matching the
        // order of the two callbacks in ShowPopup.
        entry.PopupButtons = {p.no, p.yes};
        // The leading null stands for an unset slot in the list; it must be skipped so that the
        // real hide button after it is still bound.
        entry.HidePopupButtons = {nullptr, p.hide};
        entry.OptionalObjects = {p.icon};
        // Deactivated last, so that each popup starts hidden and a test can see ShowPopup switch
        // it on.
        p.root->SetActive(false);
        return p;
    }

    TwinablePopupsActions* Actions(std::vector<TwinablePopupObject> popups) {
        auto* go = engine::GameObject::Create("twinable popups");
        // Kept inactive until Popups is assigned, because the component would otherwise wake with
        // an empty list.
        go->SetActive(false);
        auto* actions = go->AddComponent<TwinablePopupsActions>();
        actions->Popups = std::move(popups);
        go->SetActive(true);
        return actions;
    }
};

TEST_F(TwinablePopupsActionsTest, AScaledPopupGrowsInWithItsCallbacksAndShrinksOutOnItsHideButton) {
    TwinablePopupObject entry;
    ScenePopup p = Make(TwinablePopup::LowOnRefill, entry);
    TwinablePopupsActions* actions = Actions({entry});
    EXPECT_EQ(TwinablePopupsActions::Instance(), actions);
    int stale = 0, yes = 0;
    p.yes->onClick.Add([&] { ++stale; });

    // The second callback belongs to the yes button, yet it is the first of the two texts that
    // ends up on its label, as the checks below show.
    actions->ShowPopup(TwinablePopup::LowOnRefill, {}, [&] { ++yes; }, std::string("OK"), std::string("ignored"),
                       {[](engine::Object* o) { dynamic_cast<engine::GameObject*>(o)->SetActive(false); }});
    EXPECT_TRUE(p.root->activeSelf());
    EXPECT_EQ(p.body->localScale().x, 0.0f);
    EXPECT_EQ(p.yes->gameObject()->GetComponentInChildren<engine::Text>()->text(), "OK");
    EXPECT_FALSE(p.icon->activeSelf());
    p.yes->Press();
    EXPECT_EQ(stale, 0);  // a given callback replaces the listeners
    EXPECT_EQ(yes, 1);
    // The animation lasts 0.5 seconds, which is 8 frames; one extra frame makes sure that the end
    // has been reached.
    runtime.RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(p.body->localScale().x, 1.0f);

    actions->ShowPopup(TwinablePopup::LowOnRefill);  // bound again: still one hide listener
    // Showing the popup again must replace the hide listener, or each showing would add one more.
    EXPECT_EQ(p.hide->onClick.Count(), 1);
    runtime.RunFor(0.5f + kFrame);
    p.hide->Press();
    EXPECT_TRUE(p.root->activeSelf());  // shrinking first
    runtime.RunFor(0.5f + kFrame);
    EXPECT_FALSE(p.root->activeSelf());
    EXPECT_FLOAT_EQ(p.body->localScale().x, 0.0f);
}

TEST_F(TwinablePopupsActionsTest, TheSpinWheelPopupAlsoFadesItsBackdropAndSomeIdsHideAtOnce) {
    TwinablePopupObject wheel, download;
    ScenePopup w = Make(TwinablePopup::WinFortuneWheelPopup, wheel);
    ScenePopup d = Make(TwinablePopup::DivisionDownloadDialog, download);
    TwinablePopupsActions* actions = Actions({wheel, download});

    actions->ShowPopup(TwinablePopup::WinFortuneWheelPopup);
    runtime.RunFor(0.5f + kFrame);
    // The backdrop starts at alpha 0 and fades to 0.93 along with the scaling, then returns to 0
    // before the root is switched off.
    EXPECT_FLOAT_EQ(w.backdrop->color().a, 0.93f);
    actions->HidePopup(TwinablePopup::WinFortuneWheelPopup);
    runtime.RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(w.backdrop->color().a, 0.0f);
    EXPECT_FALSE(w.root->activeSelf());

    actions->ShowPopup(TwinablePopup::DivisionDownloadDialog);
    EXPECT_EQ(d.body->localScale().x, 1.0f);  // shown without animation
    actions->HidePopup(TwinablePopup::DivisionDownloadDialog);
    // No frame is stepped between the hide call and this check, so this id has to switch its root
    // off inside the call itself.
    EXPECT_FALSE(d.root->activeSelf());
}

TEST_F(TwinablePopupsActionsTest, UnknownIdsAreLoggedAndShowNothingAndInstanceEndsWithItsScene) {
    TwinablePopupsActions* actions = Actions({});
    actions->ShowPopup(TwinablePopup::BetaVersion);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no scene popup BetaVersion"));
    // Cleared so that the counts below cover the hide calls alone and not the error already logged
    // by ShowPopup.
    log.Clear();
    actions->HidePopup(TwinablePopup::StartTutorialOffer);  // an id without an exit: nothing to do
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    actions->HidePopup(TwinablePopup::BetaVersion);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    engine::Object::Destroy(actions->gameObject());
    // Destroy takes effect at the end of a frame, so the static instance can be expected to be
    // empty only after this step.
    runtime.Step();
    EXPECT_EQ(TwinablePopupsActions::Instance(), nullptr);
}

}  // namespace
}  // namespace mx::test
