#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// The formation chooser. Its choice, `CoreGame::configState`, holds for the rest of the run.
class PlayerConfigurationManager : public engine::Behaviour {
public:
    static constexpr int kMarkers = 10;
    /// The names of the position sets that go with the chosen formation.
    static inline std::string ownteamLineUp, opponentTeamLineUp;

    /// The outfield players' markers on the drawing of the pitch.
    std::vector<engine::Handle<engine::Object>> movingPlayer;
    engine::Handle<engine::Label> state;

    void upButton() { step(1); }
    void downButton() { step(-1); }
    void startMatchButtonClicked();
    void backButtonClicked();

private:
    void onCreate() override;
    void step(int direction);
    void ChangeState();
};
