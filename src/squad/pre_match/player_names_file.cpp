/*
 * Reads and edits the XML file of names. Nothing is kept in memory: each call parses the file
 * afresh, and `store` writes the whole document back in one atomic step. Names are tidied both
 * when written and when read, so a file edited by hand obeys the same limits.
 */
#include "squad/pre_match/player_names_file.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/storage/files.h"
#include "engine/ui/utf8.h"

namespace player_names_file {
namespace {

std::filesystem::path path() {
    return engine::dataFile("/gamexmldata.xml");
}

// False for a missing file as well as for a malformed one; `createIfMissing` tells the two apart.
bool load(pugi::xml_document& document) {
    const auto contents = engine::readFile(path());
    // A name may be all spaces.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    return contents && document.load_buffer(contents->data(), contents->size(), kOptions);
}

/// Drops the characters that XML cannot hold or a label cannot show, and cuts the rest to length.
std::string tidied(std::string_view name) {
    // Cutting decoded characters instead of bytes never splits one: ten accented letters take 20
    // bytes in UTF-8, and all ten stay.
    std::u32string characters = engine::decodeUtf8(name);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7f || c == 0xfffe || c == 0xffff; });
    return engine::encodeUtf8(characters.substr(0, kLongestName));
}

std::string innerText(const pugi::xml_node& element) {
    // The XPath string value joins the text of all nested elements, not just the first piece.
    return pugi::xpath_query("string(.)").evaluate_string(element);
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string elementName(int index) {
    return {static_cast<char>('a' + index)};
}

void createIfMissing(std::string_view document) {
    if (pugi::xml_document stored; load(stored)) return;
    // With an error code, `exists` does not throw; a failed check counts as no file.
    if (std::error_code error; std::filesystem::exists(path(), error)) engine::setAsideDamaged(path());
    engine::writeFileAtomically(path(), document);
}

std::array<std::optional<std::string>, kNames> read() {
    std::array<std::optional<std::string>, kNames> names;
    pugi::xml_document document;
    if (!load(document)) return names;
    pugi::xpath_node_set players = document.select_nodes("//Player");
    // A node set may come unsorted. Document order makes the last of several elements with the
    // same name win.
    players.sort();
    for (const pugi::xpath_node& player : players) {
        for (const pugi::xml_node& child : player.node().children()) {
            for (int index = 0; index < kNames; ++index) {
                if (child.name() == elementName(index)) names[index] = tidied(innerText(child));
            }
        }
    }
    return names;
}

void store(const std::string& element, std::string_view name) {
    pugi::xml_document document;
    if (!load(document)) return;
    pugi::xml_node root = document.document_element();
    // Clears out every spelling and duplicate, so "A" goes as well as "a". `element` must be in
    // lower case to match. The new element is appended only afterwards, since this test would
    // match it too.
    const auto isOld = [&](const pugi::xml_node& child) { return lowerCase(child.name()) == element; };
    while (const pugi::xml_node old = root.find_child(isOld)) root.remove_child(old);
    root.append_child(element.c_str()).text().set(tidied(name).c_str());
    std::ostringstream contents;
    document.save(contents, "  ");
    engine::writeFileAtomically(path(), contents.str());
}

}  // namespace player_names_file
