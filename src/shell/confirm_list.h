#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"

/// The handlers that the OK button of one kind of dialog runs. Each runs once, in the order added, and never after the
/// screen that added it is gone.
class ConfirmList {
public:
    template <class Screen>
    void add(Screen& screen, void (Screen::*handler)()) {
        entries_.push_back({screen, [&screen, handler] { (screen.*handler)(); }});
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    /// Runs the handlers and leaves the list empty, but for any that they add.
    void confirm();

private:
    struct Entry {
        engine::Handle<engine::Behaviour> screen;
        std::function<void()> call;
    };

    std::vector<Entry> entries_;
};
