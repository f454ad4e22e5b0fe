/*
 * Describes the profile input dialogs as data and moves values between their boxes and a
 * stiffprofile. Small builders make one boxrule per dimension, holding the profile field, the
 * lower limit, the formats and the name of the next box. profiledialogrules combines them by
 * calculator variant and profile type, or returns nothing where a calculator has no such dialog.
 * boxtexts and the init functions turn profile values into box texts; readbox goes the other way,
 * from typed text to the profile field and an outcome. No state is kept here between calls.
 */
#include "profiles/core/dialogrules.h"

#include "frame/core/boxtable.h"
#include "frame/core/convnum.h"
#include "frame/core/numfmt.h"

namespace profiles {

namespace {

namespace pt = proftypes;
using sp = stiffprofile;

// The limit and the message state the same bound separately, here 5 and " H >= 5 ", so a change to
// one needs the other. This holds for the builders below too.
boxrule heightbox(const char* next) {
  return {"isth", "H =", &sp::h, 5, " H >= 5 ", "##0", "##0", next, 855};
}
// The next box is fixed as isttw, so a dialog with a width box must also hold a web box.
boxrule widthbox(const char* format, const char* okformat) {
  return {"istb", "B =", &sp::b, 5, " B >= 5 ", format, okformat, "isttw", 855};
}
// The message of the wall thickness reads " tw >= 1 " also where its label
// reads "t =".
boxrule webbox(const char* caption, const char* next) {
  return {"isttw", caption, &sp::tw, 1, " tw >= 1 ", "##0.0", "##0.0", next, 855};
}
boxrule flangebox(const char* next, double width) {
  return {"isttf", "tf =", &sp::tf, 1, " tf >= 1 ", "##0.0", "##0.0", next, width};
}
// The girder calculator's radii; `istrr` writes the one field r, the outer
// corner radius of the RHS and the fillet radius of the U.
boxrule radiusbox(const char* caption, const char* message, const char* next) {
  return {"istrr", caption, &sp::r, 1, message, "##0.0", "##0.0", next, 840};
}
// Next is fixed as isth: this box closes the ring of the girder calculator's RHS dialog.
boxrule innerradiusbox() {
  return {"istrri", "Ri =", &sp::ri, 1, " Ri >= 1 ", "##0.0", "##0.0", "isth", 840};
}

const std::vector<dimensionlabel> flangeddimensions = {
    {"sth", "H ="}, {"stb", "B ="}, {"sttw", "tw ="}, {"sttf", "tf ="}};

struct captions {
  const char* halvex;
  const char* wendrix;  // null: no such dialog in the girder calculator
};

// A null caption means that the dialog does not exist. An unknown type gets null for both
// calculators, and profiledialogrules turns that into an empty optional.
captions captionof(int type) {
  switch (type) {
    case pt::ltable: return {"L-table", "L-profile "};
    case pt::lbuiltup: return {"L-built-up", "L-profile -built up"};
    case pt::ttable: return {"T-table", "T-profile "};
    case pt::tbuiltup: return {"T-built-up", "T-profile -built up"};
    case pt::fbtable: return {"Flatbar-table", "Flatbar "};
    case pt::fbbuiltup: return {"Flatbar-built-up", "Flatbar built up"};
    case pt::hp: return {"HP-table", "HP-profile"};
    case pt::rhs: return {"RHS", "RHS"};
    case pt::u: return {"U-profile", "U-profile"};
    case pt::ibuiltup: return {"I-built-up", nullptr};
    default: return {nullptr, nullptr};
  }
}

const char* dialogname(int type) {
  switch (type) {
    case pt::ltable: return "stiffl";
    case pt::lbuiltup: return "stifflb";
    case pt::ttable: return "stifft";
    case pt::tbuiltup: return "stifftb";
    case pt::fbtable: return "stifff";
    case pt::fbbuiltup: return "stifffb";
    case pt::hp: return "stiffhp";
    case pt::rhs: return "stiffrhs";
    case pt::u: return "stiffusp";
    default: return "stiffib";
  }
}

// The next names must follow the order of the list and lead from the last box back to isth. The
// flat bar goes isth, isttw, isth; the other built-up types go isth, istb, isttw, isttf, isth.
std::vector<boxrule> builtupboxes(profilevariant variant, int type) {
  const bool halvex = variant == profilevariant::halvex;
  if (type == pt::fbbuiltup) return {heightbox("isttw"), webbox("tw =", "isth")};
  // The L of the panel calculator shows B with one decimal; its OK road
  // shows B so on every dialog with B, the girder calculator's never.
  const char* format = halvex && type == pt::lbuiltup ? "##0.0" : "##0";
  const char* okformat = halvex ? "##0.0" : "##0";
  return {heightbox("istb"), widthbox(format, okformat), webbox("tw =", "isttf"),
          flangebox("isth", 855)};
}

// The panel calculator gives RHS and U the same three boxes, with a single thickness t stored in
// tw. The girder calculator adds two boxes to each: both radii for the RHS, flange thickness and
// one radius for the U. Its RHS ring is isth, istb, isttw, istrr, istrri, isth.
std::vector<boxrule> boxsectionboxes(profilevariant variant, int type) {
  std::vector<boxrule> boxes{heightbox("istb"), widthbox("##0", "##0.0")};
  if (variant == profilevariant::halvex) {
    boxes.push_back(webbox("t =", "isth"));
  } else if (type == pt::rhs) {
    boxes.push_back(webbox("tw =", "istrr"));
    boxes.push_back(radiusbox("Ro =", " Ro >= 1 ", "istrri"));
    boxes.push_back(innerradiusbox());
  } else {
    boxes.push_back(webbox("tw =", "isttf"));
    boxes.push_back(flangebox("istrr", 840));
    boxes.push_back(radiusbox("R =", " R >= 1 ", "isth"));
  }
  return boxes;
}

// Where the variant has no dialog for the type the result is an empty set, not an error.
labelset initof(profilevariant variant, int type, const stiffprofile& profile) {
  const auto d = profiledialogrules(variant, type);
  return d ? boxtexts(*d, profile) : labelset{};
}

}  // namespace

std::optional<dialogrules> profiledialogrules(profilevariant variant, int type) {
  const captions c = captionof(type);
  const bool halvex = variant == profilevariant::halvex;
  const char* caption = halvex ? c.halvex : c.wendrix;
  // This must come before the name and the switch, whose defaults would otherwise treat an unknown
  // type as a built-up dialog.
  if (caption == nullptr) return std::nullopt;
  dialogrules d;
  d.type = static_cast<std::int16_t>(type);
  d.name = dialogname(type);
  d.caption = caption;
  // The first test compares type numbers, so renumbering proftypes can change which dialogs have
  // check set.
  d.check = type <= pt::tbuiltup || type == pt::ibuiltup;
  d.hasiz = type != pt::fbtable && type != pt::fbbuiltup && type != pt::rhs && type != pt::u;
  switch (type) {
    case pt::ltable:
    case pt::ttable:
      d.kind = dialogkind::table;
      d.dimensions = flangeddimensions;
      break;
    case pt::hp:
      d.kind = dialogkind::table;
      d.dimensions = {{"sth", "H ="}, {"sttw", "tw ="}, {"stc", "c="},
                      {"strr", "r="}, {"stb", "B ="},   {"sttf", "tf ="}};
      break;
    case pt::fbtable:
      d.kind = dialogkind::table;
      d.dimensions = {{"sth", "H ="}, {"sttw", "tw ="}};
      break;
    case pt::rhs:
    case pt::u:
      d.kind = dialogkind::boxsection;
      d.boxes = boxsectionboxes(variant, type);
      break;
    default:
      d.kind = dialogkind::builtup;
      d.boxes = builtupboxes(variant, type);
      break;
  }
  // The box-section dialogs say "Stiffener data " in both calculators.
  d.framecaption =
      halvex || d.kind == dialogkind::boxsection ? "Stiffener data " : "Girder data ";
  return d;
}

labelset boxtexts(const dialogrules& dialog, const stiffprofile& profile) {
  labelset out;
  for (const boxrule& b : dialog.boxes) {
    out.push_back({b.name, frame::valuetext(profile.*b.field, b.format), whiteback});
  }
  return out;
}

labelset initlbinput(profilevariant variant, const stiffprofile& profile) {
  return initof(variant, pt::lbuiltup, profile);
}
labelset inittbinput(profilevariant variant, const stiffprofile& profile) {
  return initof(variant, pt::tbuiltup, profile);
}
labelset initibinput(const stiffprofile& profile) {
  return initof(profilevariant::halvex, pt::ibuiltup, profile);
}
labelset initfbinput(profilevariant variant, const stiffprofile& profile) {
  return initof(variant, pt::fbbuiltup, profile);
}
labelset initrhsinput(profilevariant variant, const stiffprofile& profile) {
  return initof(variant, pt::rhs, profile);
}
labelset inituinput(profilevariant variant, const stiffprofile& profile) {
  return initof(variant, pt::u, profile);
}

// Text that cannot be converted leaves the profile as it was, with outcome nofit for a number too
// large for single precision and mismatch for text that is no number. A converted number is stored
// whether or not it meets the limit.
boxread readbox(const boxrule& box, std::string text, stiffprofile& profile,
                std::int16_t decimalcomma, bool okroad) {
  boxread r;
  float v = 0;
  try {
    v = frame::convnum(text, decimalcomma);
  } catch (const frame::inputoverflow& e) {
    // The caption without its " =" names the dimension ("H =" -> "H").
    std::string quantity = box.caption;
    while (!quantity.empty() && (quantity.back() == '=' || quantity.back() == ' ')) quantity.pop_back();
    r.outcome = boxoutcome::nofit;
    r.message = frame::fieldbound(!e.negative(), frame::precision::single, quantity.c_str());
    return r;
  } catch (const frame::inputmismatch&) {
    r.outcome = boxoutcome::mismatch;
    return r;
  }
  // The field is written before the limit test, so a caller that gets belowlimit finds the low
  // value already in the profile. Typing 4 for H stores 4 and gives belowlimit, since 4 < 5;
  // typing 5 is accepted.
  profile.*box.field = v;
  // The text is made from the stored value, not from what was typed, and the format rounds only
  // the display. A panel calculator B of 100.4 on a built-up T shows no decimals normally and one
  // on the OK road, while the field keeps the fraction.
  r.shown = frame::fmt(profile.*box.field, okroad ? box.okformat : box.format);
  r.outcome = profile.*box.field < box.limit ? boxoutcome::belowlimit : boxoutcome::accepted;
  return r;
}

}  // namespace profiles
