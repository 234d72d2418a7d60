#pragma once

#include <string>

#include "support/journey.h"

/// The main menu's button of each competition.
inline constexpr std::string_view kLeagueButton = "MainMenuListener.LeagueButtonClicked";
inline constexpr std::string_view kWorldCupButton = "MainMenuListener.ChampionShipButtonClicked";
inline constexpr std::string_view kKnockoutButton = "MainMenuListener.KnockOutButtonClicked";

/// Presses a competition's button and pays the entry fee if it is asked for.
void enterCompetition(Game& game, std::string_view button);
/// From any table or bracket to the versus screen of the next match.
void goToVersusScreen(Game& game);
/// The league table and the world-cup groups as text. Fails the test if one of them does not add up.
std::string checkedTables();
