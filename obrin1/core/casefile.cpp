#include "obrin1/core/casefile.h"

#include <array>

#include "frame/core/casefields.h"
#include "frame/core/fileio.h"

namespace obrin1 {

namespace {

using field = frame::casefield<plateinput>;

const std::array<field, casevalues> fields{{
    {"project", &plateinput::proj},
    {"identification", &plateinput::ident},
    {"material row", &plateinput::platemat},
    {"fyp", &plateinput::fyp},
    {"E", &plateinput::e},
    {"UFb", &plateinput::ufb},
    {"limit state", &plateinput::uls},
    {"l", &plateinput::l},
    {"s", &plateinput::s},
    {"t", &plateinput::t},
    {"Sigx1", &plateinput::sigx1},
    {"Sigx2", &plateinput::sigx2},
    {"Sigy1", &plateinput::sigy1},
    {"Sigy3", &plateinput::sigy3},
    {"Tau", &plateinput::tau},
    {"p", &plateinput::p},
}};

}  // namespace

std::string casefiletext(const plateinput& in) {
  return frame::writecasefields<plateinput>(in, fields, frame::fractionform::noleadingzero);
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
  const plateinput in =
      frame::readcasefields<plateinput>(frame::readfile(path), path, plateinput{}, fields);
  frame::casereader(std::string(), path, casevalues)
      .checkmaterial(3, "material row", frame::platetablefile, in.platemat, s.matpl);
  s.in = in;
  s.app.curfile = path;
}

}  // namespace obrin1
