/*
 * Turns the current case into the text of a case file and back, as a flat list of values
 * identified by position alone. The writer and the reader walk the same sequence, so a value
 * added, dropped or moved in one must be changed at the same place in the other, along with
 * casevalues and the value numbers passed to the checks. Writing takes its values from the case
 * input, the profile and the section area; reading fills local copies of these, checks them, and
 * only then stores them in the state.
 */
#include "halvex/core/casefile.h"

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "profiles/core/casechecks.h"

namespace halvex {

std::string casefiletext(const state& s) {
  const panelchecks::panelinput& in = s.pc.input;
  const profiles::stiffprofile& pr = s.profile;
  // Recommended values the last run did not compute are written as 0.
  const panelchecks::notcomputed nc = panelchecks::recommendednotcomputed(s.pc);
  // Gives a zero of the field's own type for a stale value, so the number is still written as that
  // type: a float lt of 12.5 with nc.lt set goes out as a float 0.
  const auto known = [](bool stale, auto v) { return stale ? decltype(v){0} : v; };
  frame::freelistwriter w;
  w.text(in.proj);
  w.text(in.ident);
  w.number(in.platemat);
  w.number(in.stiffmat);
  w.number(in.uls);
  w.number(in.sniped);
  w.number(in.contno);
  w.number(in.snipedno);
  w.number(in.ltrecno);
  w.number(pr.proftype);
  w.number(pr.hprow);
  w.number(pr.lrow);
  w.number(pr.trow);
  w.number(pr.fbrow);
  w.number(in.ufb);
  w.number(in.fyp);
  w.number(in.fys);
  w.number(in.e);
  w.number(in.l);
  w.number(in.s[1]);
  w.number(in.s[2]);
  w.number(known(nc.lt, in.lt));
  w.number(in.lv[1]);
  w.number(in.lv[2]);
  w.number(in.lg);
  w.number(in.t);
  w.number(in.sigx1);
  w.number(in.sigx2);
  w.number(in.sigy1);
  w.number(in.sigy3);
  w.number(in.tau);
  w.number(in.p);
  w.number(s.props.a);
  w.number(pr.h);
  w.number(pr.b);
  w.number(pr.tw);
  w.number(pr.tf);
  w.number(pr.c);
  w.number(pr.r);
  w.number(pr.ri);
  // Staleness is tracked per stiffener end: one flag covers these four values, another the two
  // sniped ones after them.
  w.number(known(nc.continuous, in.stksc));
  w.number(known(nc.continuous, in.stkpc));
  w.number(known(nc.continuous, in.stmsc));
  w.number(known(nc.continuous, in.stmpc));
  w.number(known(nc.sniped, in.stms));
  w.number(known(nc.sniped, in.stks));
  return w.content();
}

void writeinput(state& s, const std::string& path) {
  frame::writecasefile(s.app, path, [&s] { return casefiletext(s); });
}

void readinput(state& s, const std::string& path) {
  frame::casereader r(frame::readfile(path), path, casevalues);
  // Copies of the current case, so fields the file does not hold keep their values and a read that
  // raises leaves the state untouched.
  panelchecks::panelinput in = s.pc.input;
  profiles::stiffprofile pr = s.profile;
  double area = s.props.a;

  in.proj = r.text("project");
  in.ident = r.text("identification");
  in.platemat = r.integer("plate material row");
  in.stiffmat = r.integer("stiffener material row");
  in.uls = r.integer("limit state");
  in.sniped = r.integer("sniped stiffener");
  in.contno = r.integer("continuous: k and m given");
  in.snipedno = r.integer("sniped: k and m given");
  in.ltrecno = r.integer("lt given");
  pr.proftype = r.integer("profile type");
  pr.hprow = r.integer("HP table row");
  pr.lrow = r.integer("L table row");
  pr.trow = r.integer("T table row");
  pr.fbrow = r.integer("flat-bar table row");
  in.ufb = r.single("UFb");
  in.fyp = r.single("fyp");
  in.fys = r.single("fys");
  in.e = r.single("E");
  in.l = r.number("l");
  in.s[1] = r.single("s1");
  in.s[2] = r.single("s2");
  in.lt = r.number("lt");
  in.lv[1] = r.single("lv1");
  in.lv[2] = r.single("lv2");
  in.lg = r.single("S, length of girder");
  in.t = r.number("t");
  in.sigx1 = r.number("Sigx1");
  in.sigx2 = r.single("Sigx2");
  in.sigy1 = r.number("Sigy1");
  in.sigy3 = r.single("Sigy3");
  in.tau = r.number("Tau");
  in.p = r.single("p");
  area = r.number("A");
  pr.h = r.number("H");
  pr.b = r.number("B");
  pr.tw = r.number("tw");
  pr.tf = r.number("tf");
  pr.c = r.number("c");
  pr.r = r.number("r");
  pr.ri = r.number("ri");
  in.stksc = r.number("k, stiffener induced");
  in.stkpc = r.single("k, plate induced");
  in.stmsc = r.number("m, stiffener induced");
  in.stmpc = r.single("m, plate induced");
  in.stms = r.single("m, sniped");
  in.stks = r.single("k, sniped");

  // The numbers 3 and 4 are the positions of these rows in the file.
  r.checkmaterial(3, "plate material row", frame::platetablefile, in.platemat, s.matpl);
  r.checkmaterial(4, "stiffener material row", frame::stiffenertablefile, in.stiffmat, s.matst);
  // 10 is the position of the profile type, 11 that of the first of the four table rows after it.
  profiles::checkprofile(r, profiles::profilevariant::halvex, pr, s.tables, 10, 11);

  // The sum of the spacings is kept with the spacings, in its own single
  // precision field: two spacings that fit their fields may not fit it.
  const double ssum = static_cast<double>(in.s[1]) + in.s[2];
  // The sum is formed in double, because in single precision it could already have overflowed:
  // 3e38 and 3e38 each fit, but 6e38 does not.
  if (!num::fitssingle(ssum)) {
    r.fail("values 20 and 21 (s1, s2): their sum " + frame::generalform(ssum, frame::doubledigits) +
           " is too large for its field");
  }
  in.ssum = num::sgl(ssum);

  // Every check has passed by here. The input is moved from, so the local copy must not be used
  // below.
  s.pc.input = std::move(in);
  s.profile = pr;
  // Of the section properties only the area is replaced; the others still belong to the previous
  // profile until the caller recomputes them.
  s.props.a = area;
  s.app.curfile = path;
}

}  // namespace halvex
