/*
 * Rebuilds the text from scratch: "a@b" gives "@ab", and empty input gives "@".
 */
#include "src/social/nickname/InstagramName.h"

namespace mx {

std::string InstagramName::Apply(std::string_view typed) {
    std::string name = "@";
    for (char c : typed) {
        if (c != '@') name += c;
    }
    return name;
}

}  // namespace mx
