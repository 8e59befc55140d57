// mx_anim_clips: writes the rider's animator controller for a rider template, and from it the menu rider's
// controller of the trick shop's previews.
//   mx_anim_clips <rider-template.json> <controller.json> <menu-controller.json>
// Exit codes: 0 written, 1 the template could not be read or lacks the rider's bones, 2 a wrong command line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/animclips/src/RiderAnimator.h"
#include "tools/animclips/src/RiderMenuAnimator.h"
#include "tools/animclips/src/RiderSkeleton.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mx_anim_clips <rider-template.json> <controller.json> <menu-controller.json>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json tpl = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || tpl.is_discarded()) {
        std::fprintf(stderr, "mx_anim_clips: %s is not a readable JSON template\n", argv[1]);
        return 1;
    }
    tools::animclips::RiderSkeleton skeleton;
    std::string error;
    if (!skeleton.Read(tpl, error)) {
        std::fprintf(stderr, "mx_anim_clips: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const nlohmann::json riding = tools::animclips::RiderAnimator::Build(skeleton);
    const nlohmann::json menu = tools::animclips::RiderMenuAnimator::Build(riding);
    for (const auto& [path, controller] : {std::pair{argv[2], &riding}, std::pair{argv[3], &menu}}) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << controller->dump() << '\n';
        if (!file.flush()) {
            std::fprintf(stderr, "mx_anim_clips: cannot write %s\n", path);
            return 1;
        }
        std::printf("mx_anim_clips: %s\n", path);
    }
    return 0;
}
