#include "frame/core/recentfiles.h"

namespace frame {

std::string recentkey(int k) { return "RecentFile" + std::to_string(k); }

std::optional<std::string> memorysettings::read(const std::string& section,
                                                const std::string& key) const {
  const auto it = values_.find({section, key});
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void memorysettings::write(const std::string& section, const std::string& key,
                           const std::string& value) {
  values_[{section, key}] = value;
  ++writes_;
}

namespace {

std::string rf(const settingsstore& s, int k) { return s.text(recentsection, recentkey(k)); }

void setrf(settingsstore& s, int k, const std::string& v) { s.write(recentsection, recentkey(k), v); }

// Entry k (2 to 4) to the top: the entries above it move down one place,
// the lowest first, each copy reading the store at the moment of copying.
void movedownabove(settingsstore& s, int k) {
  for (int j = k - 1; j >= 1; --j) setrf(s, j + 1, rf(s, j));
}

// A new path at the top: RecentFile3, 2, 1 move down where not empty.
void pushdown(settingsstore& s) {
  for (int k = recentcount - 1; k >= 1; --k) {
    const std::string v = rf(s, k);
    if (!v.empty()) setrf(s, k + 1, v);
  }
}

}  // namespace

std::vector<std::string> recentlist(const settingsstore& store) {
  std::vector<std::string> out;
  if (rf(store, 1).empty()) return out;
  for (int k = 1; k <= recentcount; ++k) {
    if (auto v = store.read(recentsection, recentkey(k))) out.push_back(*v);
  }
  return out;
}

void addrecent(settingsstore& store, const std::string& path, const recentshown& shown) {
  int found = 0;
  for (int k = 1; k <= recentcount && found == 0; ++k) {
    if (shown[static_cast<std::size_t>(k - 1)] == path) found = k;
  }
  if (found >= 2) {
    movedownabove(store, found);
  } else if (found == 0) {
    pushdown(store);
  }
  setrf(store, 1, path);
}

void promoterecent(settingsstore& store, const std::string& path, int k) {
  if (k >= 2 && k <= recentcount) movedownabove(store, k);
  setrf(store, 1, path);
}

void pushrecent(settingsstore& store, const std::string& path) {
  pushdown(store);
  setrf(store, 1, path);
}

}  // namespace frame
