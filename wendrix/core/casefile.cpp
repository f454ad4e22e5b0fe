#include "wendrix/core/casefile.h"

#include <limits>
#include <optional>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "profiles/core/casechecks.h"
#include "wendrix/core/inputs.h"

namespace wendrix {

namespace {

// A "number" field (a full real) may hold no value, kept as NaN: an empty
// line in the file.
void put(frame::freelistwriter& w, const double& v) {
  w.optionalnumber(novalue(v) ? std::nullopt : std::optional<double>(v));
}
void put(frame::freelistwriter& w, const std::string& v) { w.text(v); }
template <class T>
void put(frame::freelistwriter& w, const T& v) {
  w.number(v);
}

// A 32-bit float field kept in a full real of the profile record, which the
// panel calculator shares and whose file keeps the field as a full real:
// the girder file writes and reads it in single precision, and an empty
// line is no value as in the number fields.
template <class D>
struct singlefield {
  D& v;
};
template <class D>
singlefield<D> single(D& v) {
  return {v};
}
void put(frame::freelistwriter& w, const singlefield<const double>& f) {
  if (novalue(f.v)) {
    w.optionalnumber(std::nullopt);
  } else {
    w.number(static_cast<float>(f.v));
  }
}
void get(frame::casereader& r, const char* field, const singlefield<double>& f) {
  const std::optional<float> o = r.optionalsingle(field);
  f.v = o ? *o : std::numeric_limits<double>::quiet_NaN();
}

void get(frame::casereader& r, const char* field, double& v) {
  const std::optional<double> o = r.optionalnumber(field);
  v = o ? *o : std::numeric_limits<double>::quiet_NaN();
}
void get(frame::casereader& r, const char* field, float& v) { v = r.single(field); }
void get(frame::casereader& r, const char* field, std::int16_t& v) { v = r.integer(field); }
void get(frame::casereader& r, const char* field, std::string& v) { v = r.text(field); }

// The 45 values in file order, for writing (a const state) and reading (a
// copy of the records).
template <class In, class Profile, class Props, class F>
void eachvalue(In& in, Profile& pr, Props& props, F f) {
  f("project", in.proj);
  f("identification", in.ident);
  f("plate material row", in.platemat);
  f("girder material row", in.stiffmat);
  f("profile type", pr.proftype);
  f("HP table row", pr.hprow);
  f("L table row", pr.lrow);
  f("T table row", pr.trow);
  f("flat-bar table row", pr.fbrow);
  f("sniped girder", in.sniped);
  f("continuous: k and m given", in.contno);
  f("sniped: k and m given", in.snipedno);
  f("UFb", in.ufb);
  f("fyp", in.fyp);
  f("fys", in.fys);
  f("E", in.e);
  f("l1", in.l1);
  f("l2", in.l2);
  f("S, girder span", in.lg);
  f("St", in.lt);
  f("s", in.s);
  f("t", in.t);
  f("As", in.as);
  f("Sigx1", in.sigx1);
  f("Sigx2", in.sigx2);
  f("Sigy", in.sigy1);
  f("p", in.p);
  f("A", props.a);
  f("H", pr.h);
  f("B", pr.b);
  f("tw", pr.tw);
  f("tf", pr.tf);
  f("c", pr.c);
  f("r", pr.r);
  f("ri", single(pr.ri));
  f("ey", props.ey);
  f("ez", props.ez);
  f("Iy", props.iy);
  f("Iz", props.iz);
  f("k, girder induced", in.stksc);
  f("k, plate induced", in.stkpc);
  f("m, girder induced", in.stmsc);
  f("m, plate induced", in.stmpc);
  f("m, sniped", in.stms);
  f("k, sniped", in.stks);
}

}  // namespace

std::string casefiletext(const state& s) {
  frame::freelistwriter w;
  eachvalue(s.girder, s.profile, s.props, [&w](const char*, const auto& v) { put(w, v); });
  return w.content();
}

void writeinput(state& s, const std::string& path) {
  frame::writecasefile(s.app, path, [&s] { return casefiletext(s); });
}

void readinput(state& s, const std::string& path) {
  frame::casereader r(frame::readfile(path), path, casevalues);
  girderchecks::girderinput in = s.girder;
  profiles::stiffprofile pr = s.profile;
  profiles::sectionprops props = s.props;
  eachvalue(in, pr, props, [&r](const char* field, auto&& v) { get(r, field, v); });
  r.checkmaterial(3, "plate material row", frame::platetablefile, in.platemat, s.matpl);
  r.checkmaterial(4, "girder material row", frame::stiffenertablefile, in.stiffmat, s.matst);
  profiles::checkprofile(r, profiles::profilevariant::wendrix, pr, s.tables, 5, 6);

  s.girder = std::move(in);
  s.profile = pr;
  s.props.a = props.a;
  s.props.ey = props.ey;
  s.props.ez = props.ez;
  s.props.iy = props.iy;
  s.props.iz = props.iz;
  s.app.curfile = path;
}

}  // namespace wendrix
