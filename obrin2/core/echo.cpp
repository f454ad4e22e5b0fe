/*
 * Formats the plate case for display without changing it: rounding affects the texts alone, so a t
 * of 12.34 shows as 12.3.
 */
#include "obrin2/core/echo.h"

#include "frame/core/numfmt.h"

namespace obrin2 {

inputecho showinput(const plateinput& in) {
  inputecho e;
  e.iproj = in.proj;
  e.iident = in.ident;
  e.ie = frame::fmt(in.e, "0.00E+0");
  e.iufb = frame::fmt(in.ufb, "#0.00");
  e.it = frame::fmt(in.t, "#0.0");
  e.ia = frame::fmt(in.l, "#00");
  e.ib = frame::fmt(in.s, "#00");
  e.isigx1 = frame::fmt(in.sigx, "##0.0");
  e.opg = in.uls != 0;
  return e;
}

}  // namespace obrin2
