#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"

/// A list of handlers that any number of receivers join and leave. A handler never outlives its receiver.
class AdvertEvent {
public:
    template <class Receiver>
    void add(Receiver& receiver, void (Receiver::*handler)()) {
        entries_.push_back({receiver, [&receiver, handler] { (receiver.*handler)(); }});
    }

    void remove(const engine::Tracked& receiver) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.receiver == &receiver; });
    }

    void raise() const {
        // A copy, since a handler may join or leave.
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.receiver) entry.call();
        }
    }

private:
    struct Entry {
        engine::Handle<const engine::Tracked> receiver;
        std::function<void()> call;
    };

    std::vector<Entry> entries_;
};
