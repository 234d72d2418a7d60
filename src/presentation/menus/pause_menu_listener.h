#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Stops the match and offers to resume, restart or quit it.
class PauseMenuListener : public engine::Behaviour {
public:
    /// What the HUD's pause buttons do: opens the menu and asks for its advert.
    static void openUnlessPaused();

    engine::Handle<engine::Label> instructionLabel;

    void ResumeButtonClicked();
    void RestartButtonClicked();
    void EndMatchButtonClicked();
    void MoreGamesButtonCLicked();
    void ShowRewardVideo();
    /// For an alert that asks before quitting.
    void AlertDialogConfirmButtonClicked();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void QuitMatchConfirm();

    engine::Handle<engine::Object> hud;
};
