/*
 * Tests the service container, the two bootstraps that fill it and the rules for flag addresses.
 * The container is one shared object keyed by the registered type, so the container tests clear it
 * before and after use to keep registrations from carrying over. The bootstrap test fills steps
 * through Provide(), then adds the components and steps a frame to run them in two groups.
 */
#include "src/frame/AllServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/FlagsService.h"
#include "src/frame/dev/DebugService.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsUpdaterService.h"
#include "src/frame/SteproutineRunnerService.h"

namespace mx {
namespace {

// The interface and its implementation serve as two separate keys, which lets the tests show that
// registering under one leaves the other alone.
struct IGreeter : IService {
    virtual std::string Hello() const = 0;
};
struct Greeter final : IGreeter {
    explicit Greeter(std::string w) : word(std::move(w)) {}
    std::string Hello() const override { return word; }
    std::string word;
};
// A service that is also a component: its lifetime belongs to the engine's object and not to the
// container.
class ComponentService final : public engine::MonoBehaviour, public IServiceRigscript {};

TEST(AllServices, OneSlotPerNamedTypeNullRegistered) {
    AllServices& c = AllServices::Container();
    c.Clear(false);
    EXPECT_EQ(&c, &AllServices::Container());

    c.RegisterSingle<IGreeter>(std::make_shared<Greeter>("first"));
    c.RegisterSingle<Greeter>(nullptr);
    EXPECT_TRUE(c.Faults().empty());
    EXPECT_EQ(c.Single<IGreeter>()->Hello(), "first");
    EXPECT_EQ(c.Single<Greeter>(), nullptr);  // the key is the registered type, not the object's class
    c.Clear();
}

// Wiring faults are logged as errors and kept for the tests: a second registration (which still wins)
// and resolving a type nobody registered (null, reported once). Registering null is a registration.
TEST(AllServices, TwiceRegisteredAndNeverRegisteredAreFaults) {
    AllServices& c = AllServices::Container();
    c.Clear();
    engine::LogCapture log;
    std::vector<std::string> handled;
    // SetFaultHandler() returns the handler it replaces. That one is put back below, because the
    // new handler refers to the local list and must not outlive this test.
    AllServices::FaultHandler suites =
        AllServices::SetFaultHandler([&](const std::string& f) { handled.push_back(f); });
    c.RegisterSingle<IGreeter>(std::make_shared<Greeter>("first"));
    c.RegisterSingle<IGreeter>(std::make_shared<Greeter>("second"));
    EXPECT_EQ(c.Single<IGreeter>()->Hello(), "second");
    EXPECT_EQ(c.Single<Greeter>(), nullptr);
    EXPECT_EQ(c.Single<Greeter>(), nullptr);
    c.RegisterSingle<ComponentService>(nullptr);
    EXPECT_EQ(c.Single<ComponentService>(), nullptr);
    // The second IGreeter registration is one fault and the first resolve of Greeter the other.
    // Resolving Greeter again adds none, and neither does ComponentService, since it was
    // registered, if only as null.
    ASSERT_EQ(c.Faults().size(), 2u);
    // The type's name is searched for separately from the prefix, because compilers spell the
    // anonymous namespace between them differently.
    EXPECT_NE(c.Faults()[0].find("registered twice: mx::"), std::string::npos);
    EXPECT_NE(c.Faults()[0].find("IGreeter"), std::string::npos);
    EXPECT_NE(c.Faults()[1].find("resolved but never registered: mx::"), std::string::npos);
    EXPECT_NE(c.Faults()[1].find("Greeter"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Services: registered twice"));
    EXPECT_EQ(handled, c.Faults());
    AllServices::SetFaultHandler(suites);

    c.Clear();  // the end of a run: what still asks reads null, without a fault
    EXPECT_EQ(c.Single<IGreeter>(), nullptr);
    EXPECT_TRUE(c.Faults().empty());
    EXPECT_TRUE(c.Registered().empty());
}

TEST(AllServices, ComponentServiceReadsAbsentOnceDestroyed) {
    engine::Runtime runtime;
    AllServices::Container().Clear();
    auto* go = engine::GameObject::Create("svc");
    auto* svc = go->AddComponent<ComponentService>();
    AllServices::Container().RegisterSingle<ComponentService>(svc);
    // The same component is registered under two types, and both slots must notice its destruction
    // on their own.
    AllServices::Container().RegisterSingle<IServiceRigscript>(svc);
    EXPECT_EQ(AllServices::Container().Single<ComponentService>(), svc);
    EXPECT_EQ(AllServices::Container().Single<IServiceRigscript>(), svc);
    engine::Object::Destroy(go);
    // Destroy() takes effect during the frame, so the slots are read only after this step.
    runtime.Step();
    EXPECT_EQ(AllServices::Container().Single<ComponentService>(), nullptr);
    EXPECT_EQ(AllServices::Container().Single<IServiceRigscript>(), nullptr);
    AllServices::Container().Clear();
}

// Keeps both kinds of call in one list, so a test can check their order as well as their
// arguments.
struct FakeProfile final : IProfilePrefsSync {
    std::vector<std::string> calls;
    void UpdateBoughtPrefs(const std::string& key) override { calls.push_back("bought " + key); }
    void SaveToServer() override { calls.push_back("save"); }
};

TEST(ServiceBootstraps, FixedOrderWithFrameStepsAndOneLineProviders) {
    engine::Runtime runtime;
    engine::LogCapture log;
    std::vector<std::string> order;
    // The frame's steps from the root; the account's steps stand in for a test's.
    root::GameRoot::ComposeSubsystems({root::Subsystem::Frame});
    // Steps have to be provided before the components are added, because AddComponent() wakes a
    // component at once and its group runs then.
    AllServiceBootstrap::Provide(AllServiceBootstrap::Step::ProfileService,
                                 [&](AllServices&) { order.push_back("ProfileService"); });
    AllServiceBootstrap::Provide(AllServiceBootstrap::Step::CloudMessagesService,
                                 [&](AllServices&) { order.push_back("CloudMessagesService"); });
    // The test shares ownership of the fake with the container, so it can read the recorded calls
    // directly.
    auto fake = std::make_shared<FakeProfile>();
    AllServiceBootstrap2::Provide(AllServiceBootstrap2::Step::ProfileManager, [&](AllServices& c) {
        order.push_back("ProfileManager");
        c.RegisterSingle<IProfilePrefsSync>(fake);
    });

    auto* host = engine::GameObject::Create("bootstrap");
    host->AddComponent<AllServiceBootstrap>();  // wakes: first group
    host->AddComponent<AllServiceBootstrap2>();
    // ProfileManager is missing here although its component was already added: the second group
    // waits for start, which comes with the first frame.
    EXPECT_EQ(order, (std::vector<std::string>{"ProfileService", "CloudMessagesService"}));
    AllServices& c = AllServices::Container();
    EXPECT_NE(c.Single<FlagsService>(), nullptr);
    EXPECT_EQ(c.Single<SteproutineRunnerService>(), Singleton<SteproutineRunnerService>::Instance());
    EXPECT_NE(c.Single<DebugService>(), nullptr);
    // Steps nobody filled are named, not fatal (the avatar and audio steps are higher subsystems').
    EXPECT_TRUE(log.Contains("AvatarService"));
    EXPECT_TRUE(log.Contains("AudioService"));

    runtime.Step();  // starts: second group
    EXPECT_EQ(order.back(), "ProfileManager");
    // The service is dereferenced on the next line, so a null has to end the test here.
    ASSERT_NE(c.Single<PrefsUpdaterService>(), nullptr);
    c.Single<PrefsUpdaterService>()->SetItemBought("Superman_Bought", true);
    // One purchase must first pass on the key and then save, in that order, so that the save
    // includes it.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"bought Superman_Bought", "save"}));

    EXPECT_TRUE(c.Faults().empty());
    root::GameRoot::Release();
}

TEST(FlagsService, FlagAddressRules) {
    // The country code is put in lower case, so "DE" gives "de". A missing code and one that is
    // not a plain country code, such as "../x", both fall back to "au", which keeps path pieces
    // out of the address. The base is joined as it stands and has to end with a slash.
    EXPECT_EQ(FlagsService::FlagUrl("https://flags.example/", std::string("DE")),
              "https://flags.example/de/shiny/64.png");
    EXPECT_EQ(FlagsService::FlagUrl("b/", std::nullopt), "b/au/shiny/64.png");
    EXPECT_EQ(FlagsService::FlagUrl("b/", std::string("../x")), "b/au/shiny/64.png");
}

}  // namespace
}  // namespace mx
