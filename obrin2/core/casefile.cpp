/*
 * Converts the plate case to and from its file text through one field table, which writing and
 * reading share so that both keep the same order.
 */
#include "obrin2/core/casefile.h"

#include <array>

#include "frame/core/fileio.h"

namespace obrin2 {

namespace {

using field = frame::casefield<plateinput>;

// The position of an entry is its line in the file: moving or inserting one makes existing files
// load into the wrong fields.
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
  frame::writeplatecase<state, plateinput>(s, fields, path);
}

void readinput(state& s, const std::string& path) {
  frame::readplatecase<state, plateinput>(s, fields, 3, path);
}

}  // namespace obrin2
