// Component lookup, object search and named messages.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Checks how components and objects are found by type, name and tag, and how messages are
// delivered by method name. Receiver registers its handlers under names and stores what they were
// given, so the tests can tell who was reached and with which argument. Inactive objects are left
// out of component searches and broadcasts unless the caller asks for them.
struct Receiver : MonoBehaviour {
    Receiver() {
        RegisterMethod("OnCrash", &Receiver::OnCrash);
        RegisterMethod("OnTrick", &Receiver::OnTrick);
        RegisterMethod("OnName", &Receiver::OnName);
    }
    void OnCrash() { ++crashes; }
    void OnTrick(int index) { trick = index; }
    void OnName(const std::string& n) { text = n; }
    // trick starts at -1 so that a handler that was not called differs from one called with 0.
    int crashes = 0, trick = -1;
    std::string text;
};

// Has no behaviour of its own; it is just a type to search for.
struct Marker : MonoBehaviour {};

}  // namespace

TEST_F(CoreTest, ComponentLookupInChildrenAndParentsWithInactiveOnRequest) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    Marker* m = leaf->AddComponent<Marker>();
    Receiver* r = root->AddComponent<Receiver>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    EXPECT_EQ(leaf->GetComponentInParent<Receiver>(), r);
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    mid->SetActive(false);
    // The marker's own object is still switched on, but an inactive parent makes it inactive in
    // the hierarchy, and that is what counts.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    // Asking for the base type matches derived components: the Receiver on the root and the Marker
    // on the leaf.
    EXPECT_EQ(root->GetComponentsInChildren<MonoBehaviour>(true).size(), 2u);
    Receiver* onMid = mid->AddComponent<Receiver>();
    EXPECT_EQ(mid->GetComponentInParent<Receiver>(true), onMid);
    EXPECT_EQ(leaf->GetComponentInParent<Receiver>(), r);  // inactive ancestors are passed over
    // With inactive objects included, the nearest ancestor wins, so mid's receiver hides the one
    // on the root.
    EXPECT_EQ(leaf->GetComponentInParent<Receiver>(true), mid->GetComponent<Receiver>());
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true), m);
    Marker* ptr = nullptr;
    // A miss returns false and leaves the pointer null.
    EXPECT_TRUE(root->TryGetComponent(ptr) == false && ptr == nullptr);
}

TEST_F(CoreTest, FindAcrossScenesIncludesKeptObjects) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Marker>();
    Object::DontDestroyOnLoad(kept);
    GameObject::Create("Plain")->AddComponent<Marker>();
    // The kept object is still found by type, name and tag after DontDestroyOnLoad.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->name(), "Plain");  // loaded scenes first
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    kept->set_tag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), kept);
    // The kept object now has another tag, so just "Plain" still carries the default one.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
}

TEST_F(CoreTest, BroadcastReachesEveryHandlerUnderTheRootWithArguments) {
    GameObject* root = GameObject::Create("Root");
    Receiver* a = root->AddComponent<Receiver>();
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    Receiver* b = child->AddComponent<Receiver>();
    GameObject* off = GameObject::Create("Off");
    off->transform()->SetParent(root->transform());
    Receiver* c = off->AddComponent<Receiver>();
    off->SetActive(false);

    root->BroadcastMessage("OnCrash");
    // One call each for a and b; c sits on an inactive object and is passed over.
    EXPECT_EQ(a->crashes + b->crashes + c->crashes, 2);
    // The last argument includes inactive objects, which gives c its first call.
    root->BroadcastMessage("OnCrash", SendMessageOptions::RequireReceiver, true);
    EXPECT_EQ(c->crashes, 1);
    root->BroadcastMessage("OnTrick", 64);
    EXPECT_EQ(b->trick, 64);
    root->SendMessage("OnTrick", 3.0f);  // numbers convert
    EXPECT_EQ(a->trick, 3);
    EXPECT_EQ(b->trick, 64);  // SendMessage stays on the object
    // Delivery starts at the child itself and goes on to its parent, so both texts change.
    child->SendMessageUpwards("OnName", std::string("up"));
    EXPECT_EQ(a->text, "up");
    EXPECT_EQ(b->text, "up");
    root->SendMessage("OnName", 5);  // wrong type: logged, nothing called
    EXPECT_TRUE(log->Contains(LogType::Error, "wrong type"));
    root->BroadcastMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    // Has to be checked before the next broadcast, which logs this same name because a receiver is
    // required by default.
    EXPECT_FALSE(log->Contains("Nobody"));
    root->BroadcastMessage("Nobody");
    EXPECT_TRUE(log->Contains(LogType::Error, "Nobody"));
}
