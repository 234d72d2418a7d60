#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

/// An advert break at half time, with an offer to remove adverts. It sits one level below its template's root.
class RemoveBreakTimeVideoDialogListener : public engine::Behaviour {
public:
    engine::Handle<engine::Object> alertBoxBody;

    void closeDialogButtonClicked();
    /// The game starts no purchases.
    void confirmPurchaseButtonClicked() {}
    void InappPurchaseSuccessfull(std::string_view itemKey);

private:
    void onCreate() override;
    void onDestroy() override;

    void pauseGame();
};
