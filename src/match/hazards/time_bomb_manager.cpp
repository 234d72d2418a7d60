/*
 * Times a bomb from its creation: with a bombExposeTime of 4 the spring would start up at 3
 * seconds, the bomb would flatten at 4 and be destroyed at 6.
 */
#include "match/hazards/time_bomb_manager.h"

#include "engine/scene/tween.h"
#include "state/game_stats_script.h"

void TimeBombManager::onCreate() {
    constexpr float kExposed = GameStatsScript::bombExposeTime;
    spring->localScale = {1, 0.21f, 1};
    engine::scaleTo(*spring, {1, 1.2f, 1},
                    {.delay = kExposed - 1, .ease = engine::Ease::InOutBounce, .unscaled = true});
    callAfter(kExposed, &TimeBombManager::bounceBack);
}

void TimeBombManager::bounceBack() {
    engine::scaleTo(object(), {1, 0, 1}, {.unscaled = true});
    callAfter(GameStatsScript::bombExposeTime / 2, &TimeBombManager::destroyMe);
}
