#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "engine/storage/files.h"
#include "services/adverts/ad_controller.h"
#include "support/journey.h"

/// A journey that can change the settings and read what the platform recorded.
class ServicesJourney : public Journey {
protected:
    using Json = nlohmann::json;
    using Texts = std::vector<std::string>;

    /// For the launches that follow; within one, at once.
    void configure(const Json& settings) {
        setup.settingsFile = folder.path() / "test-settings.json";
        std::ofstream(setup.settingsFile) << settings;
        if (!engine::currentScene().empty()) engine::settings::load(setup.settingsFile);
    }

    /// To the title, where no screen has asked for an advert yet and every network has loaded.
    static void reachAdverts(Game& game) {
        ASSERT_TRUE(game.waitUntil([] { return bool(AdController::find()); }, 30));
        game.wait(1);
    }

    std::vector<Json> journal(std::string_view name) const {
        std::vector<Json> entries;
        std::ifstream file(folder.path() / name);
        for (std::string line; std::getline(file, line);) entries.push_back(Json::parse(line));
        return entries;
    }

    /// The parameters of each analytics event of that name.
    std::vector<Json> events(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& entry : journal("analytics.jsonl")) {
            if (entry["event"] == name) found.push_back(entry["parameters"]);
        }
        return found;
    }

    /// The values of the events' single parameter.
    Texts eventValues(std::string_view name) const {
        Texts values;
        for (const Json& parameters : events(name)) values.push_back(parameters.front());
        return values;
    }

    void forgetEvents() const { std::filesystem::remove(folder.path() / "analytics.jsonl"); }
};
