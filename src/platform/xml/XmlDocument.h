// XmlDocument: a read-only XML document (elements by tag name, child elements, inner text).
//
//   std::string error;
//   auto doc = engine::XmlDocument::parse(text, error);   // error: "unexpected end of data at line 3, column 7"
//   if (doc) for (engine::XmlElement layer : doc->elementsByTagName("layer")) use(layer.innerText());
//
// Parsing never expands external entities and never fails silently: a document that is not
// well-formed (or has more than one root element) gives no document and an error message, with the
// line and column of the fault where there is one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  // The text of every text and CDATA node below the element, concatenated in document order.
  std::string innerText() const;
  // The element written back as XML text (for logs).
  std::string outerXml() const;
  // The first child element with this tag name; empty when there is none.
  XmlElement child(std::string_view name) const;
  std::vector<XmlElement> children(std::string_view name) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
 public:
  // The parsed document, or nothing with `error` set to what is wrong and where.
  static std::optional<XmlDocument> parse(std::string_view text, std::string& error);

  XmlElement root() const;
  // Every element with this tag name anywhere in the document, in document order.
  std::vector<XmlElement> elementsByTagName(std::string_view name) const;
  // The first of them; empty when there is none.
  XmlElement firstElementByTagName(std::string_view name) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
