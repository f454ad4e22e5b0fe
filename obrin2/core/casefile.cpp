#include "obrin2/core/casefile.h"

#include <array>

#include "frame/core/fileio.h"

namespace obrin2 {

namespace {

using field = frame::casefield<plateinput>;

const std::array<field, casevalues> fields{{
    {"project name", &plateinput::proj},
    {"identification", &plateinput::ident},
    {"material row", &plateinput::platemat},
    {"yield stress", &plateinput::fyp},
    {"Young's modulus", &plateinput::e},
    {"basic usage factor", &plateinput::ufb},
    {"limit state", &plateinput::uls},
    {"l", &plateinput::l},
    {"s", &plateinput::s},
    {"t", &plateinput::t},
    {"Sigx", &plateinput::sigx},
}};

constexpr auto form = frame::fractionform::noleadingzero;

}  // namespace

std::string casefiletext(const plateinput& in) {
  return frame::writecasefields<plateinput>(in, fields, form);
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
  plateinput in = frame::readcasefields<plateinput>(frame::readfile(path), path, s.in, fields);
  frame::casereader(std::string(), path, casevalues)
      .checkmaterial(3, fields[2].name, frame::platetablefile, in.platemat, s.matpl);
  s.in = in;
  s.app.curfile = path;
}

}  // namespace obrin2
