// The system's UTF-8 texts in the deck's single-byte characters.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/SystemText.hpp"
#include "testsupport/CaseName.hpp"

namespace quillon::editor::test {
namespace {

// `utf8` is the system's text, and `deck` is the single-byte text expected back.
struct TextCase {
    const char* name;
    std::string utf8;
    std::string deck;
};

// gtest prints a failing case through this, so the case name is shown instead of a dump of its raw
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SystemTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(SystemTextCases, GivesTheDecksCharacters) {
    // SystemText takes the UTF-8 string and returns the deck's bytes, which are compared whole.
    EXPECT_EQ(SystemText(GetParam().utf8), GetParam().deck);
}

// The cases show four rules. ASCII passes through unchanged, and a two-byte sequence inside the
// single-byte set becomes its one byte. A sequence beyond that set, three or four bytes long,
// becomes a single '?'. A byte that starts no complete sequence, such as a lone continuation byte
// or a lead byte at the end, is kept as it is.
INSTANTIATE_TEST_SUITE_P(Table, SystemTextCases,
                         ::testing::Values(TextCase{"AsciiStandsAsItIs", "/home/kral/deck.dat",
                                                    "/home/kral/deck.dat"},
                                           TextCase{"DegreeSignIsByte176", "30\xC2\xB0", "30\xB0"},
                                           TextCase{"AccentedLettersAreTheirBytes",
                                                    "Br\xC3\xBC"
                                                    "cke \xC3\xA9t\xC3\xA9",
                                                    "Br\xFC"
                                                    "cke \xE9t\xE9"},
                                           TextCase{"BeyondTheSingleByteSetIsAQuestionMark",
                                                    "\xE2\x82\xAC 5 \xF0\x9F\x8C\x89", "? 5 ?"},
                                           TextCase{"AByteThatBeginsNoSequenceStands",
                                                    "a\xB0"
                                                    "b\xC3",
                                                    "a\xB0"
                                                    "b\xC3"}),
                         testsupport::CaseName());

}  // namespace
}  // namespace quillon::editor::test
