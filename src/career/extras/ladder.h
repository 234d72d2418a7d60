#pragma once

#include <array>
#include <string>
#include <vector>

#include "career/game_mode_manager.h"
#include "career/match_result_screen.h"

/// Lives for the run while a ladder is being played, and draws its opponents one by one.
class TorunametManagerScript : public engine::Behaviour {
public:
    static engine::Handle<TorunametManagerScript> instance();

    std::vector<std::string> arrayOfTeams;

    /// Draws a club that is neither the own team nor drawn already, if one is left.
    void selectRandomTeamsForTournament();

private:
    void onCreate() override;

    static inline engine::Handle<TorunametManagerScript> mInstance;
};

/// The four rounds of the ladder with their opponents, as far as they are known.
class TorunamentLevelsMenuManager : public engine::Behaviour {
public:
    struct Row {
        engine::Handle<engine::Image> sprite;
        engine::Handle<engine::Label> round, opponent, skill;
        engine::Handle<engine::Object> cover;
    };

    engine::Handle<engine::Label> matchTitleLabel;
    std::array<Row, GameModeManager::tournamentTotalMatches> tournamentTeamContainer;
    /// Anchored, so that it stands beside whichever sprite it is put under.
    engine::Handle<engine::Object> arrowPointingCurrentMatch;

    void nextButtonClicked();
    void backButtonClicked();

private:
    void onStart() override;
    void onDestroy() override;
    void showRow(int round) const;
    void AlertDialogConfirmButtonClicked();
};

/// Closes a match of the ladder.
class TournamentMatchEndMenuManager : public MatchResultScreen {
public:
    engine::Handle<engine::Label> menuTitleLabel;
    engine::Handle<engine::Object> nextMatchButton;
    bool isPlayerWonMatch = false;

    void restartButtonClicked();
    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();

private:
    void onStart() override;
    void onDestroy() override;
    void AlertDialogConfirmButtonClicked();
    void QuitTournament();
};
