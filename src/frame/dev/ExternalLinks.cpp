/*
 * Holds the page addresses in one shared optional and opens them in the browser. The Show calls go
 * through addresses(), which reads the settings if nothing is held; set_addresses fills the
 * optional directly and Forget empties it. Settings that are missing or do not parse leave the
 * addresses empty, and Open then warns instead of opening a page.
 */
#include "src/frame/dev/ExternalLinks.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace mx {

namespace {

// A static inside a function is built on first call, so its use does not depend on the
// initialisation order of other files.
std::optional<ExternalLinks::Addresses>& Held() {
    static std::optional<ExternalLinks::Addresses> held;
    return held;
}

ExternalLinks::Addresses Read() {
    ExternalLinks::Addresses addresses;
    auto text = engine::Resources::Load<engine::TextAsset>(ExternalLinks::SettingsAssetPath);
    if (!text) {
        engine::Debug::LogError(std::string("Links: no settings \"") + ExternalLinks::SettingsAssetPath + "\"");
        return addresses;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which fails the object
    // test below.
    const nlohmann::json json = nlohmann::json::parse(text->text(), nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogError(std::string("Links: the settings \"") + ExternalLinks::SettingsAssetPath +
                                "\" do not read");
        return addresses;
    }
    const auto text_of = [&](const char* key) {
        const auto found = json.find(key);
        // A missing key and a value of another type both read as empty, so the other addresses
        // stay usable.
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    addresses.privacyPolicy = text_of("privacyPolicy");
    addresses.termsOfUse = text_of("termsOfUse");
    addresses.gdpr = text_of("gdpr");
    return addresses;
}

void Open(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Debug::LogWarning(std::string("Links: no address for the ") + what + " page");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace

const ExternalLinks::Addresses& ExternalLinks::addresses() {
    // A failed read is held too, so later calls do not load again until Forget.
    if (!Held()) Held() = Read();
    return *Held();
}

void ExternalLinks::set_addresses(Addresses addresses) {
    Held() = std::move(addresses);
}

void ExternalLinks::Forget() {
    Held().reset();
}

void ExternalLinks::ShowPrivacyPolicy() {
    Open(addresses().privacyPolicy, "privacy policy");
}

void ExternalLinks::ShowTermsOfUseUrl() {
    Open(addresses().termsOfUse, "terms of use");
}

void ExternalLinks::ShowGDPR() {
    Open(addresses().gdpr, "data protection");
}

}  // namespace mx
