/*
 * Keeps the map scene's current choices in one object that outlives scene changes, and its
 * progress in stored preferences. The static getters and setters work on the preferences alone and
 * need no instance. The lists of country codes tie both together: resetting and unlocking walk
 * through them to find the keys to erase or fill.
 */
#include "career/map_scene/level_selection_manager.h"

#include "engine/scene/scene.h"
#include "state/stored_values.h"

namespace {

constexpr StoredText kOwnTeam{"SELECTED_OWN_TEAM"};
constexpr StoredInt kHighestMap{"HIGHEST_UNLOCKED_MAP"};
constexpr int kMostStars = 3;

std::string highestCountryKey(int mapNumber) {
    return "HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_" + std::to_string(mapNumber);
}

// The key has no map number, so a country code may belong to one map only.
std::string starsKey(const std::string& countryName) {
    return "STARS_" + countryName;
}

}  // namespace

LevelSelectionManager& LevelSelectionManager::instance() {
    return mInstance ? *mInstance : engine::spawn("LevelSelectionManager").add<LevelSelectionManager>();
}

// The first copy registers itself and survives scene changes. A later copy destroys its own object
// and leaves the registered one in place.
void LevelSelectionManager::onCreate() {
    if (mInstance) return object().destroy();
    mInstance = this;
    object().keepAcrossScenes();
}

// The order matters, because a country's number is its position in the list, counted from 0. An
// unknown map yields two empty codes rather than an empty list.
std::vector<std::string> LevelSelectionManager::teamsForContinent(int continent) {
    switch (continent) {
        case 0: return {"USA", "MEX"};
        case 1: return {"HON", "CRC", "COL", "ECU", "BRA", "CHI", "URU", "ARG"};
        case 2: return {"ALG", "GHA", "NGA", "CIV", "CMR"};
        case 3: return {"AUS"};
        case 4: return {"IRN", "JPN", "KOR"};
        case 5: return {"RUS", "ENG", "NED", "GER", "BEL", "FRA", "SUI", "CRO", "BIH", "ESP", "POR", "ITA", "GRE"};
        default: return std::vector<std::string>(2);
    }
}

std::string LevelSelectionManager::selectedOwnTeam() {
    return kOwnTeam.get();
}

void LevelSelectionManager::setSelectedOwnTeam(const std::string& teamName) {
    kOwnTeam.set(teamName);
    engine::prefs::save();
}

int LevelSelectionManager::highestUnlockedMap() {
    return kHighestMap.get();
}

void LevelSelectionManager::setHighestUnlockedMap(int mapNumber) {
    kHighestMap.setAndSave(mapNumber);
}

int LevelSelectionManager::highestUnlockedCountryForMap(int mapNumber) {
    return StoredInt{highestCountryKey(mapNumber)}.get();
}

void LevelSelectionManager::setHighestUnlockedCountryForMap(int mapNumber, int countryNumber) {
    StoredInt{highestCountryKey(mapNumber)}.setAndSave(countryNumber);
}

int LevelSelectionManager::getStarsForCountry(const std::string& countryName) {
    return StoredInt{starsKey(countryName)}.get();
}

void LevelSelectionManager::setStarsForCountry(const std::string& countryName, int stars) {
    // With 3 stars stored, a result of 2 changes nothing.
    if (stars > getStarsForCountry(countryName)) StoredInt{starsKey(countryName)}.set(stars);
}

// Clears the chosen countries in memory as well as the stored values. Stars are erased by the
// codes listed for each map, so a code taken off those lists would keep its stars.
void LevelSelectionManager::resetLevelData() {
    selectedOwnCountry = selectedOponentCountry = "";
    engine::prefs::erase(kHighestMap.key);
    engine::prefs::erase(kOwnTeam.key);
    // The bound is included because it is the number of the last map: 0 to 5 makes six maps.
    for (int map = 0; map <= totalNumberOfMaps; ++map) {
        engine::prefs::erase(highestCountryKey(map));
        for (const std::string& code : teamsForContinent(map)) engine::prefs::erase(starsKey(code));
    }
}

void LevelSelectionManager::unlockAllItems() {
    setHighestUnlockedMap(totalNumberOfMaps);
    for (int map = 0; map <= totalNumberOfMaps; ++map) {
        const auto codes = teamsForContinent(map);
        // Stores the last position, not the count: map 1 has eight countries, so 7 is stored.
        setHighestUnlockedCountryForMap(map, std::ssize(codes) - 1);
        for (const std::string& code : codes) setStarsForCountry(code, kMostStars);
    }
}
