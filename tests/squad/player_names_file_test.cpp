/*
 * Checks the small XML file of player names: which typed text survives a round trip, which element
 * counts when several match, and when the file is replaced. read gives the names by position, with
 * "a" at 0, "b" at 1 and "c" at 2. A file must exist before store has any effect.
 */
#include "squad/pre_match/player_names_file.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/scratch_folder.h"

namespace {

namespace names = player_names_file;
using testing::HasSubstr;
using testing::Not;

class PlayerNamesFile : public testing::Test {
protected:
    PlayerNamesFile() { engine::setDataFolder(folder.path()); }
    // A missing file and an empty one both come back as "".
    std::string contents() const { return engine::readFile(folder.path() / "gamexmldata.xml").value_or(""); }

    ScratchFolder folder;
};

TEST_F(PlayerNamesFile, AnyTypedNameComesBackFitToShow) {
    // Markup returns as typed, control characters and U+FFFF are dropped, a broken byte becomes
    // U+FFFD, and the limit is ten characters, not bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"</c><a>&\"'", "</c><a>&\"'"}, {"]]>&amp;", "]]>&amp;"}, {"  ", "  "},
        {"a\x01\nb\uffff", "ab"},       {"bad\xff", "bad\ufffd"}, {"Преображенский", "Преображен"},
    };
    names::createIfMissing("<Player><a>Ann</a></Player>");
    for (const auto& [typed, shown] : cases) {
        names::store("c", typed);
        EXPECT_EQ(names::read()[2], shown);
        EXPECT_EQ(names::read()[0], "Ann");
    }
}

TEST_F(PlayerNamesFile, TheLastExactElementWinsAndAnEditRemovesItsLookalikes) {
    names::createIfMissing("<Player><A>Upper</A><b>Early</b><b>Late</b></Player>");
    EXPECT_EQ(names::read()[0], std::nullopt);
    EXPECT_EQ(names::read()[1], "Late");
    names::store("a", "Old");
    names::store("a", "New");
    EXPECT_THAT(contents(), AllOf(Not(HasSubstr("Upper")), Not(HasSubstr("Old")), HasSubstr("<a>New</a>\n</Player>")));
}

TEST_F(PlayerNamesFile, OnlyAMissingOrMalformedFileIsMadeAnew) {
    names::store("a", "Nobody");
    EXPECT_EQ(contents(), "");
    // The first call writes the cut text as it stands, the second finds it malformed and sets it
    // aside, and the third leaves the well-formed file alone.
    names::createIfMissing("<Player><a>Cut");
    names::createIfMissing("<Player/>");
    names::createIfMissing("<Other/>");
    EXPECT_EQ(contents(), "<Player/>");
    EXPECT_EQ(engine::readFile(folder.path() / "gamexmldata.xml.damaged"), "<Player><a>Cut");
}

}  // namespace
