#pragma once

#include "engine/scene/behaviour.h"

// The menu half of a bare two-scene game frame: a holder that switches four panels, and the panels' buttons.

class MenuListineer : public engine::Behaviour {
public:
    enum class States { OnLoad, OnMainMenu, OnRateus, OnSetting, OnShop };

    static inline engine::Handle<MenuListineer> instance;
    static inline States currentState = States::OnLoad;

    engine::Handle<engine::Object> mainMenuPanel, settingPanel, loadingPanel, shopPanel;

    void resetMenus();
    void changeState(States myState);

private:
    void onCreate() override;
    void onStart() override { resetMenus(); }
};

/// The two buttons that most panels of the frame carry. They only write to the log.
class PromotionButtons : public engine::Behaviour {
public:
    void freeCoinsButtonClicked();
    void moreGamesButtonClicked();
};

class MainMenuListineer : public PromotionButtons {
public:
    void playButtonClicked();
    void settingButtonClicked();
    void shopButtonClicked();
    void shareButtonClicked();
    void youtubeChannelButtonClicked();
    void rateUsButtonClicked();
};

class SettingListineer : public PromotionButtons {
public:
    bool isSoundOn = true;

    void soundButtonClicked();
    void closeSettingButtonClicked();
};

class ShopListineer : public engine::Behaviour {
public:
    void closeShopButtonClicked();
};
