// Templates and copies: naming, pose, references resolved within the copy, wake order.
#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;
using Lines = std::vector<std::string>;

namespace {

// Checks what Object::Instantiate produces from a builder template, a JSON template, a live object
// and a single component. BuildBike supplies a root with one wheel child, plus references and an
// event subscription that point inside that hierarchy. Awake methods write lines through Note, and
// Take hands them back so that wake order can be compared. The central rule is that links inside
// the copied hierarchy lead to the copy, while links to outside objects stay as they were.
struct Wheel : MonoBehaviour {
    float radius = 0.3f;
    void Awake() override { Note("Wheel.Awake " + name()); }
};

struct Bike : MonoBehaviour {
    Ref<Wheel> front;
    Ref<Transform> outside;
    std::vector<Ref<Wheel>> wheels;
    Event<> crashed;
    int crashes = 0;
    void OnCrash() { ++crashes; }
    // Records whether front was already set at wake time, so a reference filled in too late shows
    // up as "none".
    void Awake() override { Note(std::string("Bike.Awake front=") + (front ? front->name() : "none")); }
};

struct NotCopyable : MonoBehaviour {
    // A unique_ptr member removes the implicit copy constructor, which makes this component
    // impossible to copy.
    std::unique_ptr<int> owned;
};

GameObject* BuildBike() {
    GameObject* root = GameObject::Create("Bike");
    GameObject* wheel = GameObject::Create("Front");
    wheel->transform()->SetParent(root->transform());
    wheel->transform()->set_localPosition({1, 0, 0});
    Wheel* w = wheel->AddComponent<Wheel>();
    Bike* b = root->AddComponent<Bike>();
    // On a live object AddComponent wakes the bike at once, so a direct call to BuildBike runs
    // Bike.Awake before this assignment. Through a template the wake is held back until the build
    // is complete.
    b->front = w;
    b->wheels = {w};
    b->crashed.Add(b, &Bike::OnCrash);
    return root;
}

}  // namespace

TEST_F(CoreTest, BuilderTemplateMakesFreshCopiesWokenAfterTheWholeCopyExists) {
    auto tpl = Template::FromBuilder("Bike", BuildBike);
    GameObject* a = Object::Instantiate(*tpl, Vector3(5, 0, 0), QuaternionMath::identity());
    GameObject* b = Object::Instantiate(*tpl);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Bike(Clone)");
    EXPECT_NE(a, b);
    // The root is placed at x = 5 without rotation and the wheel sits at local x = 1, giving world
    // x = 6.
    EXPECT_TRUE(VectorMath::Approximately(a->transform()->Find("Front")->position(), {6, 0, 0}));
    auto lines = Take();
    // The child's wheel wakes before the root's bike, matching the order in which BuildBike adds
    // the components.
    EXPECT_EQ(lines.front(), "Wheel.Awake Front");
    EXPECT_EQ(lines[1], "Bike.Awake front=Front");  // the reference was set before any wake
}

TEST_F(CoreTest, CopyOfALiveObjectPointsItsReferencesIntoTheCopy) {
    GameObject* outsider = GameObject::Create("Outside");
    GameObject* original = BuildBike();
    Bike* ob = original->GetComponent<Bike>();
    ob->outside = outsider->transform();
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    Bike* cb = copy->GetComponent<Bike>();
    Wheel* cw = copy->GetComponentInChildren<Wheel>();
    EXPECT_EQ(copy->name(), "Bike(Clone)");
    EXPECT_EQ(cb->front.Get(), cw);
    EXPECT_NE(cb->front.Get(), ob->front.Get());
    // References held inside a vector are redirected as well, not just plain fields.
    EXPECT_EQ(cb->wheels.at(0).Get(), cw);
    EXPECT_EQ(cb->outside.Get(), outsider->transform());  // outside the copied hierarchy: unchanged
    cb->crashed.Invoke();                                 // the delegate target is the copy
    EXPECT_EQ(cb->crashes, 1);
    EXPECT_EQ(ob->crashes, 0);
    // Destroying the original leaves the copy intact.
    Object::DestroyImmediate(original);
    // A Ref turns false when its target is destroyed, so this would fail if front still led to the
    // original's wheel.
    EXPECT_TRUE(cb->front);
}

TEST_F(CoreTest, InstantiateUnderAParentKeepsLocalPoseOrWorldPoseOnRequest) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});
    GameObject* original = GameObject::Create("Thing");
    original->transform()->set_position({1, 2, 3});
    // Without the flag the original's local pose is reused under the parent, so this copy ends up
    // at world x = 10 + 1 = 11.
    GameObject* local = Object::Instantiate(original, parent->transform());
    // With the flag the world pose is kept, so the copy's local x becomes 1 - 10 = -9.
    GameObject* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_TRUE(VectorMath::Approximately(local->transform()->localPosition(), {1, 2, 3}));
    EXPECT_TRUE(VectorMath::Approximately(world->transform()->position(), {1, 2, 3}));
    Wheel* w = original->AddComponent<Wheel>();
    // Instantiating a component copies the GameObject it sits on and returns the matching
    // component of that copy.
    Wheel* wc = Object::Instantiate(w);
    ASSERT_NE(wc, nullptr);
    EXPECT_NE(wc, w);
    EXPECT_EQ(wc->gameObject()->name(), "Thing(Clone)");
}

TEST_F(CoreTest, ComponentsThatCannotBeCopiedAreSkippedWithAnError) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<NotCopyable>();
    go->AddComponent<Wheel>();
    // One component that can't be copied does not abort the rest: the copy still exists and has
    // its Wheel.
    GameObject* copy = Object::Instantiate(go);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Wheel>(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "can't be copied"));
}

TEST_F(CoreTest, DataTemplateBuildsRegisteredComponentsAndResolvesReferencesInsideTheCopy) {
    ComponentRegistry::Register<Wheel>(
        "Wheel", [](Wheel& w, const nlohmann::json& f, TemplateReadContext&) { w.radius = f.value("radius", 0.3f); });
    ComponentRegistry::Register<Bike>("Bike", [](Bike& b, const nlohmann::json& f, TemplateReadContext& ctx) {
        // The field holds a path of child names. It points at an object that appears later in the
        // text than the bike, so resolving must not depend on reading order. at() throws if the
        // field is absent.
        b.front = ctx.Resolve<Wheel>(f.at("front"));
    });
    const char* text = R"({
    "name": "DataBike", "position": [0, 1, 0],
    "components": [ { "type": "Bike", "fields": { "front": "Wheels/Front" } },
                    { "type": "NoSuchType" } ],
    "children": [ { "name": "Wheels", "children": [
        { "name": "Front", "position": [1, 0, 0], "rotation": [0, 90, 0],
          "components": [ { "type": "Wheel", "fields": { "radius": 0.5 } } ] },
        { "name": "Off", "active": false } ] } ]
  })";
    // The unknown component type does not make the template fail; it is reported in the log by
    // name and the other parts are built.
    auto tpl = Template::FromJsonText("DataBike", text);
    ASSERT_NE(tpl, nullptr);
    GameObject* a = Object::Instantiate(*tpl);
    GameObject* b = Object::Instantiate(*tpl);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "DataBike(Clone)");
    Bike* bike = a->GetComponent<Bike>();
    ASSERT_NE(bike, nullptr);
    ASSERT_TRUE(bike->front);
    EXPECT_FLOAT_EQ(bike->front->radius, 0.5f);
    EXPECT_EQ(bike->front->gameObject()->transform()->root(), a->transform());
    // Each copy resolves the path within its own hierarchy, so the two bikes hold different
    // wheels.
    EXPECT_NE(b->GetComponent<Bike>()->front.Get(), bike->front.Get());
    EXPECT_FALSE(a->transform()->Find("Wheels/Off")->gameObject()->activeSelf());
    EXPECT_NEAR(bike->front->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(log->Contains(LogType::Error, "NoSuchType"));
    // Malformed text gives a null template instead of an exception.
    EXPECT_EQ(Template::FromJsonText("Broken", "{ not json"), nullptr);
    // The registrations are made by name, so they are undone here to keep them from reaching past
    // this test.
    ComponentRegistry::Unregister("Wheel");
    ComponentRegistry::Unregister("Bike");
}

TEST_F(CoreTest, NamedTemplatesBelongToTheRuntime) {
    Template::Register("Bike", BuildBike);
    // Find returns null for an unknown name, so the result is asserted before it is dereferenced
    // below.
    ASSERT_NE(Template::Find("Bike"), nullptr);
    EXPECT_EQ(Template::Find("Car"), nullptr);
    EXPECT_NE(Object::Instantiate(*Template::Find("Bike")), nullptr);
}
