#include "obrin1/core/casefile.h"

#include <filesystem>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace obrin1 {

casefileerror::casefileerror(std::string path, std::string reason)
    : std::runtime_error(cantreadfile + path + "\n" + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::string casefiletext(const plateinput& in) {
  frame::freelistwriter w;
  w.text(in.proj);
  w.text(in.ident);
  w.number(in.platemat);
  w.number(in.fyp);
  w.number(static_cast<int>(in.e));
  w.shortnumber(in.ufb);
  w.number(in.uls);
  w.number(in.l);
  w.number(in.s);
  w.shortnumber(in.t);
  w.shortnumber(in.sigx1);
  w.shortnumber(in.sigx2);
  w.shortnumber(in.sigy1);
  w.shortnumber(in.sigy3);
  w.shortnumber(in.tau);
  w.shortnumber(in.p);
  return w.content();
}

void writeinput(state& s, const std::string& path) {
  std::string text;
  try {
    text = casefiletext(s.in);
  } catch (const std::exception& e) {
    throw frame::fileerror(frame::fileerror::kind::unwritable, path, e.what());
  }
  frame::writefileatomic(path, text);
  s.app.curfile = path;
}

namespace {

// Reads the values in order and names the one that is wrong.
class casereader {
 public:
  casereader(std::string content, const std::string& path)
      : r_(std::move(content), std::filesystem::path(path).filename().string()), path_(path) {}

  std::string text(const char* field) {
    return read(field, [this] { return r_.text(); });
  }
  std::int16_t integer(const char* field) {
    return read(field, [this] { return r_.integer(); });
  }
  float single(const char* field) {
    return read(field, [this] { return r_.single(); });
  }
  std::int32_t integer32(const char* field) {
    const double v = read(field, [this] { return r_.number(); });
    try {
      return num::i32(v);
    } catch (const num::fault&) {
      fail(index_, field,
           "whole number out of range: " + frame::generalform(v, frame::doubledigits));
    }
  }
  bool eof() const { return r_.eof(); }
  int line() const { return r_.line(); }
  [[noreturn]] void fail(int value, const char* field, const std::string& problem) const {
    throw casefileerror(path_, "value " + std::to_string(value) + " of " +
                                   std::to_string(casevalues) + " (" + field + "): " + problem);
  }
  [[noreturn]] void fail(const std::string& reason) const { throw casefileerror(path_, reason); }

 private:
  template <class F>
  auto read(const char* field, F f) -> decltype(f()) {
    ++index_;
    try {
      return f();
    } catch (const frame::readerror& e) {
      fail(index_, field, e.what());
    }
  }

  frame::freelistreader r_;
  std::string path_;
  int index_ = 0;
};

}  // namespace

void readinput(state& s, const std::string& path) {
  casereader r(frame::readfile(path), path);
  plateinput in;
  in.proj = r.text("project");
  in.ident = r.text("identification");
  in.platemat = r.integer("material row");
  in.fyp = r.integer("fyp");
  in.e = r.integer32("E");
  in.ufb = r.single("UFb");
  in.uls = r.integer("limit state");
  in.l = r.integer("l");
  in.s = r.integer("s");
  in.t = r.single("t");
  in.sigx1 = r.single("Sigx1");
  in.sigx2 = r.single("Sigx2");
  in.sigy1 = r.single("Sigy1");
  in.sigy3 = r.single("Sigy3");
  in.tau = r.single("Tau");
  in.p = r.single("p");
  if (!r.eof()) {
    r.fail("more than " + std::to_string(casevalues) + " values (line " + std::to_string(r.line()) +
           " holds more); this is no case file of this program");
  }
  if (in.platemat < 0 || in.platemat > s.matpl.last) {
    r.fail(3, "material row",
           "row " + std::to_string(in.platemat) + " of the material table " +
               frame::platetablefile +
               (s.matpl.last < 0 ? ", which holds no rows" : " does not exist"));
  }
  s.in = std::move(in);
  s.app.curfile = path;
}

}  // namespace obrin1
