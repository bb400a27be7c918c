// The XML reader, on pugixml (the only file of the game that includes it).
#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {

// The parsed tree sits in an Impl behind a shared pointer, so copies of an XmlDocument share one
// tree. An XmlElement is a bare pointer into that tree and is valid only while a document sharing
// it lives. Searches by tag name and the gathering of inner text run on forEachDescendant, whereas
// child and children look one level down. An empty element answers with empty results instead of
// failing, so lookups can be chained.
struct XmlDocument::Impl {
  pugi::xml_document doc;
};

namespace {

// Visits every node below `top` in document order without recursion, so a deeply nested
// document cannot exhaust the stack.
template <class F>
void forEachDescendant(const pugi::xml_node& top, F&& visit) {
  pugi::xml_node cur = top.first_child();
  while (cur) {
    visit(cur);
    if (cur.first_child()) {
      cur = cur.first_child();
      continue;
    }
    while (cur && cur != top && !cur.next_sibling()) cur = cur.parent();
    // The climb has come back to the start, so the subtree is done; going on would visit siblings
    // of `top`. In <a><b><c/></b><d/></a> walked from a, the order is b, c, d: after c the climb
    // stops at b, whose sibling is d, and after d it reaches a and ends.
    if (!cur || cur == top) break;
    cur = cur.next_sibling();
  }
}

void collectText(const pugi::xml_node& node, std::string& out) {
  forEachDescendant(node, [&](const pugi::xml_node& n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
  });
}

void collectElements(const pugi::xml_node& node, std::string_view name, std::vector<pugi::xml_node>& out) {
  forEachDescendant(node, [&](const pugi::xml_node& n) {
    if (n.type() == pugi::node_element && name == n.name()) out.push_back(n);
  });
}

// Line and column (both from 1) of a byte offset.
std::string positionOf(std::string_view text, ptrdiff_t offset) {
  size_t end = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string& error) {
  XmlDocument d;
  d.impl_ = std::make_shared<Impl>();
  // Whitespace-only text nodes are kept: inside a layer they are part of the row text.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
  pugi::xml_parse_result result = d.impl_->doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    error = std::string(result.description()) + " at " + positionOf(text, result.offset);
    return std::nullopt;
  }
  if (!d.impl_->doc.document_element()) {
    error = "the document has no root element";
    return std::nullopt;
  }
  // pugixml reads a fragment with several top-level elements; a document has exactly one root, and
  // a second one must not pass unnoticed (its elements would be found as if they were the first's).
  int roots = 0;
  for (pugi::xml_node n : d.impl_->doc.children())
    if (n.type() == pugi::node_element && ++roots == 2) {
      error = std::string("the document has more than one root element (\"") + d.impl_->doc.document_element().name() +
              "\" and \"" + n.name() + "\")";
      return std::nullopt;
    }
  return d;
}

XmlElement XmlDocument::root() const {
  return XmlElement(impl_->doc.document_element().internal_object());
}

std::vector<XmlElement> XmlDocument::elementsByTagName(std::string_view name) const {
  std::vector<pugi::xml_node> nodes;
  // Starting at the document node, not the root element, lets the root itself match.
  collectElements(impl_->doc, name, nodes);
  std::vector<XmlElement> out;
  out.reserve(nodes.size());
  for (const auto& n : nodes) out.push_back(XmlElement(n.internal_object()));
  return out;
}

XmlElement XmlDocument::firstElementByTagName(std::string_view name) const {
  // The whole list is built before its first entry is taken, so this costs a full walk of the
  // document.
  auto all = elementsByTagName(name);
  return all.empty() ? XmlElement() : all.front();
}

std::string XmlElement::name() const {
  return node_ ? pugi::xml_node(node_).name() : std::string();
}

std::string XmlElement::innerText() const {
  std::string out;
  if (node_) collectText(pugi::xml_node(node_), out);
  return out;
}

std::string XmlElement::outerXml() const {
  if (!node_) return {};
  std::ostringstream os;
  // Raw format adds no indentation or line breaks of its own.
  pugi::xml_node(node_).print(os, "", pugi::format_raw);
  return os.str();
}

XmlElement XmlElement::child(std::string_view name) const {
  if (!node_) return {};
  // Whitespace text nodes are kept by the parse, so they stand between child elements and the type
  // check passes over them.
  for (pugi::xml_node c : pugi::xml_node(node_).children())
    if (c.type() == pugi::node_element && name == c.name()) return XmlElement(c.internal_object());
  return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (pugi::xml_node c : pugi::xml_node(node_).children())
    if (c.type() == pugi::node_element && name == c.name()) out.push_back(XmlElement(c.internal_object()));
  return out;
}

}  // namespace engine
