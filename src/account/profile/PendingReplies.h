#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace mx {

// Callbacks of game-service requests in flight, held by their owner and reached from the client's
// reply through two plain numbers. The client's text callbacks must be trivially copyable (GCC 12
// destroys a temporary of the client's text path twice), so they carry the owner's and the request's
// number instead of the callback itself. A reply whose owner is gone is dropped. A copy starts empty
// under a number of its own. Main thread only.
class PendingReplies {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // What the client is handed: delivers the reply text to the owner's callback of that request.
    struct Delivery {
        int owner;
        int request;
        void operator()(const std::string& text) const;
    };

    PendingReplies();
    PendingReplies(const PendingReplies& other);
    PendingReplies& operator=(const PendingReplies& other);
    ~PendingReplies();

    // Keeps the callback (it may be empty) and answers the delivery for the client.
    Delivery Expect(TextCallback callback);
    std::size_t InFlight() const { return _callbacks.size(); }

private:
    int _owner;
    int _requests = 0;
    std::unordered_map<int, TextCallback> _callbacks;

    static inline int _nextOwner = 0;
    static inline std::unordered_map<int, PendingReplies*> _live;
};

}  // namespace mx
