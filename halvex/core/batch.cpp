#include "halvex/core/batch.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "profiles/core/materials.h"

namespace halvex {

namespace pt = profiles::proftypes;
using frame::fmt;
using panelchecks::panelcase;
using panelchecks::panelinput;

namespace {

// ---------------------------------------------------------------- reading

std::int16_t zeroorone(std::int16_t v) { return v != 0 ? 1 : 0; }

// "deck.hvi, record 3 (ST3)"
std::string recordplace(const std::string& path, int number, const std::string& ident) {
  std::string s = path + ", record " + std::to_string(number);
  if (!ident.empty()) s += " (" + ident + ")";
  return s;
}

// The place and problem of a read error without the file name it starts with.
std::string readproblem(const frame::readerror& e) {
  std::string what = e.what();
  const std::string lead = e.file() + ", ";
  if (what.rfind(lead, 0) == 0) what.erase(0, lead.size());
  return what;
}

// Where a record's row lies: the table and the row field of the record.
struct tableref {
  const profiles::proftable* table;
  const char* name;
  std::int16_t batchrec::*row;
};

tableref tableof(const profiles::proftables& tables, int type) {
  switch (type) {
    case pt::ltable: return {&tables.lprof, "L", &batchrec::lrow};
    case pt::ttable: return {&tables.tprof, "T", &batchrec::trow};
    case pt::fbtable: return {&tables.fprof, "flat-bar", &batchrec::fbrow};
    case pt::hp: return {&tables.hprof, "HP", &batchrec::hprow};
    default: return {nullptr, "", nullptr};
  }
}

// A record that is read but not good, with the message for the user.
struct badrecord {
  std::string message;
};

// One record of 25 values; the header says which factor values are kept.
batchrec readrecord(frame::freelistreader& rd, const batchheader& h,
                    const profiles::proftables& tables, const std::string& path, int number) {
  batchrec r;
  const int first = rd.count();
  try {
    r.ident = rd.text();
    r.proftype = rd.integer();
    // values 3 to 7: the profile
    const tableref tab = tableof(tables, r.proftype);
    if (r.proftype < 0 || r.proftype > pt::u) {
      // No profile of the batch: its values are read and not used.
      r.unusable = "profile type " + std::to_string(r.proftype) + " is not one of 0 to 8";
      for (int k = 0; k < 5; ++k) rd.number();
    } else if (tab.table) {
      const std::int16_t row = rd.integer();
      if (!tab.table->hasrow(row)) {
        std::string rows = tab.table->last < 0
                               ? std::string("the table is empty")
                               : "rows 0 to " + std::to_string(tab.table->last);
        r.unusable = "row " + std::to_string(row) + " is not in the " + tab.name + " table (" +
                     rows + ")";
      }
      r.*tab.row = row;
      for (int k = 0; k < 4; ++k) rd.number();
    } else {
      rd.number();
      switch (r.proftype) {
        case pt::lbuiltup:
        case pt::tbuiltup:
          r.d1 = rd.number();
          r.d2 = rd.number();
          r.d3 = rd.number();
          r.d4 = rd.single();
          break;
        case pt::fbbuiltup:
          r.d1 = rd.number();
          r.d3 = rd.number();
          rd.number();
          rd.number();
          break;
        default:  // RHS, U
          r.d1 = rd.number();
          r.d2 = rd.number();
          r.d3 = rd.number();
          rd.number();
          break;
      }
    }
    // values 8 to 11: the factors. Those that go into single-precision
    // fields of the case are read as such, so they fit there.
    if (profiles::snipedends(h.sniped) && profiles::ownfactors(h.factoroption)) {
      r.k = rd.single();
      rd.number();
      r.m = rd.single();
      rd.number();
    } else if (!profiles::snipedends(h.sniped) && profiles::ownfactors(h.factoroption)) {
      r.kp = rd.single();
      r.ks = rd.number();
      r.mp = rd.single();
      r.ms = rd.number();
    } else {
      for (int k = 0; k < 4; ++k) rd.number();
    }
    // values 12 to 25; lt is kept only when the header asks for a typed lt
    float ignored = 0;
    float& lt = h.ltrecno != 0 ? r.lt : ignored;
    for (float* v : {&r.l, &r.lg, &r.t, &r.s1, &r.s2, &r.lv1, &r.lv2, &lt, &r.sigx1, &r.sigx2,
                     &r.sigy1, &r.sigy3, &r.tau, &r.p}) {
      *v = rd.single();
    }
  } catch (const frame::readerror& e) {
    const std::string place = recordplace(path, number, r.ident);
    if (rd.eof()) {
      throw badrecord{place + ": the file ends inside the record, after value " +
                      std::to_string(rd.count() - first) + " of " +
                      std::to_string(batchrecordvalues)};
    }
    throw badrecord{place + ", " + readproblem(e)};
  }
  return r;
}

batchheader readheader(frame::freelistreader& rd, const std::string& path) {
  batchheader h;
  try {
    h.proj = rd.text();
    h.unused = rd.number();
    h.fyp = rd.single();
    h.fys = rd.single();
    h.e = rd.single();
    h.ufb = rd.single();
    h.uls = zeroorone(rd.integer());
    h.sniped = zeroorone(rd.integer());
    h.factoroption = zeroorone(rd.integer());
    h.ltrecno = zeroorone(rd.integer());
  } catch (const frame::readerror& e) {
    if (rd.eof()) {
      throw badrecord{path + ", header: the file ends inside the header, after value " +
                      std::to_string(rd.count()) + " of " + std::to_string(batchheadervalues)};
    }
    throw badrecord{path + ", header, " + readproblem(e)};
  }
  return h;
}

// ---------------------------------------------------------------- loading

// Writes record r under header h into the case records and computes the
// section properties of its profile. A profile without properties (a zero
// thickness, no area, no row of its table) keeps the last properties,
// marked invalid, so no stiffener result is computed from them.
// Writes the case inputs of record r under header h (all but the profile).
void loadinputs(const batchrec& r, const batchheader& h, panelinput& in,
                const frame::mattable& matpl, const frame::mattable& matst) {
  applyheader(h, in);
  in.s[1] = r.s1;
  in.s[2] = r.s2;
  in.lv[1] = r.lv1;
  in.lv[2] = r.lv2;
  in.sigx1 = r.sigx1;
  in.sigx2 = r.sigx2;
  in.sigy1 = r.sigy1;
  in.sigy3 = r.sigy3;
  in.tau = r.tau;
  in.p = r.p;
  in.t = r.t;
  in.l = r.l;
  in.lt = r.lt;
  in.lg = r.lg;
  in.ident = r.ident;
  // The typed-material rows, so the header's yield stresses stay in force.
  in.platemat = matpl.last;
  in.stiffmat = matst.last;
  if (profiles::snipedends(in.sniped)) {
    if (profiles::ownfactors(in.snipedno)) {
      in.stks = r.k;
      in.stms = static_cast<float>(r.m);  // read as a single
    }
  } else if (profiles::ownfactors(in.contno)) {
    in.stksc = r.ks;
    in.stkpc = static_cast<float>(r.kp);  // read as a single
    in.stmsc = r.ms;
    in.stmpc = static_cast<float>(r.mp);  // read as a single
  }
}

profiles::profileupdate loadrecord(const batchrec& r, const batchheader& h, panelcase& pc,
                                   profiles::stiffprofile& pr, profiles::sectionprops& props,
                                   const profiles::proftables& tables,
                                   const frame::mattable& matpl, const frame::mattable& matst) {
  panelinput& in = pc.input;
  loadinputs(r, h, in, matpl, matst);
  pr.proftype = r.proftype;
  const tableref tab = tableof(tables, r.proftype);
  if (tab.table) {
    *profiles::selectedrow(pr, r.proftype) = r.*tab.row;
    if (!profiles::applyrow(tables, r.proftype, pr, props)) return profiles::notablerow(pr, props);
  } else {
    switch (r.proftype) {
      case pt::lbuiltup:
      case pt::tbuiltup:
        pr.h = r.d1;
        pr.b = r.d2;
        pr.tw = r.d3;
        pr.tf = r.d4;
        break;
      case pt::fbbuiltup:
        pr.h = r.d1;
        pr.tw = r.d3;
        break;
      default:  // RHS, U
        pr.h = r.d1;
        pr.b = r.d2;
        pr.tw = r.d3;
        break;
    }
  }
  return profiles::updateprofile(profiles::profilevariant::halvex, pr, props, matst, in.stiffmat,
                                 in.fys);
}

// ---------------------------------------------------------------- output

// The general number form of an input: a value held in single precision
// (every value of a record) in its single-precision form, so 0.1 reads
// "0.1"; a computed double (a recommended lt) with up to 15 digits.
std::string inputform(double v) {
  const std::string& dec = frame::currentnumberlocale().decimal;
  if (num::fitssingle(v)) {
    const float f = static_cast<float>(v);
    if (static_cast<double>(f) == v) return frame::generalform(f, dec);
  }
  return frame::generalform(v, frame::doubledigits, dec);
}

// The output is built in one string: each number is formatted straight
// onto its end, as fmt shows it in the precision of its field.
using frame::appendnumber;
using frame::onedecimal;
using frame::threedecimals;
using frame::twodecimals;
constexpr frame::numpattern widths("00.0");

// The designation of the output line: the profile's dimensions behind a
// prefix of its own ("Built-up:L200x90x9.0x12.0").
std::string batchdesignation(const profiles::stiffprofile& p) {
  const char* prefix = "";
  switch (p.proftype) {
    case pt::ltable: prefix = "L"; break;
    case pt::lbuiltup: prefix = "Built-up:L"; break;
    case pt::ttable: prefix = "T"; break;
    case pt::tbuiltup: prefix = "Built-up:T"; break;
    case pt::fbtable:
    case pt::fbbuiltup: prefix = "Fb"; break;
    case pt::hp: prefix = "HP"; break;
    case pt::rhs: prefix = "RHS"; break;
    case pt::u: prefix = "U"; break;
    default: return "";
  }
  return prefix + profiles::designationdimensions(profiles::profilevariant::halvex, p.proftype, p);
}

// How far the checks of a record came.
enum class outcome {
  complete,        // every check made
  flagged,         // the stiffener check stopped by Cy, Ctau or se
  stiffenerfault,  // a fault in the stiffener check, or no section properties;
                   // the plate results stand
  fault,           // a fault before the stiffener check
};

outcome outcomeof(const panelcase& pc) {
  if (pc.fault.step != 0 && pc.fault.step < 5) return outcome::fault;
  const panelchecks::calcflags& f = pc.flags;
  if (f.cyerr || f.ctauerr || f.seerr != 0) return outcome::flagged;
  if (pc.fault.step != 0) return outcome::stiffenerfault;
  return outcome::complete;
}

// A usage factor of a result row, or the word for one without value.
template <class T>
void putuf(std::string& s, T value, const frame::numpattern& pattern,
           const panelchecks::ufline& row) {
  if (row.uftext == panelchecks::notpassedtext) {
    s += notpassedword;
  } else {
    appendnumber(s, value, pattern);
  }
}

// Appends the line of a record just computed in pc (`usable` false: a
// record that is no case, whose profile was not loaded).
void putrecordline(std::string& s, const panelcase& pc, const profiles::stiffprofile& pr,
                   bool usable) {
  const panelinput& in = pc.input;
  const outcome o = outcomeof(pc);
  const bool stiffmade = o == outcome::complete;
  s += in.ident;
  s += ' ';
  s += usable ? batchdesignation(pr) : std::string(novalue);
  s += ' ';

  // Factors and lt the stiffener check recommends exist only when it ran.
  const bool sniped = profiles::snipedends(in.sniped);
  const panelchecks::notcomputed nc = panelchecks::recommendednotcomputed(pc);
  const bool stalefactors = sniped ? nc.sniped : nc.continuous;
  const auto factor = [&](auto v) {
    if (stalefactors) {
      s += novalue;
    } else {
      appendnumber(s, v, onedecimal);
    }
  };
  if (sniped) {
    factor(in.stks);
    s += ' ';
    factor(in.stms);
  } else {
    factor(in.stkpc);
    s += ' ';
    factor(in.stksc);
    s += ' ';
    factor(in.stmpc);
    s += ' ';
    factor(in.stmsc);
  }
  const std::string lt = nc.lt ? std::string(novalue) : inputform(in.lt);
  for (const std::string& v :
       {inputform(in.l), inputform(in.lg), inputform(in.t), inputform(in.s[1]),
        inputform(in.s[2]), inputform(in.lv[1]), inputform(in.lv[2]), lt, inputform(in.sigx1),
        inputform(in.sigx2), inputform(in.sigy1), inputform(in.sigy3), inputform(in.tau),
        inputform(in.p)}) {
    s += ' ';
    s += v;
  }

  if (stiffmade) {
    const panelchecks::stiffresults& pl = pc.plind;
    const panelchecks::stiffresults& st = pc.stind;
    const auto put = [&](auto v, const frame::numpattern& p) {
      s += ' ';
      appendnumber(s, v, p);
    };
    put(pl.se, widths);
    put(pl.siga, onedecimal);
    put(static_cast<float>(pl.sigacr), onedecimal);
    put(pl.sigbp, onedecimal);
    put(pl.sigbs, onedecimal);
    put(pl.sige, onedecimal);
    put(in.fyp, onedecimal);
    put(in.fys, onedecimal);
    put(static_cast<float>(st.se), widths);
    put(st.siga, onedecimal);
    put(st.sigacr, onedecimal);
    put(st.sigbs, onedecimal);
    put(st.sigbp, onedecimal);
    put(st.sige, onedecimal);
    put(st.sigk, onedecimal);
    s += ' ';
    putuf(s, pl.ufp, threedecimals, pc.plindrowp);
    s += ' ';
    putuf(s, pl.ufs, twodecimals, pc.plindrows);
    s += ' ';
    putuf(s, st.ufs, twodecimals, pc.stindrows);
    s += ' ';
    putuf(s, st.ufp, twodecimals, pc.stindrowp);
  } else {
    const panelchecks::calcflags& f = pc.flags;
    const char* word = o == outcome::flagged
                           ? (f.cyerr ? "Cy-ERR" : f.ctauerr ? "Ctau-ERR" : "se-ERR")
                           : notmadeword;
    s += ' ';
    if (usable) {
      s += word;
    } else {
      // the reason in one word, so the line keeps its columns
      s += notcomputedword;
      for (char c : pc.fault.reason) s += c == ' ' ? '-' : c;
    }
    for (int k = 0; k < 18; ++k) s += "  - ";
  }

  if (o == outcome::fault) {
    s += " -/- -/-";
  } else {
    const panelchecks::plateresults& pl = pc.plate;
    const auto& buck = in.uls != 0 ? pl.ufbuckuls : pl.ufbucksls;
    for (int i = 1; i <= 2; ++i) {
      s += ' ';
      putuf(s, buck[i], twodecimals, pl.buckrow[i]);
      s += '/';
      if (pl.latnotpassed[i]) {
        s += notpassedword;
      } else {
        appendnumber(s, pl.uflat[i], twodecimals);
      }
    }
  }
  s += "\r\n";
}

std::string headerlines(const panelinput& in) {
  const bool sniped = profiles::snipedends(in.sniped);
  const bool manual = profiles::ownfactors(sniped ? in.snipedno : in.contno);
  std::string s;
  auto line = [&s](const std::string& text) { s += text + "\r\n"; };
  line("Project:" + std::string(" ") + in.proj);
  line("Material-plate:" + std::string(" ") + fmt(in.fyp, "0.00"));
  line("Material-stiff:" + std::string(" ") + fmt(in.fys, "0.00"));
  line("E-modulus:" + std::string(" ") + fmt(in.e, "0.00E+0"));
  line("Basic_Usage_factor:" + std::string(" ") + fmt(in.ufb, "0.00"));
  line("Plate_Buckling_control:" + std::string(" ") + (in.uls != 0 ? "ULS" : "SLS"));
  line(sniped ? "Sniped-stiffener: " + std::string(" Yes")
              : "Continuous-stiffener: " + std::string(" Yes"));
  // Manual factors are said to be manual, whatever the stiffener ends.
  if (manual) {
    line("Manual_k/m-values" + std::string(" Yes"));
  } else {
    line(sniped ? "Recommended_k/m-values" + std::string(" Yes")
                : "Recommended_k/m-values:" + std::string(" Yes"));
  }
  line("Recommended_lt-value: " + std::string(in.ltrecno != 0 ? " No" : " Yes"));
  line(" ");
  std::string cols = "Stiffener" + std::string(" ") + " Profile";
  cols += sniped ? std::string(" k ") + " m " : std::string(" kp ") + " ks " + " mp " + " ms ";
  for (const char* c :
       {" l", " S", " t", " s1", " s2", " lv1", " lv2", " lt", " Sigx1", " Sigx2", " Sigy1",
        " Sigy3", " Tau", " p", " se-pl", " Siga-pl", " Sigacr-pl", " Sigb-pl", " Sigb-st",
        " SigE-pl", " Sigk-p", " Sigk-s", " se-st", " Siga-st", " Sigacr-st", " Sigb-st",
        " Sigb-pl", " SigE-st", " Sigk", " UFpp", " UFps", " UFss", " UFsp", " UF-Pl1_bu/la",
        " UF-Pl2_bu/la"}) {
    cols += c;
  }
  line(cols);
  return s;
}

bool samefile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  if (a.empty() || b.empty()) return false;
  std::error_code ec1, ec2;
  const fs::path pa = fs::absolute(a, ec1).lexically_normal();
  const fs::path pb = fs::absolute(b, ec2).lexically_normal();
  if (!ec1 && !ec2 && pa == pb) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

void applyheader(const batchheader& h, panelinput& in) {
  in.proj = h.proj;
  in.fyp = h.fyp;
  in.fys = h.fys;
  in.e = h.e;
  in.ufb = h.ufb;
  in.uls = h.uls;
  in.sniped = h.sniped;
  (profiles::snipedends(h.sniped) ? in.snipedno : in.contno) = h.factoroption;
  in.ltrecno = h.ltrecno;
}

std::string readdbfile(const std::string& path, const profiles::proftables& tables,
                       batchdata& batch, panelinput& in) {
  std::string content;
  try {
    content = frame::readfile(path);
  } catch (const frame::fileerror& e) {
    if (e.what_kind() == frame::fileerror::kind::notfound) return frame::cantfindfile + path;
    return e.what();
  }
  frame::freelistreader rd(std::move(content), path);
  batchdata next;
  try {
    next.header = readheader(rd, path);
    int n = 0;
    while (!rd.eof()) {
      if (n == maxbatchrecords) {
        return recordplace(path, n + 1, "") + ", line " + std::to_string(rd.line()) +
               ": the file holds more than " + std::to_string(maxbatchrecords) + " records";
      }
      next.records[static_cast<std::size_t>(n)] = readrecord(rd, next.header, tables, path, n + 1);
      ++n;
    }
    if (n == 0) return path + ": the file holds no stiffener record after its header";
    next.batchcount = static_cast<std::int16_t>(n);
  } catch (const badrecord& b) {
    return b.message;
  }
  next.batchsel = 0;
  next.batchfile = path;
  batch = std::move(next);
  applyheader(batch.header, in);
  return "";
}

dbrecordresult calcdbrecord(const batchdata& batch, int i, panelcase& pc,
                            profiles::stiffprofile& profile, profiles::sectionprops& props,
                            const profiles::proftables& tables, const frame::mattable& matpl,
                            const frame::mattable& matst) {
  dbrecordresult res;
  if (i < 0 || i >= batch.batchcount) {
    res.message = "There is no batch record " + std::to_string(i + 1) +
                  ": open a batch input file first";
    return res;
  }
  res.loaded = true;
  const batchrec& rec = batch.records[static_cast<std::size_t>(i)];
  if (!rec.unusable.empty()) {
    // The inputs of the record, but no profile: none is loaded, the last
    // one's properties are marked invalid, nothing is computed.
    loadinputs(rec, batch.header, pc.input, matpl, matst);
    props.valid = false;
    res.profile.valid = false;
    res.profile.caption = std::string("(") + rec.unusable + ")";
    res.profile.reason = rec.unusable;
    panelchecks::stopchain(pc, res.report, 1, rec.unusable);
    return res;
  }
  res.profile = loadrecord(rec, batch.header, pc, profile, props, tables, matpl, matst);
  res.report = panelchecks::calcchain(pc, profile, props, panelchecks::chainmode::batch);
  return res;
}

std::string resultpath(const std::string& inputpath) {
  const std::size_t slash = inputpath.find_last_of("/\\");
  const std::size_t namestart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t drop = std::min<std::size_t>(3, inputpath.size() - namestart);
  return inputpath.substr(0, inputpath.size() - drop) + "hvo";
}

std::string dbfiletext(const batchdata& batch, panelcase pc, profiles::stiffprofile profile,
                       profiles::sectionprops props, const profiles::proftables& tables,
                       const frame::mattable& matpl, const frame::mattable& matst) {
  applyheader(batch.header, pc.input);
  std::string out = headerlines(pc.input);
  out.reserve(out.size() + static_cast<std::size_t>(batch.batchcount) * 320);
  for (int i = 0; i < batch.batchcount; ++i) {
    calcdbrecord(batch, i, pc, profile, props, tables, matpl, matst);
    putrecordline(out, pc, profile, batch.records[static_cast<std::size_t>(i)].unusable.empty());
  }
  return out;
}

std::string writedbfile(const std::string& path, const batchdata& batch, const panelcase& pc,
                        const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const profiles::proftables& tables,
                        const frame::mattable& matpl, const frame::mattable& matst) {
  if (batch.batchcount < 1) {
    return "No batch input file with a record has been read: there is no result to save";
  }
  if (samefile(path, batch.batchfile)) {
    return "can't save file - " + path + ": it is the batch input file itself";
  }
  const std::string text = dbfiletext(batch, pc, profile, props, tables, matpl, matst);
  try {
    frame::writefileatomic(path, text);
  } catch (const frame::fileerror& e) {
    return frame::cantsavemessage(path, e);
  }
  return "";
}

}  // namespace halvex
