#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// A more-games button, with a badge that goes at the first tap.
class MoreGamesButtonManager : public engine::Behaviour {
public:
    /// Optional; its parent is the badge.
    engine::Handle<engine::Label> notificationsCountLabel;

    void MoreGamesButtonClicked();

private:
    void onStart() override;
};
