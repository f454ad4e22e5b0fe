#include "profiles/core/propdisplay.h"

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace profiles {

namespace {

// Single-precision fields (iz, bftf, the flange limit) are formatted as
// single values, doubles as doubles.
template <class T>
shownlabel value(const char* name, T v, const char* pattern) {
  return {name, frame::fmt(v, pattern), whiteback};
}

// Marks a value that could not be computed: empty text on the warning colour.
shownlabel blank(const char* name) { return {name, "", lightredback}; }

shownlabel verdict(const char* name, bool ok) {
  return ok ? shownlabel{name, "OK", whiteback} : shownlabel{name, "NOK", lightredback};
}

// sta, stg, stez, stiy and, with Iz, stiz.
void properties(const sectionprops& s, bool withiz, labelset& out) {
  // Both branches must list the same names; a label left out here would not be overwritten with a
  // blank.
  if (!s.valid) {
    for (const char* n : {"sta", "stg", "stez", "stiy"}) out.push_back(blank(n));
    if (withiz) out.push_back(blank("stiz"));
    return;
  }
  out.push_back(value("sta", s.a, "##0"));
  out.push_back(value("stg", s.g, "##0.0"));
  out.push_back(value("stez", s.ez, "0.0"));
  out.push_back(value("stiy", s.iy, "0.000E+0"));
  if (withiz) out.push_back(value("stiz", s.iz, "0.000E+0"));
}

// Ratios depend on the properties, limits on E and fys, and verdicts on both. An invalid profile
// therefore still shows its limits, and a bad yield stress still leaves the ratios visible.
void check(const displayinput& in, labelset& out) {
  const sectionprops& s = in.props;
  if (s.valid) {
    out.push_back(value("slh", s.hwtw, "0.00"));
    out.push_back(value("slb", s.bftf, "0.00"));
  } else {
    out.push_back(blank("slh"));
    out.push_back(blank("slb"));
  }
  // Empty when no limits exist; the limits and verdicts then go blank together and the function
  // ends.
  const auto k = localbucklinglimits(in.e, in.fys);
  if (!k) {
    for (const char* n : {"slh1", "slh2", "slb1", "slhok1", "slhok2", "slbok"}) {
      out.push_back(blank(n));
    }
    return;
  }
  out.push_back(value("slh1", k->web1, "0.00"));
  out.push_back(value("slh2", k->web2, "0.00"));
  out.push_back(value("slb1", k->flange, "0.00"));
  if (!s.valid) {
    for (const char* n : {"slhok1", "slhok2", "slbok"}) out.push_back(blank(n));
    return;
  }
  // A ratio equal to its limit passes.
  out.push_back(verdict("slhok1", s.hwtw <= k->web1));
  out.push_back(verdict("slhok2", s.hwtw <= k->web2));
  // Both sides are single precision here, so a ratio that equals the limit is not failed by extra
  // digits of a double.
  out.push_back(verdict("slbok", s.bftf <= k->flange));
}

labelset checking(const displayinput& in) {
  labelset out;
  properties(in.props, true, out);
  check(in, out);
  return out;
}

labelset withoutiz(const displayinput& in) {
  labelset out;
  properties(in.props, false, out);
  return out;
}

}  // namespace

std::optional<bucklinglimits> localbucklinglimits(float e, float fys) {
  // Written as negated comparisons so that a NaN is refused too. E = 0 passes and gives limits of
  // 0.
  if (!(fys > 0) || !(e >= 0)) return std::nullopt;
  try {
    // E / fys of two single-precision values is itself single precision.
    const double k = num::sqrt(num::sgl(num::div(e, fys)));
    bucklinglimits l;
    // Example: E = 225000 and fys = 250 give E / fys = 900 and k = 30, so the limits are 40.5 and
    // 100.5 for the web and 12 for the flange.
    l.web1 = num::dbl(1.35 * k);
    l.web2 = num::dbl(3.35 * k);
    l.flange = num::sgl(0.4 * k);
    return l;
  } catch (const num::fault&) {
    // A fault raised by the arithmetic ends like a bad yield stress: no limits, and blank labels
    // in the check.
    return std::nullopt;
  }
}

labelset showproplb(const displayinput& in) { return checking(in); }
labelset showproptb(const displayinput& in) { return checking(in); }
labelset showpropib(const displayinput& in) { return checking(in); }
labelset showpropl(const displayinput& in) { return checking(in); }
labelset showpropt(const displayinput& in) { return checking(in); }

// Has no proportion check, so E and fys of the input are not used.
labelset showprophp(const displayinput& in) {
  labelset out;
  // the equivalent flange thickness derived with the properties
  out.push_back(in.props.valid ? value("sttf", in.profile.tf, "##0.0") : blank("sttf"));
  properties(in.props, true, out);
  return out;
}

labelset showpropf(const displayinput& in) { return withoutiz(in); }
labelset showpropfb(const displayinput& in) { return withoutiz(in); }
labelset showproprhs(const displayinput& in) { return withoutiz(in); }
labelset showpropu(const displayinput& in) { return withoutiz(in); }

// A type not listed here gives an empty set, with no labels at all rather than blank ones.
labelset showprop(int type, const displayinput& in) {
  switch (type) {
    case proftypes::ltable: return showpropl(in);
    case proftypes::lbuiltup: return showproplb(in);
    case proftypes::ttable: return showpropt(in);
    case proftypes::tbuiltup: return showproptb(in);
    case proftypes::fbtable: return showpropf(in);
    case proftypes::fbbuiltup: return showpropfb(in);
    case proftypes::hp: return showprophp(in);
    case proftypes::rhs: return showproprhs(in);
    case proftypes::u: return showpropu(in);
    case proftypes::ibuiltup: return showpropib(in);
    default: return {};
  }
}

}  // namespace profiles
