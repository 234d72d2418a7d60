#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/launch.h"

namespace engine {

void reportMissingResource(std::string_view path);

/// Shared assets of one type by path, each made on first use and kept for the run.
template <class T>
class Resources {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    static void define(std::string_view path, Factory make) {
        static const LaunchStep forget([] { entries_.clear(); });
        entries_[std::string(path)] = {std::move(make), {}};
    }
    static bool exists(std::string_view path) { return entries_.contains(path); }

    /// An unknown path is a fault and gives null.
    static std::shared_ptr<T> load(std::string_view path) {
        const auto found = entries_.find(path);
        if (found == entries_.end()) {
            reportMissingResource(path);
            return nullptr;
        }
        Entry& entry = found->second;
        if (!entry.made) entry.made = entry.make();
        return entry.made;
    }

    static std::vector<std::string> paths() {
        std::vector<std::string> all;
        for (const auto& entry : entries_) all.push_back(entry.first);
        return all;
    }

private:
    struct Entry {
        Factory make;
        std::shared_ptr<T> made;
    };

    static inline std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
