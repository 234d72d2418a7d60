#pragma once

#include "engine/scene/behaviour.h"

/// The dolly of the opening camera move: it slides home along its z axis, then brings the action buttons up.
class AudienceCamera : public engine::Behaviour {
public:
    engine::Handle<engine::Object> actionButtons;

private:
    void onStart() override;
    void cameraScript();
};
