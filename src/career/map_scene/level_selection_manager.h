#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

/// The map scene's choices and stored progress. Its first copy lives for the rest of the run.
class LevelSelectionManager : public engine::Behaviour {
public:
    /// The number of the last map; they count from 0.
    static constexpr int totalNumberOfMaps = 5;

    static inline engine::Handle<LevelSelectionManager> mInstance;
    /// Made on first use.
    static LevelSelectionManager& instance();

    std::string selectedOponentCountry;
    std::string selectedOwnCountry;
    int selectedMapNumber = 0;

    /// The country codes of a map.
    static std::vector<std::string> teamsForContinent(int continent);

    // These setters save at once.
    static std::string selectedOwnTeam();
    static void setSelectedOwnTeam(const std::string& teamName);
    static int highestUnlockedMap();
    static void setHighestUnlockedMap(int mapNumber);
    static int highestUnlockedCountryForMap(int mapNumber);
    static void setHighestUnlockedCountryForMap(int mapNumber, int countryNumber);

    static int getStarsForCountry(const std::string& countryName);
    /// Keeps a higher stored number, and does not save.
    static void setStarsForCountry(const std::string& countryName, int stars);

    void resetLevelData();
    static void unlockAllItems();

private:
    void onCreate() override;
    void onStart() override { selectedOwnCountry = selectedOwnTeam(); }
};
