#pragma once

#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"

/// The adapter of the video service. Its rewarded video pays only when watched to the end.
class TamselAdListener : public engine::Behaviour {
public:
    bool testMode = false;

    void ShowVideoAd();
    void ShowRewardedVideoAd();

private:
    void onStart() override;

    static void HandleShowResult(engine::VideoService::ShowResult result);
};
