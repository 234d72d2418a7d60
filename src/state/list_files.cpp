/*
 * Turns lists of game records into files and back. The `describe` overloads are the one
 * description of each type's stored form: saving runs them with a visitor that copies members into
 * a `Record`, loading with one that looks the members up and fills them through `take`. Loading is
 * all or nothing, as one unsuitable record rejects the whole list. Numbers that are merely out of
 * range are corrected instead.
 */
#include "state/list_files.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/storage/record_list.h"

namespace {

using engine::Record;

constexpr std::string_view kLibraryName = "Brendavor";
/// Far above any real count, and low enough for sums of them not to overflow.
constexpr int kLargestCount = 100'000;

// Each `describe` hands `visit` the record's members with their stored names, in stored order, and returns the stored
// name of its class. All of these names are part of the saved data.

std::string_view describe(TeamManagement& member, auto visit) {
    visit("PlayerName", member.PlayerName);
    visit("ShirtNumber", member.ShirtNumber);
    visit("Aggression", member.Aggression);
    visit("Dribling", member.Dribling);
    visit("Physical", member.Physical);
    visit("BallControl", member.BallControl);
    return "TeamManagement";
}

// Shared by both kinds of team, so a change here alters the stored form of the league and of the
// world cup tables.
void describeResults(leaguaeTeam& team, auto visit) {
    visit("pointss", team.pointss);
    visit("matchNumber", team.matchNumber);
    visit("win", team.win);
    visit("lose", team.lose);
    visit("draw", team.draw);
    visit("playing", team.playing);
    visit("alreadyPlayedWithHost", team.alreadyPlayedWithHost);
}

std::string_view describe(leaguaeTeam& team, auto visit) {
    visit("name", team.name);
    describeResults(team, visit);
    return "leaguaeTeam";
}

std::string_view describe(tournamentTeam& team, auto visit) {
    visit("name", team.name);
    visit("PlayerName", team.PlayerName);
    describeResults(team, visit);
    return "tournamentTeam";
}

// For example, -3 becomes 0 and 250,000 becomes 100,000.
void bringIntoRange(int& count) {
    count = std::clamp(count, 0, kLargestCount);
}

// The comparison is false for NaN too, which therefore becomes 0 instead of passing through
// `std::min`.
void bringIntoRange(float& skill) {
    skill = skill >= 0 ? std::min(skill, 100.0f) : 0;
}

// Takes the types that have no range. For `int` and `float` fields the overloads above win,
// because a plain function is preferred to a template that matches equally well.
void bringIntoRange(auto&) {}

/// False if the stored value is of another type than the field.
bool take(const Record::Value& stored, Record::Text& field) {
    const auto* text = std::get_if<Record::Text>(&stored);
    if (text) field = *text;
    return text;
}

/// A field that cannot be absent takes a null as the empty text.
bool take(const Record::Value& stored, std::string& field) {
    const auto* text = std::get_if<Record::Text>(&stored);
    if (text) field = text->value_or("");
    return text;
}

// The types must match exactly: a whole number stored for a `float` field is refused, not
// converted.
template <class Value>
bool take(const Record::Value& stored, Value& field) {
    const auto* value = std::get_if<Value>(&stored);
    if (value) bringIntoRange(field = *value);
    return value;
}

// Members are found by name, so their order in the file does not matter and surplus ones are
// ignored. A missing one, or a class name that differs, gives an empty result.
template <class T>
std::optional<T> fromRecord(const Record& record) {
    T item;
    bool complete = true;
    const std::string_view className = describe(item, [&](std::string_view name, auto& field) {
        const auto member = std::ranges::find(record.members, name, &Record::Member::name);
        // The check against `end()` must come first, since `take` reads through the iterator.
        complete &= member != record.members.end() && take(member->value, field);
    });
    return complete && className == record.className ? std::optional(item) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> decodeList(std::string_view bytes) {
    const auto records = engine::decodeRecordList(bytes);
    if (!records) return {};
    std::vector<T> list;
    for (const Record& record : *records) {
        const auto item = fromRecord<T>(record);
        if (!item) return {};
        list.push_back(*item);
    }
    return list;
}

}  // namespace

template <class T>
void saveListFile(std::string_view fileName, const std::vector<T>& list) {
    std::vector<Record> records;
    // Works on a copy because `describe` needs a record that it may modify, which the constant
    // list does not offer.
    for (T item : list) {
        Record& record = records.emplace_back();
        record.className = describe(item, [&](const char* name, const auto& field) {
            record.members.push_back({name, field});
        });
    }
    engine::writeFileAtomically(engine::dataFile(fileName), engine::encodeRecordList(records, kLibraryName));
}

// A file that cannot be read just gives an empty result. One that was read but does not decode, or
// whose length the caller refuses, is also set aside as damaged.
template <class T>
std::optional<std::vector<T>> loadListFile(std::string_view fileName,
                                           const std::function<bool(std::size_t)>& isLengthValid) {
    const auto bytes = engine::readFile(engine::dataFile(fileName));
    if (!bytes) return {};
    auto list = decodeList<T>(*bytes);
    if (list && isLengthValid(list->size())) return list;
    engine::setAsideDamaged(engine::dataFile(fileName));
    return {};
}

// The template bodies are visible only in this source file, so each record type that others save
// or load must be instantiated here. A new type also needs its own `describe`.
#define INSTANTIATE_FOR(T)                                               \
    template void saveListFile(std::string_view, const std::vector<T>&); \
    template std::optional<std::vector<T>> loadListFile(std::string_view, const std::function<bool(std::size_t)>&)

INSTANTIATE_FOR(TeamManagement);
INSTANTIATE_FOR(leaguaeTeam);
INSTANTIATE_FOR(tournamentTeam);
