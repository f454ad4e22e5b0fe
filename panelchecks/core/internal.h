// Helpers shared by the check procedures (not part of the interface).
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "panelchecks/core/panelcase.h"

namespace panelchecks::detail {

using num::single;

inline double sq(double x) { return x * x; }

// The panel has two plate fields (nfields of the case is always 2).
inline constexpr int fields = 2;

// Profile types whose plate strip under the profile is not a plate field:
// RHS, U and I built up.
inline bool closedprofile(int type) {
  return type == profiles::proftypes::rhs || type == profiles::proftypes::u ||
         type == profiles::proftypes::ibuiltup;
}

// Runs `body` and names the step in any fault it raises: "what, step".
// `step` is the sub-step the body reached, updated as it goes.
template <class F>
void instep(std::string_view what, F&& body) {
  const char* step = "";
  try {
    body(step);
  } catch (const num::fault& f) {
    std::string name(what);
    if (*step) {
      name += ", ";
      name += step;
    }
    throw f.at(std::move(name));
  }
}

// Result rows are written by the frame's one row writer.
using frame::setrow;

}  // namespace panelchecks::detail
