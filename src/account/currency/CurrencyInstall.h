#pragma once

namespace mx {

// Hooks the currency side in once at start-up, before the first scene: the profile manager becomes the
// source of the transaction queues' user, and stand-ins hold the places of the statistics' coins count,
// the login sync's merge, the refill bookkeeping and the low-fuel popup while nothing real is
// registered for them. Each registration is made only when its interface has none yet.
class CurrencyInstall {
public:
    CurrencyInstall() = delete;

    static void Install();
    static void RegisterStandIns();
};

}  // namespace mx
