/*
 * Routes the three page requests through one check, where the page label serves only the warning
 * and never picks the address.
 */
#include "src/frame/settings/standin/StandinExternalLinks.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace mx::standin {

void StandinExternalLinks::Open(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Debug::LogWarning(std::string("Settings: no address set for the ") + what + " page");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace mx::standin
