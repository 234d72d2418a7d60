#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/preferences.h"

/// A number in the preference store, with its default and the range that it is kept in. A flag is set when it is 1.
struct StoredInt {
    /// Low enough for sums and percentages of stored numbers not to overflow.
    static constexpr int kLargest = 9'999'999;

    std::string_view key;
    int fallback = 0;
    int lowest = 0;
    int highest = kLargest;

    int get() const { return std::clamp(engine::prefs::getInt(key, fallback), lowest, highest); }
    bool isSet() const { return get() == 1; }

    /// Reaches storage with the next save.
    void set(int value) const { engine::prefs::setInt(key, std::clamp(value, lowest, highest)); }
    void setAndSave(int value) const {
        set(value);
        engine::prefs::save();
    }
    void addAndSave(int amount) const { setAndSave(get() + amount); }
};

struct StoredFloat {
    std::string_view key;
    float fallback = 0;
    float highest = 100;

    float get() const { return std::clamp(engine::prefs::getFloat(key, fallback), 0.0f, highest); }
    void set(float value) const { engine::prefs::setFloat(key, value); }
};

struct StoredText {
    std::string_view key;
    std::string_view fallback = "";

    std::string get() const { return engine::prefs::getString(key, fallback); }
    void set(std::string_view value) const { engine::prefs::setString(key, value); }
};
