/*
 * Drives the flag download end to end against an HTTP server running on a thread of the same
 * process. The fixture points the service at that server's port, gives it a 1x1 default texture
 * and creates an empty image to fill; a test calls SetFlag and steps the engine until the image
 * has a texture. The server's hit counter tells a download from a flag answered locally. The last
 * test checks URL building alone, with neither server nor engine.
 */
#include "src/frame/FlagsService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <optional>
#include <utility>
#include <string>
#include <chrono>
#include <thread>

#include "engine/codec/Png.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebRequestSystem.h"

namespace mx {
namespace {

// The flag-image service on a free loopback port: /au/shiny/64.png is a 2x1 picture, the rest 404.
class FlagServer {
public:
    FlagServer() {
        engine::codec::RgbaTexture image;
        image.width = 2;
        image.height = 1;
        // Two RGBA pixels, 2 * 1 * 4 = 8 bytes. The width of 2 tells this picture from the 1x1
        // default.
        image.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
        png_ = engine::codec::Png::Encode(image).value();
        server_.Get("/au/shiny/64.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(std::string(png_.begin(), png_.end()), "image/png");
        });
        // Handlers are tried in the order they were added, so this catch-all has to follow the
        // flag's own path or it would answer 404 for that too.
        server_.Get(R"(/(.*))", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
        });
        // Binding before the thread starts makes the port known by the time Base() is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FlagServer() {
        // stop() makes the listening call return; joining first would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Atomic because the handlers raise it on server threads while the test thread reads it.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    engine::codec::Bytes png_;
    int port_ = 0;
    std::thread thread_;
};

class FlagsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlagsService::set_flagServiceBaseAddress(server.Base());
        service = Singleton<FlagsService>::Instance();
        service->defaultFlag = engine::Texture2D::Create(1, 1);
        place = engine::RectTransform::Create("flag")->gameObject()->AddComponent<engine::RawImage>();
    }
    void TearDown() override { FlagsService::set_flagServiceBaseAddress({}); }
    // Waits for network activity and steps a frame, at most 2000 times. The condition is evaluated
    // once more at the end, so one met by the last step still counts.
    bool Until(const std::function<bool()>& done) {
        auto& web = engine::Runtime::Current()->GetSystem<engine::web::WebRequestSystem>();
        for (int i = 0; i < 2000 && !done(); ++i) {
            web.WaitForActivity(5);
            runtime.Step();
        }
        return done();
    }

    // Declared before the runtime, so it is destroyed after it and outlives the engine's requests.
    FlagServer server;
    engine::Runtime runtime;
    FlagsService* service = nullptr;
    engine::RawImage* place = nullptr;
};

TEST_F(FlagsServiceTest, EmptyCodeShowsTheDefaultWithoutARequest) {
    service->SetFlag(place, std::string());
    EXPECT_EQ(place->texture(), service->defaultFlag);
    // A few frames give a wrongly started request the chance to show up in the counter.
    runtime.RunFrames(3);
    EXPECT_EQ(server.hits, 0);
}

TEST_F(FlagsServiceTest, MissingCodeDownloadsTheAuFlag) {
    service->SetFlag(place, std::nullopt);
    ASSERT_TRUE(Until([&] { return place->texture() != nullptr; }));
    EXPECT_EQ(place->texture()->width(), 2);
    EXPECT_NE(place->texture(), service->defaultFlag);
    EXPECT_EQ(server.hits, 1);
}

TEST_F(FlagsServiceTest, FailedDownloadShowsTheDefault) {
    // Two letters pass the code check, so a request does go out and meets the 404.
    service->SetFlag(place, std::string("ZZ"));
    ASSERT_TRUE(Until([&] { return place->texture() != nullptr; }));
    EXPECT_EQ(place->texture(), service->defaultFlag);
}

TEST(FlagsServiceUrl, OnlyTwoLettersReachTheServicesPath) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"RU", "ru"},  {"de", "de"}, {std::nullopt, "au"}, {"", "au"},   {"R", "au"},
        {"RUS", "au"}, {"r1", "au"}, {"..", "au"},         {"a/", "au"}, {"\xc3\xa9x", "au"}};
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(FlagsService::FlagUrl("http://flags/", code),
                  std::string("http://flags/") + expected + "/shiny/64.png")
            << code.value_or("(none)");
    }
}

}  // namespace
}  // namespace mx
