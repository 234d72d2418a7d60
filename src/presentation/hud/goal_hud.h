#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The overlay of a goal celebration. The goal fills the static members, then shows it.
class GoalHud : public engine::Behaviour {
public:
    static inline std::string totalGoals;
    static inline std::string flag;
    static inline std::string teamName;

    engine::Handle<engine::Label> countryNameLabel, totalGoalsLabel;
    engine::Handle<engine::Image> countryFlag;
    /// The dial that fills as the overlay comes up.
    engine::Handle<engine::Image> ball;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void goalEffect();
};
