/*
 * Describes the girder window's input boxes in one table: the field of the state a box edits, its
 * number pattern, its limits and the control that follows it. The table is built on first use and
 * stays constant after that; a box's enumerator is its index, and lookups by enumerator or by name
 * read the same entries. Typed text goes through takebox into the state, while showinput goes the
 * other way and turns the state into texts and a few flags.
 */
#include "wendrix/core/inputs.h"

#include <cmath>

#include "frame/core/numfmt.h"
#include "profiles/core/profile.h"

namespace wendrix {

namespace {

using check = frame::boxcheck<state>;
using frame::boxicon;

// The unary plus turns the lambda into a plain function pointer, and `auto&` keeps the member's
// own type in its signature. That type is what tells text, single and double fields apart later:
// echotext picks its branch by it.
#define FIELD(expr) +[](state& s) -> auto& { return s.girder.expr; }

// The limit itself is allowed: 50 passes, 49.9 does not. NaN fails too, since its comparisons are
// false.
bool atleast50(const state&, double v) { return v >= 50; }
// kok and mok only fit the shared factor rules to the signature a check needs; the state is not
// used.
bool kok(const state&, double k) { return profiles::lengthfactorok(k); }
bool mok(const state&, double m) { return profiles::momentfactorok(m); }
// Both ends are allowed: 50 and 2000 pass, 2000.5 fails.
bool yieldok(const state&, double f) { return f >= 50 && f <= 2000; }


// The local static makes the first call build the table, and references into it stay valid
// afterwards. `next` holds a control's name rather than an enumerator, so it can lead to a control
// without an entry here, such as cbofykp.
const std::vector<boxdef>& table() {
  static const std::vector<boxdef> d = [] {
    // The vector has its full size from the start, so `set` can store by enumerator value in
    // whatever order the calls stand. Enumerators must therefore run from 0 to boxcount - 1, and a
    // box without a `set` call would silently keep an empty definition.
    std::vector<boxdef> t(boxcount);
    const auto set = [&t](box b, boxdef def) { t[static_cast<std::size_t>(b)] = std::move(def); };
    set(box::ia1, {.name = "ia1", .field = FIELD(l1), .pattern = "#00",
                   .checks = {check{atleast50, " l1 >= 50 ", " l1 >= 50"}}, .next = "ia2", .quantity = "l1"});
    set(box::ia2, {.name = "ia2", .field = FIELD(l2), .pattern = "#00",
                   .checks = {check{atleast50, " l2>= 50 ", " l2 >= 50"}}, .next = "ib", .quantity = "l2"});
    set(box::ib, {.name = "ib", .field = FIELD(lg), .pattern = "#00",
                  .checks = {check{atleast50, " S >= 50"}}, .next = "ib1", .quantity = "S"});
    // The message names St <= S as well: a distance between lateral
    // supports longer than the span is warned about too.
    set(box::ib1, {.name = "ib1", .field = FIELD(lt), .pattern = "#00",
                   .checks = {check{atleast50, " 50 < St <= S "},
                              check{[](const state& s, double v) { return v <= s.girder.lg; }, " 50 < St <= S "}},
                   .next = "ibst", .quantity = "St"});
    set(box::ibst, {.name = "ibst", .field = FIELD(s), .pattern = "#00",
                    .checks = {check{atleast50, " 50 < s "}}, .next = "it", .quantity = "s"});
    set(box::it, {.name = "it", .field = FIELD(t), .pattern = "#0.0",
                  .checks = {check{[](const state&, double v) { return v >= 0.1; }, " 0.1 <= t "}},
                  .next = "istas", .quantity = "t"});
    set(box::istas, {.name = "istas", .field = FIELD(as), .pattern = "#00",
                     .checks = {check{atleast50, " 50 <= As "}}, .next = "isigx1", .quantity = "As"});
    set(box::isigx1, {.name = "isigx1", .field = FIELD(sigx1), .pattern = "##0.0", .next = "isigx2",
                      .redraw = sketch::loads, .quantity = "Sigx1"});
    set(box::isigx2, {.name = "isigx2", .field = FIELD(sigx2), .pattern = "##0.0", .next = "isigy1",
                      .redraw = sketch::loads, .quantity = "Sigx2"});
    set(box::isigy1, {.name = "isigy1", .field = FIELD(sigy1), .pattern = "##0.0", .next = "ip1",
                      .redraw = sketch::loads, .quantity = "Sigy"});
    set(box::ip1, {.name = "ip1", .field = FIELD(p), .pattern = "##0.000", .next = "iproj",
                   .redraw = sketch::loads, .quantity = "p"});
    set(box::iproj, {.name = "iproj", .field = FIELD(proj), .next = "iident", .recalc = false});
    set(box::iident, {.name = "iident", .field = FIELD(ident), .next = "iufb", .recalc = false});
    set(box::iufb, {.name = "iufb", .field = FIELD(ufb), .pattern = "#0.00",
                    .checks = {check{[](const state&, double v) { return v >= 0.2 && v <= 2.0; },
                                     " 0.20 <= Basic usagefactor <= 2.0 ", " 0.2 < Basic usagefactor < 2.0 ",
                                     boxicon::information}},
                    .next = "cbofykp", .quantity = "Basic usagefactor"});
    // E is judged as the box shows it, to three significant digits.
    set(box::ie, {.name = "ie", .field = FIELD(e), .pattern = "#.00E+0",
                  .checks = {check{[](const state&, double v) { return v >= 1000; }, " 1000 <= E-modulus "}},
                  .next = "cbofykp", .checkshown = true, .quantity = "E-modulus"});
    set(box::ifykp, {.name = "ifykp", .field = FIELD(fyp), .pattern = "#00",
                     .checks = {check{yieldok, " 50 <= fykp <= 2000 "}}, .next = "cbofyks",
                     .quantity = "fykp"});
    set(box::ifyks, {.name = "ifyks", .field = FIELD(fys), .pattern = "#00",
                     .checks = {check{yieldok, " 50 <= fyks <= 2000 "}}, .next = "ie", .quantity = "fyks"});
    // The factor boxes of each tab form a ring, so Enter always moves on
    // and the value reaches the recalculation.
    set(box::istkpc, {.name = "istkpc", .field = FIELD(stkpc), .pattern = "#0.00",
                      .checks = {check{kok, profiles::lengthfactormsg}}, .next = "istmpc", .quantity = profiles::lengthfactorname});
    set(box::istmpc, {.name = "istmpc", .field = FIELD(stmpc), .pattern = "#0.0",
                      .checks = {check{mok, profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "istksc", .quantity = profiles::momentfactorname});
    set(box::istksc, {.name = "istksc", .field = FIELD(stksc), .pattern = "#0.00",
                      .checks = {check{kok, profiles::lengthfactormsg}}, .next = "istmsc", .quantity = profiles::lengthfactorname});
    set(box::istmsc, {.name = "istmsc", .field = FIELD(stmsc), .pattern = "#0.0",
                      .checks = {check{mok, profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "istkpc", .quantity = profiles::momentfactorname});
    set(box::istks, {.name = "istks", .field = FIELD(stks), .pattern = "#0.00",
                     .checks = {check{kok, profiles::lengthfactormsg}}, .next = "istms", .quantity = profiles::lengthfactorname});
    set(box::istms, {.name = "istms", .field = FIELD(stms), .pattern = "#0.0",
                     .checks = {check{mok, profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "istks", .quantity = profiles::momentfactorname});
    return t;
  }();
  return d;
}

#undef FIELD

// The echo's format of each box where it differs from the box's own.
const char* echopattern(box b) {
  // Boxes not named here follow the table, so changing a pattern there changes their echo as well;
  // these four have to be changed here too.
  switch (b) {
    case box::ia1:
    case box::ia2: return "#0";
    case box::ifykp:
    case box::ifyks: return "#000";
    default: return definition(b).pattern;
  }
}

}  // namespace

const std::vector<boxdef>& boxtable() { return table(); }

// The index is not checked, so `b` must be a real box, never boxcount or a value cast from outside
// the range.
const boxdef& definition(box b) { return table()[static_cast<std::size_t>(b)]; }

const std::array<box, boxcount>& allboxes() { return frame::allboxes<box, boxcount>(); }

const char* boxname(box b) { return definition(b).name; }

bool findbox(std::string_view name, box& b) { return frame::findbox(table(), name, b); }

std::string numbertext(double v, const char* pattern) { return frame::valuetext(v, pattern); }

boxresult takebox(state& s, box b, const std::string& text, road r) {
  return frame::takebox(s, s.app, definition(b), text, r);
}

std::string echotext(const state& s, box b) {
  const boxdef& d = definition(b);
  // Text fields leave first, because the number patterns below do not apply to them.
  if (d.field.kind() == frame::precision::text) return frame::boxtext(s, d);
  if (d.field.kind() == frame::precision::dbl) {
    // std::get must name the exact pointer type the field holds, otherwise it throws. The
    // accessors take a mutable state, hence the const_cast; the value is only copied out, so `s`
    // stays unchanged.
    const double v = std::get<double& (*)(state&)>(d.field.get())(const_cast<state&>(s));
    return numbertext(v, echopattern(b));
  }
  // What remains is taken to be single precision; a field of another type, such as a whole number,
  // would throw here and needs a branch of its own.
  const float v = std::get<float& (*)(state&)>(d.field.get())(const_cast<state&>(s));
  return frame::fmt(v, echopattern(b));
}

inputecho showinput(const state& s) {
  const girderchecks::girderinput& in = s.girder;
  inputecho e;
  // The echo has its own order, which is neither the table's nor the Enter chain's: the factors,
  // for instance, come before the lengths.
  static const box order[] = {box::iproj,  box::iident, box::iufb,   box::ifykp,  box::ifyks,  box::ie,
                              box::istmsc, box::istmpc, box::istksc, box::istkpc, box::istks,  box::istms,
                              box::ia1,    box::ia2,    box::ib,     box::ib1,    box::ibst,   box::it,
                              box::istas,  box::isigx1, box::isigx2, box::isigy1, box::ip1};
  // A box added to the enumeration stops the build until it is listed here too. Only the number is
  // compared, so a box listed twice in place of another would pass.
  static_assert(std::size(order) == boxcount);
  e.texts.reserve(boxcount);
  for (box b : order) e.texts.emplace_back(b, echotext(s, b));
  // True only for the table's last row: with `last` at 8, row 8 sets the flag and row 7 does not.
  // girderuser applies the same test to the girder material.
  e.plateuser = in.platemat == s.matpl.last;
  e.tab = profiles::snipedends(in.sniped) ? 1 : 0;
  e.contno = profiles::ownfactors(in.contno);
  e.snipedno = profiles::ownfactors(in.snipedno);
  return e;
}

bool girderuser(const state& s) { return s.girder.stiffmat == s.matst.last; }

// The girder-induced pair comes first, k before m, then the plate-induced pair. Enter runs through
// these four in the same cycle, from istmpc back to istksc.
const std::array<box, 4>& continuousboxes() {
  static const std::array<box, 4> b{box::istksc, box::istmsc, box::istkpc, box::istmpc};
  return b;
}

// These two name each other as `next`, so Enter alternates between them.
const std::array<box, 2>& snipedboxes() {
  static const std::array<box, 2> b{box::istks, box::istms};
  return b;
}

}  // namespace wendrix
