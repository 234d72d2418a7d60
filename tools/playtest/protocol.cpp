/*
 * Turns a line of text into an action on the game and a JSON answer. execute wraps the line in
 * Words, finds the first word in a table built once, and lets that command read the rest and drive
 * the game or ask the engine. A command reports through the answer object and fails by throwing,
 * which becomes an error answer. Arguments come off one stream, so they must be read in the order
 * they are written.
 */
#include "playtest/protocol.h"

#include <cstdio>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "playtest/match_commands.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

using nlohmann::json;

// Rounds to whole pixels and gives an array of x, y, width and height; an origin at 10.6 is
// reported as 11.
json toJson(engine::Rect rect) {
    return {std::lround(rect.origin.x), std::lround(rect.origin.y), std::lround(rect.size.x), std::lround(rect.size.y)};
}

void look(Driver&, Words&, json& answer) {
    answer["scene"] = engine::currentScene();
    answer["time_scale"] = engine::timeScale();
    answer["objects"] = engine::objectCount();
    answer["texts"] = answer["buttons"] = json::array();
    for (const SeenText& seen : visibleTexts()) {
        answer["texts"].push_back({{"text", seen.text}, {"rect", toJson(seen.rect)}, {"fits", seen.fits}});
    }
    // Taking the front handler needs no check, because pressableButtons leaves out buttons that
    // have none.
    for (const SeenButton& seen : pressableButtons()) {
        answer["buttons"].push_back(
            {{"handler", seen.handlers.front()}, {"name", seen.name}, {"rect", toJson(seen.rect)}});
    }
    describeMatch(answer);
}

void tap(Driver& game, Words& words, json&) {
    // The handler is read in a statement of its own because C++ does not fix the order in which
    // call arguments are evaluated.
    const std::string handler = words.next();
    game.tap(handler, words.rest());
}

void touch(Driver& game, Words& words, json&) {
    using enum engine::TouchPhase;
    const int finger = words.next<int>();
    const auto phase = words.choose<engine::TouchPhase>({{"down", Began}, {"move", Moved}, {"up", Ended}});
    // Braces, unlike call parentheses, evaluate from left to right, so x is read before y.
    game.touch(finger, phase, engine::Vec2{words.next<float>(), words.next<float>()});
}

void key(Driver& game, Words& words, json&) {
    const auto named = engine::keyFromName(words.next());
    if (!named) throw std::runtime_error("no such key");
    game.key(*named, words.choose<bool>({{"down", true}, {"up", false}}));
}

void bench(Driver& game, Words& words, json& answer) {
    const Timings timings = game.bench(words.next<int>());
    answer.update({{"logic_ms", timings.logicMs}, {"draw_ms", timings.drawMs}, {"draw_calls", timings.drawCalls}});
}

void pref(Driver&, Words& words, json& answer) {
    namespace prefs = engine::prefs;
    const std::string name = words.next();
    // With something after the name the command writes; without, it reads, and an unknown name
    // gives null. The value is JSON, so a string needs its quotes: 3 is stored as an integer, 3.5
    // as a float, and true throws because it is neither number nor string.
    if (const std::string given = words.rest(); !given.empty()) {
        const json value = json::parse(given);
        if (value.is_number_integer()) return prefs::setInt(name, value);
        return value.is_number() ? prefs::setFloat(name, value) : prefs::setString(name, value.get<std::string>());
    }
    const auto stored = prefs::find(name);
    answer["value"] = stored ? std::visit([](const auto& value) { return json(value); }, *stored) : json();
}

void date(Driver& game, Words& words, json&) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    const int read = std::sscanf(words.next().c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &m, &d, &h, &min, &s);
    const year_month_day calendarDay = year(y) / m / d;
    // The calendar check catches what the pattern lets through: 2023-02-30T10:00:00 fills all six
    // fields but names no real day.
    if (read != 6 || !calendarDay.ok()) throw std::runtime_error("a date is written YYYY-MM-DDTHH:MM:SS");
    game.setDate(local_days(calendarDay) + hours(h) + minutes(min) + seconds(s));
}

void catalogue(Driver&, Words&, json& answer) {
    answer.update({{"scenes", engine::sceneNames()}, {"templates", engine::templatePaths()}});
}

void scene(Driver& game, Words& words, json&) {
    const std::string name = words.rest();
    if (!engine::sceneExists(name)) throw std::runtime_error("no scene " + name);
    engine::setTimeScale(1);
    engine::loadScene(name);
    game.runFrames(1);
}

void open(Driver& game, Words& words, json&) {
    const std::string path = words.rest();
    if (std::ranges::count(engine::templatePaths(), path) == 0) throw std::runtime_error("no template " + path);
    engine::open(path);
    game.runFrames(1);
}

void monkey(Driver& game, Words& words, json& answer) {
    const auto seed = words.next<std::uint64_t>();
    answer["actions"] = runMonkey(game, seed, words.next<int>());
}

Commands allCommands() {
    Commands commands{
        {"wait", [](Driver& game, Words& words, json&) { game.wait(words.next<double>()); }},
        {"type", [](Driver& game, Words& words, json&) { game.type(words.rest()); }},
        {"shot", [](Driver& game, Words& words, json&) { game.shot(words.rest()); }},
        {"look", look},
        {"tap", tap},
        {"touch", touch},
        {"key", key},
        {"bench", bench},
        {"pref", pref},
        {"date", date},
        {"catalogue", catalogue},
        {"scene", scene},
        {"open", open},
        {"monkey", monkey},
    };
    // merge leaves existing keys alone, so a command in the table above wins over one of the same
    // name from matchCommands.
    commands.merge(matchCommands());
    return commands;
}

}  // namespace

std::string Words::rest() {
    std::string text;
    std::getline(stream_ >> std::ws, text);
    return text;
}

// The catch covers the parsing and the command alike: results gathered before a throw are dropped
// and only the error is returned. An empty line fails too, since next finds no word.
json execute(Driver& game, const std::string& line) try {
    static const Commands commands = allCommands();
    Words words(line);
    const auto command = commands.find(words.next());
    if (command == commands.end()) throw std::runtime_error("unknown command");
    json answer = {{"ok", true}};
    command->second(game, words, answer);
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace playtest
