#pragma once

#include <string>

#include "engine/device/pop_ups.h"
#include "engine/scene/behaviour.h"

/// The exit panel, which also promotes another game, and the system's rate and more-games pop-ups. It sits on the
/// advert object.
class PopupView : public engine::Behaviour {
public:
    enum class playStore { NONE, BRAND_SLOT_1, BRAND_SLOT_2, BRAND_SLOT_3, BRAND_SLOT_4, BRAND_SLOT_5, BRAND_SLOT_6 };

    /// The one that started last.
    static inline engine::Handle<PopupView> pop;

    playStore state = playStore::NONE;
    std::string PromotedGameBundleId;
    engine::Handle<engine::Object> crossPromotionWidget;
    /// Takes the placeholder of a slot that has no widget of its own.
    engine::Handle<engine::Object> cpParent;
    engine::Handle<engine::Object> brandSlot1Widget, brandSlot2Widget, brandSlot3Widget, brandSlot4Widget;

    // These return at once and leave the game running.
    void OnRatePopUp();
    void OnDialogPopUp();

    /// Opens or closes the exit panel, which pauses the game while it is open.
    void backButtonClicked();
    void exitButtonCLicked();
    void moreButtonCLicked();
    void openPromotedGameLink();

private:
    using Answer = engine::PopUps::Answer;

    void onStart() override;

    /// A completion handler that lapses if this is disabled or gone before the answer comes.
    std::function<void(Answer)> whileRunning(void (PopupView::*handler)(Answer));
    void OnRateUSPopupComplete(Answer answer);
    void OnDialogPopupComplete(Answer answer);
    void closePanel();

    bool isTimeScaleAlreadyZero = false;
    std::string gameLink;
};
