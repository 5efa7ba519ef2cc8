// app/desktop/FrameCache.h: things made for drawing (text pictures, meshes) kept while they are
// drawn: an entry lives as long as some frame among the last `keepFrames` used it, then is
// dropped (and its value destroyed, which frees what it holds on the graphics card).
#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace desktop {

/// A cache whose entries expire after some frames without use.
template <class Key, class Value>
class FrameCache {
public:
    /// Entries unused for more than keepFrames frames are dropped at EndFrame (keepFrames >= 1).
    explicit FrameCache(std::uint64_t keepFrames) : keep_(keepFrames < 1 ? 1 : keepFrames) {}

    /// The entry for key, marked as used this frame, or null.
    Value* Find(const Key& key) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }
    /// Stores an entry (replacing one with the same key), used this frame.
    Value& Insert(const Key& key, Value value) {
        auto& entry = entries_[key];
        entry.value = std::move(value);
        entry.lastUsed = frame_;
        return entry.value;
    }
    /// Ends a frame: drops the entries that have gone unused for too long.
    void EndFrame() {
        ++frame_;
        std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > keep_; });
    }
    /// Entries held.
    std::size_t size() const { return entries_.size(); }
    /// Drops every entry.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Value value{};
        std::uint64_t lastUsed = 0;
    };
    std::uint64_t keep_;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> entries_;
};

}  // namespace desktop
