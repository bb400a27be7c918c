// The XML reader: elements by tag name in document order, inner text, and errors with positions.
#include <gtest/gtest.h>

#include "platform/xml/XmlDocument.h"

using engine::XmlDocument;

// Feeds small XML strings to XmlDocument::parse, which gives either a document that tests as true,
// or one that tests as false together with a message in the error string. The tests that read
// elements assert the parse first, so a failure ends the test with that message.
TEST(XmlDocumentTest, FindsElementsByTagNameInDocumentOrderAtAnyDepth) {
  std::string error;
  auto doc = XmlDocument::parse("<a><layer>1</layer><b><layer>2</layer></b><layer>3</layer></a>", error);
  ASSERT_TRUE(doc) << error;
  auto layers = doc->elementsByTagName("layer");
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].innerText(), "1");
  EXPECT_EQ(layers[1].innerText(), "2");
  EXPECT_EQ(layers[2].innerText(), "3");
  EXPECT_EQ(doc->root().name(), "a");
  EXPECT_FALSE(doc->firstElementByTagName("missing"));
}

TEST(XmlDocumentTest, InnerTextKeepsWhitespaceAndJoinsNestedTextAndCdata) {
  std::string error;
  auto doc =
      XmlDocument::parse("<board><layer>\n\t10+<x>0</x><![CDATA[1&]]>\n</layer><width> 4 </width></board>", error);
  ASSERT_TRUE(doc) << error;
  // The text is joined across the child element and the CDATA section: "\n\t10+", then "0", then
  // "1&", then the last newline.
  EXPECT_EQ(doc->firstElementByTagName("layer").innerText(), "\n\t10+01&\n");
  engine::XmlElement board = doc->firstElementByTagName("board");
  EXPECT_EQ(board.child("width").innerText(), " 4 ");
  EXPECT_FALSE(board.child("height"));
  EXPECT_EQ(board.children("layer").size(), 1u);
}

TEST(XmlDocumentTest, ADocumentThatIsNotWellFormedGivesItsLineAndColumn) {
  struct Case {
    const char* text;
    // Only a part of the expected message, looked up with find, so the wording around it is free
    // to change.
    const char* where;
  };
  const Case cases[] = {
      {"<board>\n<width>4</width>\n<height>2</board>", "line 3"},
      {"", "No document element found at line 1"},
      {"<a></b>", "line 1"},
      {"<board/>\n<!-- a comment -->\n<board/>", "more than one root element (\"board\" and \"board\")"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(XmlDocument::parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

TEST(XmlDocumentTest, ADeeplyNestedDocumentIsWalkedWithoutRecursion) {
  std::string text;
  // With 200000 elements open at once, a walk that spent one call per level would risk running out
  // of stack.
  for (int i = 0; i < 200000; ++i) text += "<n>";
  text += "<layer>x</layer>";
  for (int i = 0; i < 200000; ++i) text += "</n>";
  std::string error;
  auto doc = XmlDocument::parse(text, error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->firstElementByTagName("layer").innerText(), "x");
}
