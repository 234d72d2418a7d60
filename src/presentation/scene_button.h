#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

/// A button that changes the scene after a moment, without the loading overlay.
class SceneButton : public engine::Behaviour {
protected:
    engine::Routine LoadScene(std::string_view name, float delaySeconds);
};
