#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Covers the screen with a tip while a scene loads.
class LoadingMenuManager : public engine::Behaviour {
public:
    engine::Handle<engine::Label> qoute;

private:
    void onStart() override;
    /// Before a load the overlay goes with its scene; opened without one, it must leave by itself.
    engine::Routine leaveUnlessLoading();
};
