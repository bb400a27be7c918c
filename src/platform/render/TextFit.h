// TextFit: a line of text made to fit a width where it is laid out, measured with the font it is
// drawn in: first a little smaller (down to a least size, so that it stays readable), then on two
// lines where there is room for them, then at the least size with its last words left out for an
// ellipsis, and last (where not even its first word fits) smaller than the least size, whole: a
// word is never cut.
#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace engine {

struct TextFitRule {
  float width = 0;          // the room, in the text's local units (before its object's scale)
  float height = 0;         // the room's height; where two lines fit in it, a long text may break at a space
  float lineHeight = 0;     // the size the words are written at when they fit
  float leastScale = 0.8f;  // the smallest they may get, as a part of lineHeight
};

// Puts `words` into the mesh at the largest size (and fewest lines) that fits the rule; returns
// false when words were left out or they had to go below the least size.
bool fitText(TextMesh& mesh, const std::string& words, const TextFitRule& rule);

// The width `words` take in the mesh's font and style at a line height (local units); the mesh
// is left as it was.
float measureText(TextMesh& mesh, const std::string& words, float lineHeight);

}  // namespace engine
