#pragma once

namespace mx {

// Whether the running application is quitting. Singletons hand out nothing from then on, so components
// torn down at quit cannot bring a fresh singleton to life. The state belongs to the running engine
// instance: a new one starts clean.
class ApplicationQuitWatch {
public:
    ApplicationQuitWatch() = delete;

    // True while quitting, and when no engine instance runs (nothing can be found or created then).
    static bool IsQuitting();
};

}  // namespace mx
