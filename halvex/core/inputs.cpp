/*
 * Drives the input boxes from one table, whose rows tie a control name to a field of the panel
 * input, the checks on it and the control Enter moves to. An edit goes through takebox, which lets
 * the frame work on the row and then corrects the stiffener distances on leaving the span box. The
 * way back is showinput, which reads the boxes through the same rows and replaces values the last
 * run did not compute. Both rely on the rows standing in enum order.
 */
#include "halvex/core/inputs.h"

#include <algorithm>
#include <string>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"

namespace halvex {

namespace {

using panelchecks::panelinput;
using check = frame::boxcheck<state>;
using boxdef = frame::boxdef<state, sketch>;

// The unary plus turns the captureless lambda into a plain function pointer, and auto& hands out
// the field itself in its own type. CHECK conditions read the stored field through IN and ignore
// v, hence the void casts against unused-parameter warnings. IN needs a state named s in scope.
#define FIELD(expr) +[](state& s) -> auto& { return s.pc.input.expr; }
#define CHECK(cond) [](const state& s, double v) { return (void)s, (void)v, (cond); }
#define IN s.pc.input

// The spacings keep their sum in a single-precision field of its own,
// which the case file's reader checks: a spacing whose sum with the other
// does not fit that field is refused in its box, as a value that does not
// fit, so the program never holds or writes a case it would refuse to open.
void spacingsum(state& s, frame::road) {
  panelinput& in = s.pc.input;
  // Added in double because two spacings that each fit a float can have a sum that does not: 3e38
  // + 3e38 = 6e38 is above the single-precision limit of about 3.4e38. ssum then keeps its
  // previous value.
  const double sum = static_cast<double>(in.s[2]) + in.s[1];
  if (num::fitssingle(sum)) in.ssum = num::sgl(sum);
}

template <int other>
std::string spacingfits(const state& s, double v) {
  // v is the entry not yet stored, so only the other spacing comes from the state: the s1 box uses
  // spacingfits<2>, the s2 box spacingfits<1>.
  const double sum = v + static_cast<double>(s.pc.input.s[other]);
  if (num::fitssingle(sum)) return "";
  return frame::fieldbound(sum > 0, frame::precision::single, "s1 + s2");
}

// The plate yield stress follows the thickness band at once.
void thicknessyield(state& s, frame::road) {
  panelinput& in = s.pc.input;
  // Reads in.t, so it must run after the new thickness is in its field; earlier it would look up
  // the band of the old one.
  profiles::getfyplate(s.matpl, in.platemat, in.t, in.fyp);
}

// In the order of the box enum.
const std::vector<boxdef>& defs() {
  // Built once, on the first call. A row's position is its identity: box::iufb has the value 2 and
  // must be the third row, so a new enumerator needs its row at the same place. The targets in
  // next and nextof are control names and need not be boxes, as opsls and opuls show. The main
  // chain closes from ip1 back to iproj, while the k and m factor rows lead to ia.
  static const std::vector<boxdef> d = {
      {.name = "iproj", .field = +[](state& s) -> auto& { return s.pc.input.proj; },
       .next = "iident", .recalc = false},
      {.name = "iident", .field = +[](state& s) -> auto& { return s.pc.input.ident; },
       .next = "iufb", .recalc = false},
      {.name = "iufb", .field = FIELD(ufb), .pattern = "#0.00",
       .checks = {{CHECK(IN.ufb >= 0.2 && IN.ufb <= 2.0), " 0.20 <= Basic usagefactor <= 2.0 ",
                   " 0.2 < Basic usagefactor < 2.0 ", frame::boxicon::information}},
       .nextof = [](const state& s) -> const char* { return IN.uls == 0 ? "opsls" : "opuls"; },
       .quantity = "Basic usagefactor"},
      {.name = "ia", .field = FIELD(l), .pattern = "#00",
       .checks = {{CHECK(IN.l >= 50), " a >= 50 ", " a >= 50 "},
                  {CHECK(IN.l >= IN.s[1]), " l >= s1 ", " a >= s1 "},
                  {CHECK(IN.l >= IN.s[2]), " l >= s2 ", " l >= s2 "}},
       .next = "ilg", .redraw = sketch::platefield, .quantity = "l"},
      {.name = "ilg", .field = FIELD(lg), .pattern = "#00",
       .checks = {{CHECK(IN.lg >= 50), " 50 <= S ", " 50 <= S "},
                  {CHECK(IN.lg >= IN.ssum), " S >= sum s ", " S >= sum s "}},
       .next = "it", .quantity = "S"},
      {.name = "it", .field = FIELD(t), .pattern = "#0.0",
       .checks = {{CHECK(IN.t >= 0.1), " 0.1 <= t ", " 0.1 <= t "}}, .next = "ib1",
       .stored = thicknessyield, .quantity = "t"},
      {.name = "ib1", .field = FIELD(s[1]), .pattern = "#00",
       .checks = {{CHECK(IN.s[1] >= 50 && IN.s[1] <= IN.l), " 50 <= s <= l ", " 50 <= s <= l "}},
       .next = "ib2", .stored = spacingsum, .quantity = "s1", .fits = spacingfits<2>},
      {.name = "ib2", .field = FIELD(s[2]), .pattern = "#00",
       .checks = {{CHECK(IN.s[2] >= 50 && IN.s[2] <= IN.l), " 50 <= s <= l ", " 50 <= s <= l "}},
       .next = "iav1", .stored = spacingsum, .quantity = "s2", .fits = spacingfits<1>},
      {.name = "iav1", .field = FIELD(lv[1]), .pattern = "#00", .next = "iav2", .quantity = "lv1"},
      // Enter reaches ilt whenever the echo enables it: any option but 0
      // means the user's length.
      {.name = "iav2", .field = FIELD(lv[2]), .pattern = "#00",
       .nextof = [](const state& s) -> const char* {
         return profiles::ownfactors(IN.ltrecno) ? "ilt" : "isigx1";
       },
       .quantity = "lv2"},
      {.name = "ilt", .field = FIELD(lt), .pattern = "#00",
       .checks = {{CHECK(IN.lt >= 50), " 50 <= lt ", " 50 <= lt "}}, .next = "isigx1", .quantity = "lt"},
      {.name = "isigx1", .field = FIELD(sigx1), .pattern = "##0.0", .next = "isigx2",
       .redraw = sketch::loads, .quantity = "Sigx1"},
      {.name = "isigx2", .field = FIELD(sigx2), .pattern = "##0.0", .next = "isigy1",
       .redraw = sketch::loads, .quantity = "Sigx2"},
      {.name = "isigy1", .field = FIELD(sigy1), .pattern = "##0.0", .next = "isigy3",
       .redraw = sketch::loads, .quantity = "Sigy1"},
      {.name = "isigy3", .field = FIELD(sigy3), .pattern = "##0.0", .next = "itau1",
       .redraw = sketch::loads, .quantity = "Sigy3"},
      {.name = "itau1", .field = FIELD(tau), .pattern = "##0.0", .next = "ip1", .quantity = "Tau"},
      {.name = "ip1", .field = FIELD(p), .pattern = "##0.000", .next = "iproj",
       .redraw = sketch::loads, .quantity = "p"},
      {.name = "istks", .field = FIELD(stks), .pattern = "#0.00",
       .checks = {{CHECK(profiles::lengthfactorok(IN.stks)), profiles::lengthfactormsg, profiles::lengthfactormsg}}, .next = "istms", .quantity = profiles::lengthfactorname},
      {.name = "istms", .field = FIELD(stms), .pattern = "#0.0",
       .checks = {{CHECK(profiles::momentfactorok(IN.stms)), profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "ia", .quantity = profiles::momentfactorname},
      {.name = "istkpc", .field = FIELD(stkpc), .pattern = "#0.00",
       .checks = {{CHECK(profiles::lengthfactorok(IN.stkpc)), profiles::lengthfactormsg, profiles::lengthfactormsg}}, .next = "istmpc", .quantity = profiles::lengthfactorname},
      {.name = "istmpc", .field = FIELD(stmpc), .pattern = "#0.0",
       .checks = {{CHECK(profiles::momentfactorok(IN.stmpc)), profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "istksc", .quantity = profiles::momentfactorname},
      {.name = "istksc", .field = FIELD(stksc), .pattern = "#0.00",
       .checks = {{CHECK(profiles::lengthfactorok(IN.stksc)), profiles::lengthfactormsg, profiles::lengthfactormsg}}, .next = "istmsc", .quantity = profiles::lengthfactorname},
      {.name = "istmsc", .field = FIELD(stmsc), .pattern = "#0.0",
       .checks = {{CHECK(profiles::momentfactorok(IN.stmsc)), profiles::momentfactorenter, profiles::momentfactorleave}}, .next = "ia", .quantity = profiles::momentfactorname},
  };
  return d;
}

#undef FIELD
#undef CHECK
#undef IN

// b must be a real enumerator, since its value is the index: box::ilt is 10 and gives the eleventh
// row.
const boxdef& def(box b) { return defs()[static_cast<std::size_t>(b)]; }

}  // namespace

const std::array<box, boxcount>& allboxes() { return frame::allboxes<box, boxcount>(); }

const char* boxname(box b) { return def(b).name; }

bool findbox(std::string_view name, box& b) { return frame::findbox(defs(), name, b); }

std::string boxtext(const state& s, box b) { return frame::boxtext(s, def(b)); }

boxoutcome takebox(state& s, box b, const std::string& text, road r) {
  // The frame's result is copied into a boxoutcome; redraw and recalc are passed on as requests,
  // so the distance correction below is in place before the caller acts on them.
  const frame::boxresult<sketch> o = frame::takebox(s, s.app, def(b), text, r);
  boxoutcome out;
  out.mismatch = o.mismatch;
  out.overflow = o.overflow;
  out.rewrite = o.rewrite;
  out.text = o.text;
  out.warning = o.warning;
  out.information = o.icon == frame::boxicon::information;
  out.next = o.next;
  out.redraw = o.redraw;
  out.recalc = o.recalc;
  // Leaving the span box corrects the distances of secondary stiffeners to
  // the span, also after a failed check.
  if (b == box::ia && r == road::leave && !o.mismatch && !o.overflow) {
    // in.l already holds the new span here. A mismatch or overflow stored nothing, so there is
    // nothing to follow; a failed check did store it, which is why the warning is not tested.
    panelinput& in = s.pc.input;
    for (int i = 1; i <= 2; ++i) {
      // Distances are only shortened: with l = 2000, lv1 = 2500 becomes 2000 and sets
      // lvcorrected[1], while lv2 = 1500 stays. The flags are needed because out.text belongs to
      // the span box alone.
      if (in.lv[i] > in.l) {
        in.lv[i] = static_cast<float>(in.l);
        out.lvcorrected[static_cast<std::size_t>(i)] = true;
      }
    }
  }
  return out;
}

inputecho showinput(const state& s) {
  const panelinput& in = s.pc.input;
  inputecho e;
  // The echo's order: project, identification, UFb, the k and m boxes,
  // the spacings and distances by field, then lt, t, l, lg, the stresses
  // and the pressure.
  static const box order[] = {box::iproj,  box::iident, box::iufb,   box::istksc, box::istkpc,
                              box::istmsc, box::istmpc, box::istks,  box::istms,  box::ib1,
                              box::iav1,   box::ib2,    box::iav2,   box::ilt,    box::it,
                              box::ia,     box::ilg,    box::isigx1, box::isigx2, box::isigy1,
                              box::isigy3, box::itau1,  box::ip1};
  // Compares the length only; which boxes are listed, and that none is listed twice, is up to the
  // list above.
  static_assert(std::size(order) == boxcount);
  e.texts.reserve(boxcount);
  for (box b : order) e.texts.emplace_back(b, boxtext(s, b));
  // Recommended values the last run did not compute are not shown as values.
  const panelchecks::notcomputed nc = panelchecks::recommendednotcomputed(s.pc);
  for (auto& [b, text] : e.texts) {
    // Only the shown text is replaced; the fields keep their numbers. The flags are tested
    // regardless of the selected tab, so boxes on the hidden tab are marked too.
    const bool stale = (b == box::ilt && nc.lt) ||
                       (nc.continuous && std::find(continuousboxes().begin(), continuousboxes().end(), b) !=
                                             continuousboxes().end()) ||
                       (nc.sniped && std::find(snipedboxes().begin(), snipedboxes().end(), b) !=
                                         snipedboxes().end());
    // Built as a string and moved in: GCC 12 at -O3 warns falsely (-Wrestrict)
    // inside std::string when a const char* is assigned here.
    if (stale) text = std::string(panelchecks::notcomputedtext);
  }
  e.opuls = in.uls != 0;
  e.ltrecno = in.ltrecno != 0;
  e.tab = profiles::snipedends(in.sniped) ? 1 : 0;
  e.contno = profiles::ownfactors(in.contno);
  e.snipedno = profiles::ownfactors(in.snipedno);
  return e;
}

// showinput marks exactly these boxes when nc.continuous is set. The static array keeps the
// returned reference valid after the call.
const std::array<box, 4>& continuousboxes() {
  static const std::array<box, 4> b{box::istkpc, box::istmpc, box::istksc, box::istmsc};
  return b;
}

const std::array<box, 2>& snipedboxes() {
  static const std::array<box, 2> b{box::istks, box::istms};
  return b;
}

}  // namespace halvex
