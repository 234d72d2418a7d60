#pragma once

#include "engine/scene/behaviour.h"

/// The screen that offers coins for watching a video.
class EarnCoinsMenuListener : public engine::Behaviour {
public:
    void ShowRewardVideo();
    void backButtonClicked();
};
