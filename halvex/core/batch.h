// Batch checking of stiffener cases: the batch input file (.hvi), its
// records, loading and computing one record in the case records, and the
// batch output file (.hvo) with one line per record.
//
// A batch input file holds one header shared by every case (project, yield
// stresses, E, basic usage factor, limit state, stiffener ends and the factor
// and lt options) and up to 101 records of 25 values, one per stiffener case:
//
//   header  1 project (text)     2 a number, not used   3 fyp   4 fys   5 E
//           6 ufb                7 uls (0 SLS, else ULS)
//           8 stiffener ends (0 continuous, else sniped)
//           9 factor option (0 recommended, else manual)  10 lt option (idem)
//   record  1 identification     2 profile type 0 to 8
//           3-7 profile values: tables (0, 2, 4, 6): the row, four not used;
//               L, T built up (1, 3): not used, H, B, tw, tf;
//               flat bar built up (5): not used, H, tw, two not used;
//               RHS, U (7, 8): not used, H, B, t, not used
//           8-11 factors: continuous manual kp, ks, mp, ms; sniped manual k,
//               not used, m, not used; recommended: four not used
//           12 l  13 lg  14 t  15 s1  16 s2  17 lv1  18 lv2
//           19 lt (used with a manual lt)  20-25 sigx1 sigx2 sigy1 sigy3 tau p
//
// Every record is 25 values whatever its type uses, so one bad type never
// shifts the records after it.
//
// Nothing here knows a window: the functions take the case records they
// work on (the panel case, the profile and its section properties, the
// rolled-profile tables, the two material tables) as parameters, so the
// whole batch runs and is tested without the calculator's main window.
//
// Safety rules the batch keeps:
//   - a batch input file is read whole and taken over only when all of it
//     can be read; otherwise a message names the file and the record, and
//     nothing changes (header, records, count, file name, case). A record
//     that reads but is no case (a profile type outside 0 to 8, a table row
//     outside its table) does not refuse the file: it is not computed, its
//     line says so and why, and the others are computed;
//   - a record whose section properties cannot be computed keeps the last
//     properties marked invalid, so no stiffener result comes from another
//     profile's properties;
//   - a record whose stiffener check is stopped by a flag (Cy, Ctau, se) or
//     by a numerical fault shows no stiffener value at all, and no value the
//     stiffener check would have written (recommended k, m and lt);
//   - the output file is written through a temporary file and a rename,
//     never replaces the input file, and a failure says so.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/core/mattable.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace halvex {

inline constexpr int maxbatchrecords = 101;
inline constexpr int batchheadervalues = 10;
inline constexpr int batchrecordvalues = 25;

// One stiffener case of a batch input file. Fields the record does not
// supply for its type and the header's options stay 0.
struct batchrec {
  std::string ident;
  // Why the record is no case the checks can take ("" when it is one): a
  // profile type outside 0 to 8, a table row outside its table. Such a
  // record is read whole, listed and written with its line marked not
  // computed and this reason; the records around it are computed.
  std::string unusable;
  std::int16_t proftype = 0;
  // the table row, kept per table
  std::int16_t lrow = 0;
  std::int16_t trow = 0;
  std::int16_t fbrow = 0;
  std::int16_t hprow = 0;
  // built-up dimensions: H, B, tw (t for RHS and U), tf
  double d1 = 0;
  double d2 = 0;
  double d3 = 0;
  float d4 = 0;
  // continuous stiffener, manual factors
  double kp = 0;
  double ks = 0;
  double mp = 0;
  double ms = 0;
  // sniped stiffener, manual factors
  float k = 0;
  double m = 0;
  float l = 0;
  float lg = 0;
  float t = 0;
  float s1 = 0;
  float s2 = 0;
  float lv1 = 0;
  float lv2 = 0;
  float lt = 0;
  float sigx1 = 0;
  float sigx2 = 0;
  float sigy1 = 0;
  float sigy3 = 0;
  float tau = 0;
  float p = 0;
};

// The header of a batch input file, shared by all its records.
struct batchheader {
  std::string proj;
  double unused = 0;  // the second value: read, not used
  float fyp = 0;
  float fys = 0;
  float e = 0;
  float ufb = 0;
  std::int16_t uls = 0;           // 0 serviceability, 1 ultimate limit state
  std::int16_t sniped = 0;        // 0 continuous, 1 sniped stiffener
  std::int16_t factoroption = 0;  // 0 recommended, 1 manual k and m
  std::int16_t ltrecno = 0;       // 0 recommended, 1 manual lt
};

// Writes the header into the case: proj, fyp, fys, e, ufb, uls, sniped,
// the factor option into snipedno (sniped) or contno (continuous), ltrecno.
void applyheader(const batchheader& h, panelchecks::panelinput& in);

// The batch of the program: the header and the records of the last batch input file that
// was read whole, its path and the record chosen in the list. Lives as long
// as the program; opening another input file replaces all of it.
struct batchdata {
  batchheader header;
  std::array<batchrec, maxbatchrecords> records{};
  std::int16_t batchcount = 0;  // records read from the last good input file
  std::int16_t batchsel = 0;    // the record chosen in the list
  std::string batchfile;        // the input file; the output file's name follows it
};

// Reads the batch input file `path` into `batch` (header, records,
// batchcount, batchsel 0, batchfile = path) and writes the header into `in`
// (applyheader). Option values other than 0 are kept as 1, the value the
// case and the checks know. A table row is checked against `tables`.
//
// Returns "" when the file was taken over. Otherwise nothing changes and the
// message says why: "can't find file - " + path for a missing file; for a
// value that is no number, a file that ends inside the header or a record,
// more than 101 records or no record at all, the file and the record
// (number and identification) or the header, and the place in the file.
// A record with a profile type outside 0 to 8 or a table row outside its
// table is kept with batchrec::unusable saying so.
std::string readdbfile(const std::string& path, const profiles::proftables& tables,
                       batchdata& batch, panelchecks::panelinput& in);

// What loading one record did.
struct dbrecordresult {
  // false: there is no record i (no batch was read); nothing changed and
  // `message` says so.
  bool loaded = false;
  std::string message;
  // The profile of the record: its caption for the main window (the
  // designation, marked when the profile has no section properties) and,
  // when it has none, why. Such a profile keeps the last properties marked
  // invalid: the checks then make no stiffener result from them.
  profiles::profileupdate profile;
  // The run of the checks: warnings to show one by one, and a numerical
  // fault (also in pc.fault, which the results panel shows).
  panelchecks::chainreport report;
};

// Loads record i into the case and computes it: the batch header (so a
// record is always computed with the options its factors were read under),
// the spacings, distances,
// stresses, pressure, t, l, lt, lg and ident of the record; the material
// rows set to the last (typed) rows of matpl and matst, so the header's
// yield stresses stay in force; the record's factors when its options ask
// for manual ones; the profile from its table row or its dimensions; the
// section properties (profiles::updateprofile); then the checks in batch
// mode (no distance limits). The caller shows it: profile caption, input
// echo, load sketch, results. A record that is no case (batchrec::unusable)
// loads its inputs but not its profile, whose properties are marked
// invalid, and computes nothing: the run is reported stopped at step 1 with
// the reason, which the results panel shows.
dbrecordresult calcdbrecord(const batchdata& batch, int i, panelchecks::panelcase& pc,
                            profiles::stiffprofile& profile, profiles::sectionprops& props,
                            const profiles::proftables& tables, const frame::mattable& matpl,
                            const frame::mattable& matst);

// The output file's path: the input path without its last three characters
// (within the file name), followed by "hvo": deck.hvi gives deck.hvo.
std::string resultpath(const std::string& inputpath);

// Words of a record line in place of values that do not exist.
inline constexpr const char* notmadeword = "calculation-not-made";  // a numerical fault
// A record that is no case: this word and its reason, blanks as hyphens
// ("not-computed:profile-type-9-is-not-one-of-0-to-8").
inline constexpr const char* notcomputedword = "not-computed:";
inline constexpr const char* notpassedword = "not-passed";  // a usage factor without value
inline constexpr const char* novalue = "-";

// The text of the output file: header lines 1 to 11 and one line per record,
// each record computed after the one before in copies of the case records
// given (the caller's case is not changed). Lines end in CR LF; numbers use
// the user's decimal separator.
std::string dbfiletext(const batchdata& batch, panelchecks::panelcase pc,
                       profiles::stiffprofile profile, profiles::sectionprops props,
                       const profiles::proftables& tables, const frame::mattable& matpl,
                       const frame::mattable& matst);

// Computes every record (as dbfiletext) and writes the output file `path`
// through a temporary file and a rename. Returns "" when written, else the
// message: no batch was read, `path` is the batch input file itself, or
// "can't save file - " + path when it cannot be written (an earlier output
// file then stands unchanged).
std::string writedbfile(const std::string& path, const batchdata& batch,
                        const panelchecks::panelcase& pc, const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const profiles::proftables& tables,
                        const frame::mattable& matpl, const frame::mattable& matst);

}  // namespace halvex
