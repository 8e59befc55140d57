// Linked into every game test: each test starts with an empty service container, and a wiring fault (a
// service registered twice, or resolved without a registration) fails the running test.
#include <gtest/gtest.h>

#include <string>

#include "src/frame/AllServices.h"

namespace {

class ServiceFaults final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        mx::AllServices::Container().Clear(false);
        running_ = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override { running_ = false; }

    static bool running_;
};

bool ServiceFaults::running_ = false;

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ServiceFaults);
    mx::AllServices::SetFaultHandler([](const std::string& fault) {
        if (ServiceFaults::running_) ADD_FAILURE() << "Services: " << fault;
    });
    return true;
}();

}  // namespace
