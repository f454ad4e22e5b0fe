// Secondary-stiffener distance limits and the stress distribution over the
// two plate fields.
#include "panelchecks/core/checks.h"
#include "panelchecks/core/internal.h"

namespace panelchecks {

using namespace detail;
using num::sgl;

std::string checklvrange(panelinput& in) {
  // lv is kept in single precision; l is compared in the same precision, so
  // that an l which is no single-precision number (3000.1 from a file) does
  // not warn on every recalculation once lv has been set to it.
  const single l = sgl(in.l);
  if (in.lv[1] < in.s[1]) {
    in.lv[1] = in.s[1];
    return lv1message;
  }
  if (in.lv[1] > l) {
    in.lv[1] = l;
    return lv1message;
  }
  if (in.lv[2] < in.s[2]) {
    in.lv[2] = in.s[2];
    return lv2message;
  }
  if (in.lv[2] > l) {
    in.lv[2] = l;
    return lv2message;
  }
  return "";
}

void calcstresses(panelcase& pc, const profiles::stiffprofile& profile) {
  if (!profiles::isproftype(profiles::profilevariant::halvex, profile.proftype)) {
    throw profiles::profiletypeerror(profile.proftype);
  }
  const panelinput& in = pc.input;
  stressdist d = pc.stress;
  single ssum = 0;
  instep("stress distribution", [&](const char*& step) {
    step = "spacings";
    ssum = sgl(static_cast<double>(in.s[2]) + in.s[1]);
    const single g = sgl(num::div(in.sigx2 - in.sigx1, ssum));

    // Positions across the panel are whole millimetres from edge 1.
    step = "positions across the panel";
    std::int16_t k = 0;
    for (int i = 1; i <= fields; ++i) {
      const double s = in.s[i];
      double w = s;
      if (closedprofile(profile.proftype)) {
        w = s - profile.b;
        if (w < 1) w = 1;
      }
      d.width[i] = w;
      const double sa = in.sigx1 + sgl(k * static_cast<double>(g));
      const std::int16_t m = num::i16(s / 2 + k);
      d.sigxmid[i] = num::dbl(in.sigx1 + sgl(m * static_cast<double>(g)));
      d.sigymean[i] = sgl((in.sigy1 + in.sigy3) / 2);
      const std::int16_t e = num::i16(s / 2 + m);
      k = e;
      const double sb = in.sigx1 + sgl(e * static_cast<double>(g));
      single other;
      if (sa > sb) {
        d.sigxmin[i] = num::dbl(sb);
        other = sgl(sa);
      } else {
        d.sigxmin[i] = num::dbl(sa);
        other = sgl(sb);
      }
      d.psix[i] = (other >= 0 && d.sigxmin[i] >= 0) ? 1.0 : num::div(other, d.sigxmin[i]);
      single larger;
      if (in.sigy1 > in.sigy3) {
        d.sigymin[i] = in.sigy3;
        larger = sgl(in.sigy1);
      } else {
        d.sigymin[i] = sgl(in.sigy1);
        larger = in.sigy3;
      }
      d.psiy[i] = (d.sigymin[i] >= 0 && larger >= 0) ? 1.0 : sgl(num::div(larger, d.sigymin[i]));
    }
    d.smean = sgl((static_cast<double>(in.s[2]) + in.s[1]) / 2);
    d.wmean = sgl((d.width[1] + d.width[2]) / 2);
    d.lvmean = sgl((static_cast<double>(in.lv[2]) + in.lv[1]) / 2);

    step = "stiffener line";
    d.sigxstiff = num::dbl(in.sigx1 + sgl(static_cast<double>(g) * in.s[1]));
    if (in.p > 0) {
      d.pstiff = in.p;
      d.pplate = 0;
    } else {
      d.pplate = 0.0 - static_cast<double>(in.p);  // no negative zero
      d.pstiff = 0;
    }

    // Equivalent transverse stress for the stiffener.
    if (!(in.sigy1 < 0) && !(in.sigy3 < 0)) {
      d.sigyeq = 0;
    } else {
      double sa, sb;
      if (in.sigy1 < in.sigy3) {
        sa = in.sigy1;
        sb = in.sigy3;
      } else {
        sa = in.sigy3;
        sb = in.sigy1;
      }
      const single r = sgl(num::div(sb, sa));
      d.sigyeq = r > -1.5 ? num::dbl((0.6 + 0.4 * r) * sa) : 0.0;
    }
  });
  pc.input.ssum = ssum;
  pc.stress = d;
}

}  // namespace panelchecks
