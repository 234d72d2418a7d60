/*
 * Enabling copies the static texts to the labels, empties the dial and schedules the goal rain;
 * each frame then fills the dial further. The statics are read only on enabling, so they must be
 * set before that.
 */
#include "presentation/hud/goal_hud.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "services/adverts.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace {

constexpr float kDialFillPerSecond = 1.5f;
constexpr float kEffectDelaySeconds = 0.02f;

}  // namespace

void GoalHud::onEnable() {
    countryNameLabel->setLiteral(teamName);
    totalGoalsLabel->setLiteral(totalGoals);
    countryFlag->setSprite(sprites::flag(flag));
    ball->fillAmount = 0;
    callAfter(kEffectDelaySeconds, &GoalHud::goalEffect);
    adverts::showBanner();
}

void GoalHud::onDisable() {
    adverts::hideBanner();
}

void GoalHud::onFrame() {
    // Full after 1 / 1.5, about 0.67 seconds, and held at 1 from then on.
    ball->fillAmount = std::min(1.0f, ball->fillAmount + kDialFillPerSecond * engine::deltaTime());
}

void GoalHud::goalEffect() {
    engine::openUnder(templates::kGoalRain, object());
}
