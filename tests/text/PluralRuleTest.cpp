// Plural rules as the languages' catalogues write them: each form index for the numbers that tell
// the forms apart, and faulty rules refused with a reason rather than answering out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/PluralRule.h"

using mahjong::PluralRule;

TEST(PluralRuleTest, EachLanguagesRuleGivesTheFormItsGrammarAsks) {
  struct Case {
    const char* language;
    const char* rule;
    std::vector<std::pair<unsigned, int>> forms;  // n -> form
  };
  const std::vector<Case> cases = {
      {"en", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {16, 1}}},
      {"fr", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {144, 1}}},
      {"ja", "nplurals=1; plural=0;", {{0, 0}, {1, 0}, {72, 0}}},
      {"ru",
       "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}, {101, 0}}},
      {"pl",
       "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {3, 1}, {5, 2}, {12, 2}, {22, 1}}},
      {"ar-like",
       "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {50, 4}, {100, 5}, {102, 5}}},
      {"no-spaces", "nplurals=2;plural=!(n==1);", {{1, 0}, {7, 1}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto rule = PluralRule::parse(c.rule, &error);
    ASSERT_TRUE(rule) << c.language << ": " << error;
    for (auto [n, form] : c.forms) EXPECT_EQ(rule->formFor(n), form) << c.language << " n=" << n;
  }
  EXPECT_EQ(PluralRule().formFor(1), 0);
  EXPECT_EQ(PluralRule().formFor(3), 1);
}

TEST(PluralRuleTest, AFaultyRuleIsRefusedAndABrokenOneNeverAnswersOutOfRange) {
  const std::vector<const char*> refused = {
      "",
      "plural=(n != 1);",
      "nplurals=0; plural=0;",
      "nplurals=9; plural=0;",
      "nplurals=2; plural=(n != 1;",
      "nplurals=2; plural=n ? 1;",
      "nplurals=2; plural=n $ 1;",
      "nplurals=2; plural=;",
      "nplurals=2; plural=99999999999999;",
  };
  for (const char* text : refused) {
    std::string error;
    EXPECT_FALSE(PluralRule::parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // A hostile file's rule nests or chains without end: refused, not a stack overflow.
  std::string nested = "nplurals=2; plural=" + std::string(10000, '(') + "n" + std::string(10000, ')') + ";";
  EXPECT_FALSE(PluralRule::parse(nested));
  std::string chained = "nplurals=2; plural=n";
  for (int i = 0; i < 10000; ++i) chained += "+n";
  EXPECT_FALSE(PluralRule::parse(chained + ";"));

  // A rule that answers past its forms, or divides by zero, takes the last form.
  auto past = PluralRule::parse("nplurals=2; plural=n;");
  ASSERT_TRUE(past);
  EXPECT_EQ(past->formFor(7), 1);
  auto divides = PluralRule::parse("nplurals=3; plural=n/(n-1);");
  ASSERT_TRUE(divides);
  EXPECT_EQ(divides->formFor(1), 2);
  EXPECT_EQ(divides->formFor(3), 1);
}
