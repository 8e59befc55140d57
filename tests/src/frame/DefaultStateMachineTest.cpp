#include "src/frame/DefaultStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx {
namespace {

using Log = std::vector<std::string>;

class Idle final : public IState {
public:
    explicit Idle(Log& log) : log_(log) {}
    void Enter() override { log_.push_back("idle.enter"); }
    void Exit() override { log_.push_back("idle.exit"); }
    void Update() override { log_.push_back("idle.update"); }

private:
    Log& log_;
};

class Search final : public IPayloadedState<std::string> {
public:
    explicit Search(Log& log) : log_(log) {}
    void Enter(std::string payload) override { log_.push_back("search.enter:" + payload); }
    void Exit() override { log_.push_back("search.exit"); }
    void Update() override { log_.push_back("search.update"); }

private:
    Log& log_;
};

class Missing final : public IState {
public:
    void Enter() override {}
    void Exit() override {}
    void Update() override {}
};

class Machine final : public DefaultStateMachine {
public:
    explicit Machine(Log& log) {
        AddState(std::make_unique<Idle>(log));
        AddState(std::make_unique<Search>(log));
    }
    // Puts an object of another class under a key, as a faulty machine could.
    void Miswire(Log& log) { States[std::type_index(typeid(Missing))] = std::make_unique<Idle>(log); }
};

TEST(DefaultStateMachine, EnterExitAndUpdateOrder) {
    Log log;
    Machine machine(log);
    machine.Update();  // nothing before the first entry
    EXPECT_TRUE(log.empty());

    machine.Enter<Idle>();
    machine.Update();
    machine.Enter<Search, std::string>("rider");
    machine.Enter<Search, std::string>("again");  // re-entering the active state exits it first
    machine.Update();
    EXPECT_EQ(log, (Log{"idle.enter", "idle.update", "idle.exit", "search.enter:rider", "search.exit",
                        "search.enter:again", "search.update"}));
}

TEST(DefaultStateMachine, UnknownOrMiswiredStateLeavesMachineAsItWas) {
    Log log;
    Machine machine(log);
    machine.Enter<Idle>();
    IExitableState* before = machine.activeState();
    log.clear();

    machine.Enter<Missing>();  // class the machine lacks
    EXPECT_EQ(machine.activeState(), before);
    machine.Miswire(log);
    machine.Enter<Missing>();  // object of another class under the key
    EXPECT_EQ(machine.activeState(), before);
    EXPECT_TRUE(log.empty());  // the active state was not exited

    machine.Update();
    EXPECT_EQ(log, Log{"idle.update"});
}

}  // namespace
}  // namespace mx
