#pragma once

#include "engine/device/device.h"
#include "engine/scene/behaviour.h"

/// Hides its object if the device is offline at the moment the object is enabled.
class CheckIfInternet : public engine::Behaviour {
    void onEnable() override {
        if (engine::device().reachability() == engine::Reachability::NotReachable) object().setActive(false);
    }
};
