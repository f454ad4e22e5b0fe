/*
 * Saves case files and reads their values one after another. Each typed read hands its field name
 * and the matching reader call to read(), so they share one road, and the caller must ask for
 * values in file order.
 */
#include "frame/core/casereader.h"

#include <filesystem>

#include "frame/core/fileio.h"

namespace frame {

// The base class is initialised first, so the message is built before path and reason are moved
// from.
casefileerror::casefileerror(std::string path, std::string reason)
    : std::runtime_error(cantreadfile + path + "\n" + reason), path_(std::move(path)), reason_(std::move(reason)) {}

void writecasefile(appstate& app, const std::string& path, const std::function<std::string()>& text) {
  std::string content;
  try {
    content = text();
  } catch (const std::exception& e) {
    throw fileerror(fileerror::kind::unwritable, path, e.what());
  }
  // The text is complete by now, so a failure while building it leaves the file untouched; curfile
  // changes only after the write succeeds.
  writefileatomic(path, content);
  app.curfile = path;
}

casereader::casereader(std::string content, const std::string& path, int values)
    : r_(std::move(content), std::filesystem::path(path).filename().string()), path_(path), values_(values) {}

std::string casereader::text(const char* field) {
  return read(field, [this] { return r_.text(); });
}
std::int16_t casereader::integer(const char* field) {
  return read(field, [this] { return r_.integer(); });
}
float casereader::single(const char* field) {
  return read(field, [this] { return r_.single(); });
}
double casereader::number(const char* field) {
  return read(field, [this] { return r_.number(); });
}

std::optional<double> casereader::optionalnumber(const char* field) {
  return read(field, [this] { return r_.optionalnumber(); });
}
std::optional<float> casereader::optionalsingle(const char* field) {
  return read(field, [this] { return r_.optionalsingle(); });
}

void casereader::checkmaterial(int value, const char* what, const char* file, std::int16_t row,
                               const mattable& table) const {
  // Rows count from 0 to last inclusive; with last at -1 no row passes, and the message says the
  // table holds none.
  if (row >= 0 && row <= table.last) return;
  fail("value " + std::to_string(value) + " (" + what + "): row " + std::to_string(row) +
       " of the material table " + file + (table.last < 0 ? ", which holds no rows" : " does not exist"));
}

void casereader::fail(const std::string& reason) const { throw casefileerror(path_, reason); }

}  // namespace frame
