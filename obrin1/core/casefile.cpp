#include "obrin1/core/casefile.h"

#include "frame/core/casereader.h"
#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace obrin1 {

std::string casefiletext(const plateinput& in) {
  frame::freelistwriter w;
  w.text(in.proj);
  w.text(in.ident);
  w.number(in.platemat);
  w.number(in.fyp);
  w.number(static_cast<int>(in.e));
  w.shortnumber(in.ufb);
  w.number(in.uls);
  w.number(in.l);
  w.number(in.s);
  w.shortnumber(in.t);
  w.shortnumber(in.sigx1);
  w.shortnumber(in.sigx2);
  w.shortnumber(in.sigy1);
  w.shortnumber(in.sigy3);
  w.shortnumber(in.tau);
  w.shortnumber(in.p);
  return w.content();
}

void writeinput(state& s, const std::string& path) {
  std::string text;
  try {
    text = casefiletext(s.in);
  } catch (const std::exception& e) {
    throw frame::fileerror(frame::fileerror::kind::unwritable, path, e.what());
  }
  frame::writefileatomic(path, text);
  s.app.curfile = path;
}

void readinput(state& s, const std::string& path) {
  frame::casereader r(frame::readfile(path), path, casevalues);
  plateinput in;
  in.proj = r.text("project");
  in.ident = r.text("identification");
  in.platemat = r.integer("material row");
  in.fyp = r.integer("fyp");
  const double e = r.number("E");
  try {
    in.e = num::i32(e);
  } catch (const num::fault&) {
    r.fail("value 5 of " + std::to_string(casevalues) +
           " (E): whole number out of range: " + frame::generalform(e, frame::doubledigits));
  }
  in.ufb = r.single("UFb");
  in.uls = r.integer("limit state");
  in.l = r.integer("l");
  in.s = r.integer("s");
  in.t = r.single("t");
  in.sigx1 = r.single("Sigx1");
  in.sigx2 = r.single("Sigx2");
  in.sigy1 = r.single("Sigy1");
  in.sigy3 = r.single("Sigy3");
  in.tau = r.single("Tau");
  in.p = r.single("p");
  r.end();
  r.checkmaterial(3, "material row", frame::platetablefile, in.platemat, s.matpl);
  s.in = std::move(in);
  s.app.curfile = path;
}

}  // namespace obrin1
