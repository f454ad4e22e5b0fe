/*
 * Ties the case record to its file through one ordered table, which the text builder, the writer
 * and the reader all pass to the frame.
 */
#include "obrin1/core/casefile.h"

#include <array>

#include "frame/core/casefields.h"
#include "frame/core/fileio.h"

namespace obrin1 {

namespace {

using field = frame::casefield<plateinput>;

// An entry's place here is its value's place in the file, so moving one makes existing files load
// into the wrong members. A surplus entry does not compile, but a missing one leaves an empty
// entry.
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
  frame::writeplatecase<state, plateinput>(s, fields, path);
}

void readinput(state& s, const std::string& path) {
  frame::readplatecase<state, plateinput>(s, fields, 3, path);
}

}  // namespace obrin1
