#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// Language, match length, sound, and the way to erase all progress. Opens in place of the main menu, or from the
/// header bar over any screen.
class SettingsMenuListener : public engine::Behaviour {
public:
    engine::Handle<engine::Object> body, resetWarning;
    engine::Handle<engine::Label> timeLabel;
    engine::Handle<engine::Image> soundButton, flag;

    /// The language changes at once, but only the close button stores it.
    void langUp() { stepLanguage(1); }
    void langDown() { stepLanguage(-1); }
    void increaseTime();
    void decreaseTime();
    void gameSoundOnOff();
    void closeButtonClicked();
    void teamSelectionButtonClicked();
    void showTutorialButton();
    void AlertDialogConfirmButtonClicked();
    void moreGamesButtonClicked();
    /// The first press warns; the second, on the warning, erases.
    void clearAllProgress();
    void cancelReset() { resetWarning->setActive(false); }
    /// Serves the small buttons, by their names.
    void OnClick(engine::Object& button);

private:
    void onCreate() override;
    void stepLanguage(int step);
    void showSoundSetting();

    /// The index of the language shown.
    int inc = 0;
};
