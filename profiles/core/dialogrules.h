// What the ten profile dialogs show and how their boxes read, for both
// calculators: the stiffened-panel calculator's dialogs and the girder
// calculator's (which has no I profile, takes corner radii on the RHS and
// leg thickness and fillet radius on the U, and says "Girder data ").
//
// One dialog per profile type:
//   table dialogs (a list of the rolled rows):  stiffl 0, stifft 2,
//     stifff 4, stiffhp 6
//   built-up dialogs (typed dimensions):        stifflb 1, stifftb 3,
//     stifffb 5, stiffib 9
//   box-section dialogs (typed dimensions):     stiffrhs 7, stiffusp 8
//
// A typed dimension is read by the number entry (either decimal separator)
// and stored at once, before its check; the box then shows the stored value
// in its format. A value below the box's limit stays stored: the range
// message only informs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profiles/core/labels.h"
#include "profiles/core/profile.h"

namespace profiles {

enum class dialogkind { table, builtup, boxsection };

// One text box of a typed dialog.
struct boxrule {
  const char* name = "";     // control name ("isth")
  const char* caption = "";  // label on its left ("H =")
  double stiffprofile::*field = nullptr;
  double limit = 0;          // a value below it is out of its limit (inclusive)
  const char* message = "";  // the range message (" H >= 5 ")
  const char* format = "";   // the box filler's and the edit roads' format
  const char* okformat = ""; // the OK road's format
  const char* next = "";     // the next box of the Enter chain
  double width = 855;        // twips
};

// A caption with its unit, as the table dialogs show their dimensions.
struct dimensionlabel {
  const char* name = "";     // "sth"
  const char* caption = "";  // "H ="
};

struct dialogrules {
  std::int16_t type = 0;
  const char* name = "";          // "stifflb"
  const char* caption = "";       // the window caption
  dialogkind kind = dialogkind::table;
  const char* framecaption = "";  // "Stiffener data " or "Girder data "
  bool check = false;             // the local-buckling frame (L, T, I)
  bool hasiz = false;             // the Iz label
  std::vector<boxrule> boxes;     // typed dialogs, in chain order
  std::vector<dimensionlabel> dimensions;  // table dialogs, in order
};

// The dialog of a profile type; empty for a type the calculator has no
// dialog for (the girder calculator's I profile, codes outside 0 to 9).
std::optional<dialogrules> profiledialogrules(profilevariant variant, int type);

// The box filler of a typed dialog: every box's text, the stored dimension
// in the box's format.
labelset boxtexts(const dialogrules& dialog, const stiffprofile& profile);
labelset initlbinput(profilevariant variant, const stiffprofile& profile);
labelset inittbinput(profilevariant variant, const stiffprofile& profile);
labelset initibinput(const stiffprofile& profile);
labelset initfbinput(profilevariant variant, const stiffprofile& profile);
labelset initrhsinput(profilevariant variant, const stiffprofile& profile);
labelset inituinput(profilevariant variant, const stiffprofile& profile);

// Reading one box on a road.
enum class boxoutcome {
  mismatch,    // no number (decimal comma in force): nothing stored
  nofit,       // a number beyond the entry's range: nothing stored; `message` says so
  belowlimit,  // stored; the range message is due
  accepted,    // stored, within its limit
};
struct boxread {
  boxoutcome outcome = boxoutcome::accepted;
  std::string shown;    // the box's new text ("" for a mismatch or nofit: unchanged)
  std::string message;  // nofit: the field's bound, named as the box's caption names it
};
// Reads `text` into the box's field of `profile`. The OK road formats with
// the box's OK format, the other roads with its own.
boxread readbox(const boxrule& box, std::string text, stiffprofile& profile,
                std::int16_t decimalcomma, bool okroad);

}  // namespace profiles
