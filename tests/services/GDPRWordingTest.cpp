// Reading the downloaded consent wording, and fitting a text to a panel.
#include <gtest/gtest.h>

#include "services/GDPRWording.h"

using mahjong::GDPRWording;

TEST(GDPRWording, TheFirstElementOfEachNameAnywhereGivesItsTrimmedText) {
  std::string error;
  // The first `titleText` in document order wins even though it lies deeper than the second. The
  // text inside `<b>` is joined to its surroundings before the ends are trimmed.
  auto w = GDPRWording::parse(
      "<root><a><titleText>  First <b>bold</b> title\n</titleText></a><titleText>Second</titleText>"
      "<text1><![CDATA[ cdata text ]]></text1><enableCheck>yes</enableCheck></root>",
      error);
  ASSERT_TRUE(w) << error;
  EXPECT_EQ(w->titleText, "First bold title");
  EXPECT_EQ(w->text1, "cdata text");
  EXPECT_EQ(w->enableCheck, "yes");
  EXPECT_EQ(w->missing(), (std::vector<std::string>{"text2", "yesText", "noText"}));
}

TEST(GDPRWording, ADocumentThatIsNotWellFormedOrDeclaresADtdIsRefused) {
  // In turn: empty, a tag closed out of order, no element, two roots, an external entity and
  // nested entities. The last two are refused for their DTD, so no entity is ever expanded.
  for (const char* doc : {"", "<a><titleText>x</a>", "not xml at all", "<a></a><b></b>",
                          "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a><titleText>&x;</titleText></a>",
                          "<!DOCTYPE a [<!ENTITY l \"lol\"><!ENTITY l2 \"&l;&l;&l;&l;\">]><a>&l2;</a>"}) {
    SCOPED_TRACE(doc);
    std::string error;
    EXPECT_FALSE(GDPRWording::parse(doc, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(GDPRWording, TextsAreBrokenAtSpacesToFitAPanelAndCutWithDotsWhenTooLong) {
  struct Case {
    const char* text;
    size_t columns, lines;
    const char* expected;
  };
  const Case cases[] = {
      {"short", 10, 3, "short"},
      {"one two three four", 9, 3, "one two\nthree\nfour"},
      {"keep\nthe breaks", 20, 3, "keep\nthe breaks"},
      {"averyveryverylongword", 8, 4, "averyver\nyverylon\ngword"},
      {"a b c d e f", 3, 2, "a b\nc d..."},
      {"\u00e9t\u00e9 \u00e0 la mer", 6, 2, "\u00e9t\u00e9 \u00e0\nla mer"},
      {"  spaced   out  ", 20, 1, "spaced out"},
  };
  for (const Case& c : cases) EXPECT_EQ(GDPRWording::fitted(c.text, c.columns, c.lines), c.expected) << c.text;
}
