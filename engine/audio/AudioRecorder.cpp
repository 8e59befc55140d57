/*
 * Keeps a mutex-guarded queue of audio records that drops its oldest entries past kMaxRecords, and
 * hands out copies, so a caller can walk a result while other threads keep adding.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine {

void AudioRecorder::Add(AudioRecord r) {
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(r));
    while (records_.size() > kMaxRecords) records_.pop_front();
}

std::vector<AudioRecord> AudioRecorder::records() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
}

std::vector<AudioRecord> AudioRecorder::Find(const std::string& kind, const std::string& name) const {
    std::lock_guard lock(mutex_);
    std::vector<AudioRecord> out;
    for (const auto& r : records_) {
        if (r.kind == kind && (name.empty() || r.name == name)) out.push_back(r);
    }
    return out;
}

// Counts the copies Find makes. Find takes the lock itself; locking here too would deadlock, as
// std::mutex is not recursive.
size_t AudioRecorder::Count(const std::string& kind, const std::string& name) const {
    return Find(kind, name).size();
}

void AudioRecorder::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace engine
