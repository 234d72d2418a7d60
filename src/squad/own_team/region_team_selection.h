#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

/// The choice of the own team: first a region, then one of its teams. Two screens are built on it.
class RegionTeamSelection : public engine::Behaviour {
public:
    static constexpr int kTeamButtons = 12;
    /// The names of the continent buttons, in their order on the screen.
    static constexpr std::array<std::string_view, 6> kContinents{"America", "Africa", "Oceania",
                                                                 "Asia",    "Europe", "League"};

    engine::Handle<engine::Object> continentParent, countryList;
    /// The markers of the own team and of the region on show.
    engine::Handle<engine::Object> current, currentContinentIndicator;
    /// The team buttons, named "1" to "12"; each has an image and a label in it.
    std::vector<engine::Handle<engine::Object>> regions;

    void SelectContinent(engine::Object& continent);
    void SelectCountry(engine::Object& country);
    virtual void backButtonClicked() = 0;

protected:
    void onCreate() override;
    void setCurrentTeamIndicator();

private:
    virtual engine::Vec3 markerPlaceOn(std::string_view /*continent*/) const { return {}; }
    virtual void finishChoice() = 0;

    void onDestroy() override;
    void showTeamsOf(std::string_view region);

    /// The menu scene's player model, hidden for as long as this screen is open.
    engine::Handle<engine::Object> pp;
};

/// Ends the first run: it lingers on the chosen team for a moment, and only then leads to the main menu.
class RegionTeamSelectionMenuListener : public RegionTeamSelection {
public:
    void backButtonClicked() override;

private:
    engine::Vec3 markerPlaceOn(std::string_view continent) const override;
    void finishChoice() override;
};

/// Changes the team later on: it opens with the own region marked, and every way out leads to the main menu at once.
class UiRegionTeamSelectionMenuListener : public RegionTeamSelection {
public:
    /// In the order of `kContinents`.
    std::vector<engine::Handle<engine::Object>> continents;

    void backButtonClicked() override;
    void setCurrentContinentIndicator(engine::Object& continent);

private:
    void onCreate() override;
    void finishChoice() override;
};
