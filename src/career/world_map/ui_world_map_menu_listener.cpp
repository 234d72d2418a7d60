#include "career/world_map/ui_world_map_menu_listener.h"

#include "engine/scene/tween.h"
#include "services/analytics/analytics_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"

void UiWorldMapMenuListener::backButtonClicked() {
    callAfter(0.1f, &UiWorldMapMenuListener::backNow);
}

void UiWorldMapMenuListener::highlight(const OpenContinents& open) {
    // Each open continent that the next one does not follow pulses, and the last whenever it is open: more than one
    // where the stored flags have gaps.
    for (std::size_t index = 0; index < open.size(); ++index) {
        const bool followed = index + 1 < open.size() && open[index + 1];
        if (!open[index] || followed) continue;
        engine::scaleTo(*continents[index], {1.1f, 1.1f, 1},
                        {.seconds = 0.5f,
                         .delay = 0.2f,
                         .ease = engine::Ease::OutBounce,
                         .loop = engine::Loop::PingPong,
                         .unscaled = true});
    }
}

void UiWorldMapMenuListener::playChoiceSound() {
    SoundEffectManager::playSkitSound();
}

void UiWorldMapMenuListener::reportLevelStarted(int teamNumber) {
    AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_STARTED, teamNumber);
}

void UiWorldMapMenuListener::leaveForMatch() {
    InstantiateMenuManager::open(&InstantiateMenuManager::StadiumSelectionMenu);
}
