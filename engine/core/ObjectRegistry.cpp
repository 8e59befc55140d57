// The object registry: slot -> (object, generation). Reads are lock-free (slots live in fixed chunks that
// never move); registration takes a lock so objects may be created on worker threads.
#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/detail/RefCore.h"
#include "engine/core/detail/RemapContext.h"

namespace engine {
namespace detail {
namespace {

constexpr std::uint32_t kChunkBits = 12;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
constexpr std::uint32_t kMaxChunks = 4096;

struct Slot {
    std::atomic<Object*> obj{nullptr};
    std::atomic<std::uint32_t> gen{1};
    std::uint32_t nextFree = 0;
};

// Held for a few instructions at a time, by every object made and destroyed: a spin lock's release
// is a plain store, where a mutex's is another atomic operation and a call (a bundle of a thousand
// sprites spent a twentieth of its load in them). A thread that finds it held yields.
class SpinLock {
public:
    void lock() {
        while (held_.exchange(true, std::memory_order_acquire))
            while (held_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_{false};
};

struct Registry {
    std::array<std::atomic<Slot*>, kMaxChunks> chunks{};
    SpinLock mutex;
    std::uint32_t nextSlot = 1;  // slot 0 stays empty
    std::uint32_t freeHead = 0;
    int nextInstanceId = 1;  // under the lock, which registration takes anyway

    Slot& At(std::uint32_t slot) {
        return chunks[slot >> kChunkBits].load(std::memory_order_acquire)[slot & (kChunkSize - 1)];
    }
};

Registry& Reg() {
    // Never destroyed: Refs may be resolved during static destruction.
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

Object* ResolveObject(std::uint32_t slot, std::uint32_t gen) noexcept {
    Registry& r = Reg();
    std::uint32_t chunk = slot >> kChunkBits;
    if (chunk >= kMaxChunks) return nullptr;
    Slot* c = r.chunks[chunk].load(std::memory_order_acquire);
    if (!c) return nullptr;
    Slot& s = c[slot & (kChunkSize - 1)];
    if (s.gen.load(std::memory_order_acquire) != gen) return nullptr;
    return s.obj.load(std::memory_order_acquire);
}

std::pair<std::uint32_t, std::uint32_t> RegisterObject(Object* obj, int& instanceId) {
    Registry& r = Reg();
    std::lock_guard<SpinLock> lock(r.mutex);
    instanceId = r.nextInstanceId++;
    std::uint32_t slot;
    if (r.freeHead != 0) {
        slot = r.freeHead;
        r.freeHead = r.At(slot).nextFree;
    } else {
        slot = r.nextSlot++;
        std::uint32_t chunk = slot >> kChunkBits;
        if (chunk >= kMaxChunks) {
            Debug::LogError("Object registry is full");
            return {0, 0};
        }
        if (!r.chunks[chunk].load(std::memory_order_relaxed))
            r.chunks[chunk].store(new Slot[kChunkSize], std::memory_order_release);
    }
    Slot& s = r.At(slot);
    s.obj.store(obj, std::memory_order_release);
    return {slot, s.gen.load(std::memory_order_relaxed)};
}

void UnregisterObject(std::uint32_t slot) {
    if (slot == 0) return;
    Registry& r = Reg();
    std::lock_guard<SpinLock> lock(r.mutex);
    Slot& s = r.At(slot);
    s.obj.store(nullptr, std::memory_order_release);
    std::uint32_t g = s.gen.load(std::memory_order_relaxed) + 1;
    if (g == 0) g = 1;
    s.gen.store(g, std::memory_order_release);
    s.nextFree = r.freeHead;
    r.freeHead = slot;
}

// --- remapping of references inside instantiated copies

std::atomic<int> g_remapActive{0};
namespace {
thread_local RemapContext* t_remapContext = nullptr;
}

void TrackRefForRemap(RefCore* ref) {
    if (t_remapContext) t_remapContext->tracked.insert(ref);
}
void UntrackRefForRemap(RefCore* ref) {
    if (t_remapContext) t_remapContext->tracked.erase(ref);
}

RemapScope::RemapScope(RemapContext& ctx) : previous_(t_remapContext) {
    t_remapContext = &ctx;
    g_remapActive.fetch_add(1);
}
RemapScope::~RemapScope() {
    t_remapContext = previous_;
    g_remapActive.fetch_sub(1);
}

void RemapContext::Apply() {
    for (RefCore* ref : tracked) {
        auto it = map.find(Key(ref->slot, ref->gen));
        if (it != map.end()) *ref = it->second;
    }
    tracked.clear();
}

}  // namespace detail
}  // namespace engine
