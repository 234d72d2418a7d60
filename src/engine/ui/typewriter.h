#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace engine {

/// Types out the label on its object, in unscaled time. It begins anew when switched on and when the text changes.
class Typewriter : public Behaviour {
public:
    float charactersPerSecond = 30;

    void restart() { typed_ = 0; }

private:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    Handle<Label> label_;
    std::string text_;
    float typed_ = 0;
};

}  // namespace engine
