/*
 * Gathers the texts and selected rows the material dialog opens with, and reads its modulus box
 * back.
 */
#include "profiles/core/matform.h"

#include "frame/core/numfmt.h"

namespace profiles {

matform fillmatform(const frame::mattable& matpl, const frame::mattable& matst,
                    std::int16_t platemat, std::int16_t stiffmat, float fyp, float fys, float e) {
  const frame::matlistfill p = frame::fillmatlist(matpl, platemat, fyp);
  const frame::matlistfill s = frame::fillmatlist(matst, stiffmat, fys);
  matform f;
  f.platenames = p.names;
  f.stiffnames = s.names;
  f.ifyp = p.yieldtext;
  f.ifys = s.yieldtext;
  // The same pattern serves readmodulus below, so the opening text and the text read back follow
  // one format; change both together.
  f.ie = frame::fmt(e, frame::moduluspattern);
  f.platerow = p.entry;
  f.stiffrow = s.entry;
  return f;
}

matread readmodulus(std::string text, float& e, std::int16_t decimalcomma) {
  return frame::readmodulus(std::move(text), e, decimalcomma, frame::moduluspattern);
}

}  // namespace profiles
