// The riding input: keys and on-screen buttons merged behind the one input gate, trick slots and the
// 360, bought tiers, the scrub value, and the per-frame press events.
#include "RidingTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestDriver.h"
#include "src/riding/ITrickAvailability.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/TrickJoystik.h"

using namespace engine;
using namespace mx;
using ridetest::RidingTest;

namespace {

// A small catalogue with fixed answers: tiers 0 and 2 are bought and tier 1 is not, which lets the
// tests tell a pressed tier from a reported one. The 360 variant has index 65 and can be taken
// away through has360 in the middle of a test.
class Shop : public ITrickAvailability {
public:
    bool CheckTrick(int trickIndex) const override { return trickIndex == 65 && has360; }
    bool CheckTier(int tier) const override { return tier == 0 || tier == 2; }
    int Current360TrickIndex() const override { return 65; }
    int GetTrickIndexByCategory(int, int) const override { return -1; }
    bool has360 = true;
};

// Builds a canvas with the four riding buttons and a handler that knows them. The 360 button, the
// joystick and the slider are left unset, so each test adds just what it needs.
class RidingInput : public RidingTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the objects created below need the engine it
        // starts.
        RidingTest::SetUp();
        GameObject* canvasGo = GameObject::Create("Controls");
        root = canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        handler = canvasGo->AddComponent<UIGameInputHandler>();
        // The buttons are 100 wide and their centres at least 150 apart, so a finger on the centre
        // of one cannot touch its neighbour.
        handler->MassBackButton = MakeButton("Back", {-400, -200});
        handler->MassForwardButton = MakeButton("Forward", {-250, -200});
        handler->BreakButton = MakeButton("Brake", {250, -200});
        handler->AccelButton = MakeButton("Accel", {400, -200});
        // Lays the canvas out now, since the tests press at button centres before any frame has
        // run.
        Canvas::ForceUpdateCanvases();
    }
    // Plain buttons are the default; the tier buttons of the joystick ask for ButtonExtended
    // instead.
    template <class B = Button>
    B* MakeButton(const char* name, Vector2 pos) {
        RectTransform* r = RectTransform::Create(name, root);
        r->set_sizeDelta({100, 100});
        r->set_anchoredPosition(pos);
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<B>();
    }
    // Each button is held by its own finger (the id follows the button), as on a touch screen.
    static int Finger(const Button* b) { return b->GetInstanceID() & 0xFFFF; }
    // Release must be given the same button as Hold, because the finger id is derived from it and
    // another id would leave the first finger down.
    static void Hold(Button* b) { UiTestDriver::Down(UiTestDriver::CenterOf(b), Finger(b)); }
    static void Release(Button* b) { UiTestDriver::Up(UiTestDriver::CenterOf(b), Finger(b)); }
    // Injects all the keys first and then begins one frame, so that they change together and the
    // static reads that follow see the new state without a full engine step.
    static void Keys(std::initializer_list<KeyCode> keys, bool down) {
        for (KeyCode k : keys) Input::InjectKey(k, down);
        Input::BeginFrame();
    }

    RectTransform* root = nullptr;
    UIGameInputHandler* handler = nullptr;
};

// One snapshot of the polled inputs, so that a single comparison also catches an input that should
// have stayed quiet. For trick and tier, -1 means none.
struct Reading {
    bool accelReal, accel, brake, back, forward;
    float scrub;
    int trick, tier;
    bool operator==(const Reading&) const = default;
};

// The order of the calls has to match the order of the fields in Reading, as the values are
// assigned by position.
Reading Read() {
    return {UIGameInputHandler::AccelButtonRealyPressed(),  UIGameInputHandler::AccelButtonPressed(),
            UIGameInputHandler::BreakButtonPressed(),       UIGameInputHandler::MassBackButtonPressed(),
            UIGameInputHandler::MassForwardButtonPressed(), UIGameInputHandler::Scrub(),
            UIGameInputHandler::TrickButtonPressed(),       UIGameInputHandler::TierButtonDown()};
}

}  // namespace

TEST_F(RidingInput, TheGateDecidesWhetherKeysAndButtonsCount) {
    UIGameInputHandler::set_TrickAvailability(std::make_shared<Shop>());
    Keys({KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Z, KeyCode::E,
          KeyCode::Alpha3},
         true);
    EXPECT_FALSE(UIGameInputHandler::IsInput());  // closed when the program starts
    // accelReal ignores the gate and follows the key even while it is closed; the other fields
    // read as if nothing were pressed.
    EXPECT_EQ(Read(), (Reading{true, false, false, false, false, 0.0f, -1, -1}));
    UIGameInputHandler::set_IsInput(true);
    // E is the third trick key and gives slot 2, Alpha3 gives tier 2, which the shop has sold, and
    // Z sets the scrub to 1. Nothing was pressed again, so opening the gate is enough for held
    // keys to count.
    EXPECT_EQ(Read(), (Reading{true, true, true, true, true, 1.0f, 2, 2}));
    Keys({KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Z, KeyCode::E,
          KeyCode::Alpha3},
         false);
    Input::BeginFrame();
    EXPECT_EQ(Read(), (Reading{false, false, false, false, false, 0.0f, -1, -1}));

    // The on-screen buttons, held down, read the same way.
    Hold(handler->AccelButton.Get());
    Hold(handler->MassBackButton.Get());
    EXPECT_EQ(Read(), (Reading{true, true, false, true, false, 0.0f, -1, -1}));
    UIGameInputHandler::set_IsInput(false);
    // The fingers are still down, so the difference from the reading above comes from the gate
    // alone.
    EXPECT_EQ(Read(), (Reading{true, false, false, false, false, 0.0f, -1, -1}));
    UIGameInputHandler::set_IsInput(true);
    Release(handler->AccelButton.Get());
    Release(handler->MassBackButton.Get());
    Hold(handler->BreakButton.Get());
    Hold(handler->MassForwardButton.Get());
    EXPECT_EQ(Read(), (Reading{false, false, true, false, true, 0.0f, -1, -1}));
}

// Several sources are held at once here to pin their order: the 360 first, then the lowest slot,
// whether it comes from a key or from the joystick.
TEST_F(RidingInput, TrickSlotsTheLowestKeyWinsAndThe360ComesFirst) {
    UIGameInputHandler::set_IsInput(true);
    auto shop = std::make_shared<Shop>();
    UIGameInputHandler::set_TrickAvailability(shop);
    GameObject* stick = GameObject::Create("Stick");
    TrickJoystik* joystick = stick->AddComponent<TrickJoystik>();
    handler->TrickJoystik = joystick;
    // The hold flag is set by hand since no finger touches the stick; without it the stick reports
    // no sector.
    joystick->joystickHold = true;
    // Sectors are 45 degrees wide and counted clockwise from straight up, so right is 90 / 45 = 2
    // and down-right is 135 / 45 = 3.
    joystick->set_Value({1.0f, 0.0f});  // pointing right: sector 2 of 8
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 2);
    joystick->set_Value({0.7f, -0.7f});  // down-right: sector 3
    Keys({KeyCode::Q}, true);
    // Q is slot 0 and the joystick still points at 3, so the lower slot wins.
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 0);
    Keys({KeyCode::Q}, false);
    Keys({KeyCode::U}, true);
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 3);  // the joystick's 3 comes before the key's 6
    Keys({KeyCode::U}, false);

    // Without a 360 button the 360 is never asked for, even with its key.
    Keys({KeyCode::RightShift, KeyCode::Q}, true);
    // RightShift is held and the variant is bought, yet the missing button keeps the 360 out, so
    // Q's slot 0 is reported.
    EXPECT_FALSE(UIGameInputHandler::_360ButtonPressed());
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 0);
    handler->_360Button = MakeButton("360", {0, -200});
    // The new button is not touched. Its being there is enough for the held RightShift to count.
    EXPECT_TRUE(UIGameInputHandler::_360ButtonPressed());
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), UIGameInputHandler::_360TrickIndex);
    // The handler shares this shop object, so the change takes effect at the next read without
    // setting the catalogue again.
    shop->has360 = false;  // the current 360 variant not bought: the key does nothing
    EXPECT_FALSE(UIGameInputHandler::_360ButtonPressed());
    EXPECT_EQ(UIGameInputHandler::TrickButtonPressed(), 0);
}

TEST_F(RidingInput, OnlyBoughtTiersAreReportedLowestFirst) {
    UIGameInputHandler::set_IsInput(true);
    Keys({KeyCode::Alpha2}, true);
    EXPECT_EQ(UIGameInputHandler::TierButtonDown(), -1);  // no catalogue: nothing is bought
    UIGameInputHandler::set_TrickAvailability(std::make_shared<Shop>());
    // CheckTierPressed tells only whether the tier's key or button is down; whether the tier is
    // bought matters to TierButtonDown alone.
    EXPECT_TRUE(UIGameInputHandler::CheckTierPressed(1));
    EXPECT_EQ(UIGameInputHandler::TierButtonDown(), -1);  // tier 1 is locked
    Keys({KeyCode::Alpha3}, true);
    // Alpha2 is still held from above, so the locked tier 1 is passed over and the search goes on
    // to tier 2 instead of stopping with -1.
    EXPECT_EQ(UIGameInputHandler::TierButtonDown(), 2);
    Keys({KeyCode::Alpha2, KeyCode::Alpha3}, false);

    // Tier buttons on the joystick: an absent button counts as not pressed.
    GameObject* stick = GameObject::Create("Stick");
    TrickJoystik* joystick = stick->AddComponent<TrickJoystik>();
    handler->TrickJoystik = joystick;
    ButtonExtended* tier0 = MakeButton<ButtonExtended>("Tier0", {-100, 100});
    ButtonExtended* tier2 = MakeButton<ButtonExtended>("Tier2", {100, 100});
    // The position in the list is the tier number, so the gap must stay as a null entry or tier2
    // would become tier 1.
    joystick->Tiers = {tier0, nullptr, tier2};
    Hold(tier2);
    EXPECT_EQ(UIGameInputHandler::TierButtonDown(), 2);
    Hold(tier0);
    // Both tier buttons are held now and both tiers are bought, so the lower one is reported.
    EXPECT_EQ(UIGameInputHandler::TierButtonDown(), 0);
    EXPECT_FALSE(UIGameInputHandler::CheckTierPressed(1));
    // Numbers beyond the three entries must give false and not read past the list.
    EXPECT_FALSE(UIGameInputHandler::CheckTierPressed(5));
    EXPECT_FALSE(UIGameInputHandler::CheckTierPressed(8));
}

TEST_F(RidingInput, TheScrubFollowsTheSliderUnlessZIsHeld) {
    RectTransform* r = RectTransform::Create("Scrub", root);
    r->set_sizeDelta({200, 40});
    Slider* slider = r->gameObject()->AddComponent<Slider>();
    // The range is set before the value, so that -0.4 is already inside it when it is assigned.
    slider->set_minValue(-1.0f);
    slider->set_maxValue(1.0f);
    slider->set_value(-0.4f);
    handler->ScrubSlider = slider;
    // The slider stands at -0.4 but the gate is still closed, so the scrub reads zero.
    EXPECT_EQ(UIGameInputHandler::Scrub(), 0.0f);
    UIGameInputHandler::set_IsInput(true);
    EXPECT_FLOAT_EQ(UIGameInputHandler::Scrub(), -0.4f);
    Keys({KeyCode::Z}, true);
    EXPECT_EQ(UIGameInputHandler::Scrub(), 1.0f);
}

// The events are raised by the engine's steps, not by the static reads, so this test injects the
// key directly and lets Steps run the frames.
TEST_F(RidingInput, HoldingTheThrottleThreeFramesGivesOnePressAndThreeHolds) {
    int downs = 0;
    std::vector<float> held;
    // Both callbacks write to locals of this test by reference, so no step may run after those
    // locals are gone.
    handler->AccelOnDown.Add([&downs] { ++downs; });
    handler->AccelHolded.Add([&held](float dt) { held.push_back(dt); });
    Input::InjectKey(KeyCode::UpArrow, true);
    Steps(2);  // gate closed: no edge, no hold
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(held.empty());
    UIGameInputHandler::set_IsInput(true);  // the key held through the opening gives its edge now
    Steps(3);
    EXPECT_EQ(downs, 1);
    // One hold per step, each with the step's 0.02 seconds; the first frame counts as a hold as
    // well as a press.
    EXPECT_EQ(held, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_TRUE(handler->UpArrowAnim());
    Input::InjectKey(KeyCode::UpArrow, false);
    // The release needs a step of its own. Without it the handler would see the key down
    // throughout and give no second press.
    Steps(1);
    EXPECT_FALSE(handler->UpArrowAnim());
    Input::InjectKey(KeyCode::UpArrow, true);
    Steps(1);
    EXPECT_EQ(downs, 2);
}

// Needs no controls or physics fixture, only a quiet runtime, which must exist before the stick is
// created.
TEST(TrickJoystikSectors, EightSectorsWithDeadZoneAndBorders) {
    RuntimeSettings s;
    s.logToConsole = false;
    Runtime rt(s);
    TrickJoystik* j = GameObject::Create("Stick")->AddComponent<TrickJoystik>();
    // Degrees run clockwise from straight up, so x takes the sine and y the cosine: 90 gives (1,
    // 0), pointing right.
    auto at = [j](float degrees, float length = 1.0f) {
        const float r = degrees * Mathf::Deg2Rad;
        j->set_Value({std::sin(r) * length, std::cos(r) * length});
        return j->GetTrickNumber();
    };
    j->joystickHold = true;
    EXPECT_EQ(at(0.0f), 0);
    // 350 is only 10 degrees from straight up, so the sector around zero has to wrap past 360.
    EXPECT_EQ(at(350.0f), 0);
    EXPECT_EQ(at(45.0f), 1);
    EXPECT_EQ(at(90.0f), 2);
    EXPECT_EQ(at(315.0f), 7);
    // Halfway between the centres at 45 and 90, where a slight tremor of the finger would
    // otherwise flip between two tricks.
    EXPECT_EQ(at(67.5f), -1);        // the strip between sectors 1 and 2
    EXPECT_EQ(at(90.0f, 0.2f), -1);  // inside the dead zone
    j->joystickHold = false;
    // The same direction gave 2 while the stick was held, so letting go alone clears the trick.
    EXPECT_EQ(at(90.0f), -1);
}
