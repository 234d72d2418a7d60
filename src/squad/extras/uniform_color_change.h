#pragma once

#include "engine/ui/slider.h"

/// Puts a slider back to its start.
class UniformColorChange : public engine::Behaviour {
public:
    static inline float speedVal = 0;

    engine::Handle<engine::Slider> speedSet;

private:
    void onCreate() override {
        speedSet->setValue(0);
        speedVal = speedSet->value();
    }
};
