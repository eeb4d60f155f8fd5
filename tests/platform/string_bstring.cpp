// BString: the edits the program makes on names, titles and paths, and the capitalisation of
// names in every script.
#include <String.h>

#include <gtest/gtest.h>

// Checks BString by editing a string in place and comparing the resulting bytes. The parameterised
// cases each run one text through CapitalizeEachWord; the plain tests chain edits on one object,
// so each expectation builds on the edits before it. Null, empty and out-of-range arguments are
// mixed in with ordinary ones.
struct CapitalizeCase {
    const char* given;
    const char* expected;
};

class CapitalizeEachWord : public testing::TestWithParam<CapitalizeCase> {};

TEST_P(CapitalizeEachWord, UppersTheFirstLetterOfEachWordAndLowersTheRest) {
    BString name(GetParam().given);
    name.CapitalizeEachWord();
    EXPECT_STREQ(name.String(), GetParam().expected);
}

// Spaces, tabs, hyphens, apostrophes and digits end a word, so "r2d2" becomes "R2D2". A byte that
// is not UTF-8 ends one too, hence the capital B after \xff, while the letter beyond U+FFFF counts
// as part of the word and keeps the x after it small.
INSTANTIATE_TEST_SUITE_P(
    Names, CapitalizeEachWord,
    testing::Values(
        CapitalizeCase{"john smith", "John Smith"}, CapitalizeCase{"JOHN SMITH", "John Smith"},
        CapitalizeCase{"jOhN", "John"}, CapitalizeCase{"éric", "Éric"},
        CapitalizeCase{"ÉLODIE à PARIS", "Élodie À Paris"},
        CapitalizeCase{"jean-pierre o'brien", "Jean-Pierre O'Brien"},
        CapitalizeCase{"  two  spaces\tand\ttabs ", "  Two  Spaces\tAnd\tTabs "},
        CapitalizeCase{"3com r2d2", "3Com R2D2"}, CapitalizeCase{"", ""},
        CapitalizeCase{"иван петров", "Иван Петров"}, CapitalizeCase{"σοφία", "Σοφία"},
        CapitalizeCase{"ǆemal", "ǅemal"},               // a title-case letter of its own
        CapitalizeCase{"e\xcc\x81ric", "E\xcc\x81ric"}, // a combining accent stays in the word
        CapitalizeCase{"a\xff"
                       "bc \xc3",
                       "A\xff"
                       "Bc \xc3"},                                  // bytes that are not UTF-8 stay
        CapitalizeCase{"\xf0\x9d\x90\x80x", "\xf0\x9d\x90\x80x"})); // a letter beyond U+FFFF

TEST(String, BuildsTextsByAppending) {
    BString title("Note for ");
    title << "Ann" << ' ' << int32(-42);
    title += " and ";
    title += BString("Bob");
    EXPECT_STREQ(title.String(), "Note for Ann -42 and Bob");
    // The length limits what is taken, so "xyz" with 2 adds "xy"; null and a length of 0 add
    // nothing.
    title.Append("xyz", 2).Append(nullptr).Append("q", 0);
    EXPECT_STREQ(title.String(), "Note for Ann -42 and Bobxy");
    EXPECT_EQ(title.Length(), 26);
    // Length counts bytes, not characters: "é" takes two in UTF-8.
    EXPECT_EQ(BString("é").Length(), 2);
}

TEST(String, SetsAndComparesWholeTexts) {
    BString text;
    EXPECT_STREQ(text.String(), "");
    text = "serial1";
    EXPECT_TRUE(text == "serial1");
    EXPECT_TRUE(text != "serial2");
    EXPECT_TRUE(text == BString("serial1"));
    text = nullptr;
    EXPECT_TRUE(text == "");
    EXPECT_TRUE(text == nullptr);
    text.SetTo("abcdef", 3);
    EXPECT_STREQ(text.String(), "abc");
    // A length beyond the end of the source stops at its terminator.
    text.SetTo("ab", 10);
    EXPECT_STREQ(text.String(), "ab");
    EXPECT_STREQ(BString("abcdef", 4).String(), "abcd");
    EXPECT_STREQ(BString(nullptr).String(), "");
}

TEST(String, RemoveStaysWithinTheText) {
    BString text("0123456789");
    text.Remove(2, 3);
    EXPECT_STREQ(text.String(), "0156789");
    // Only "89" follows position 5, so the count of 100 is cut to 2.
    text.Remove(5, 100);
    EXPECT_STREQ(text.String(), "01567");
    // A start past the end or below zero removes nothing; it is not moved to the nearest valid
    // position.
    text.Remove(10, 1).Remove(-1, 2).Remove(0, 0);
    EXPECT_STREQ(text.String(), "01567");
}
