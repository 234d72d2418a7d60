#pragma once

#include "career/competitions/prize.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// A dialog that ends a run in a competition.
class CompetitionDialog : public engine::Behaviour {
public:
    engine::Handle<engine::Label> descriptionLabel;
    engine::Handle<engine::Object> alertBoxBody;

protected:
    void destory() { object().root().destroy(); }

private:
    void onCreate() override;
};

/// The dialog that hands over a competition's prize.
class FinalDialog : public CompetitionDialog {
public:
    engine::Handle<engine::Label> coinLabel;
    /// The pictures of a won and of a lost final.
    engine::Handle<engine::Object> trophy, consolation;

protected:
    void showOutcome(bool won, int coins);
    /// Only the victory scene has a way on of its own; anywhere else the dialog must lead to the menu scene.
    static bool isOverCelebration();
};
