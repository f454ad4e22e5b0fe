/*
 * Turns a stored case into the text of each box and the limit-state choice, leaving the case
 * unchanged.
 */
#include "obrin1/core/echo.h"

#include "frame/core/numfmt.h"

namespace obrin1 {

inputecho showinput(const plateinput& in) {
  using frame::fmt;
  inputecho e;
  e.texts = {
      {"iproj", in.proj},
      {"iident", in.ident},
      {"ie", fmt(in.e, "0.00E+0")},
      {"iufb", fmt(in.ufb, "0.00")},
      {"it", fmt(in.t, "#0.0")},
      {"ia", fmt(in.l, "#00")},
      {"ib", fmt(in.s, "#00")},
      {"isigx1", fmt(in.sigx1, "##0.0")},
      {"isigx2", fmt(in.sigx2, "##0.0")},
      {"isigy1", fmt(in.sigy1, "##0.0")},
      {"isigy3", fmt(in.sigy3, "##0.0")},
      {"itau", fmt(in.tau, "##0.0")},
      {"ip", fmt(in.p, "##0.000")},
  };
  // Any nonzero uls selects ULS, matching the uls == 0 test for SLS in the calculation.
  e.opuls = in.uls != 0;
  return e;
}

}  // namespace obrin1
