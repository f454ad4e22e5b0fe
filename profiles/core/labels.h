// What the library writes into a dialog's labels and boxes: the control's
// name, its text and its back colour. The dialogs only show these, so every
// text, format and verdict colour is decided (and tested) here.
#pragma once

#include <string>
#include <vector>

namespace profiles {

// Palette codes of the label backs.
inline constexpr int whiteback = 15;
inline constexpr int lightredback = 12;

struct shownlabel {
  std::string name;
  std::string text;
  int backcolour = whiteback;
  bool operator==(const shownlabel&) const = default;
};
using labelset = std::vector<shownlabel>;

// The label of a set by its control name; null when the set has none.
const shownlabel* findlabel(const labelset& set, const std::string& name);
// Its text ("" when the set has no such label).
std::string labeltext(const labelset& set, const std::string& name);

}  // namespace profiles
