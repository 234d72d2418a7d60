#pragma once

#include "engine/scene/behaviour.h"

/// Shows the standard banner when the match intro starts.
class CutSceneBannerAd : public engine::Behaviour {
    void onStart() override;
};

/// Shows the centred banner for as long as it is enabled.
class CustomBannerScript : public engine::Behaviour {
    void onEnable() override;
    void onDisable() override;

    engine::Handle<class AdController> UI;
};

/// Tells the advert controller which of the scene's anchors lies where the standard banner goes.
class BannerAdsManager : public engine::Behaviour {
public:
    engine::Handle<engine::Object> top, bottom, topLeft, topRight, bottomLeft, bottomRight;

private:
    void onStart() override;
};
