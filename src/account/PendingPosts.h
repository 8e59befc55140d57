#pragma once
// Posts of changes not yet taken by the game service, kept in the preferences until a successful reply
// names them, so a change made while the service is down is sent again (with the next change and at the
// login sync) instead of being lost. Each post carries an id the service remembers: a post sent again
// after a lost reply is applied once. The body is kept as the text that went out. Main thread only.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace mx {

class PendingPosts {
public:
    struct Entry {
        std::string id;
        std::string user;  // the signed-in user the change was made by
        std::string body;  // the post's body, its id inside
    };

    explicit PendingPosts(std::string storeKey) : _storeKey(std::move(storeKey)) {}

    // A new id, unique across the user's devices: the device's own random part, made once, and a counter.
    static std::string NewId();
    // The signed-in user's id as text ("" before the sign-in or while quitting).
    static std::string SignedInUser();

    // Keeps a post; past the limit the oldest go first, so a service away for long cannot grow the store
    // without end.
    void Add(Entry entry) const;
    // The kept posts of the user, oldest first.
    std::vector<Entry> For(const std::string& user) const;
    // Forgets the posts of these ids.
    void Forget(const std::vector<std::string>& ids) const;

    static constexpr std::size_t kMaxKept = 200;

private:
    std::vector<Entry> Load() const;
    void Store(const std::vector<Entry>& entries) const;

    std::string _storeKey;
};

}  // namespace mx
