// The recent-file list of a calculator: the last four case files opened or
// saved under a new name, kept in the per-user settings store under the
// calculator's own application name, section "Recent Files", keys
// "RecentFile1" (the most recent) to "RecentFile4".
//
// A key is created the first time it is written and never deleted; a key
// k+1 is only ever written by moving key k down, so the keys come into being
// in the order 1, 2, 3, 4. The list is read by key.
//
// The File menu shows the list as it stood at the last loadrecent; addrecent
// compares the path with that picture (recentshown), while every move reads
// and writes the stored values. Paths compare exactly (case-sensitive).
//
// The window layer keeps the menu entries (frame/ui/recentmenu.h) and the
// QSettings store; the moves live here so they can be tested on a
// memorysettings store.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace frame {

inline constexpr const char* recentsection = "Recent Files";
inline constexpr int recentcount = 4;

// "RecentFile1" .. "RecentFile4".
std::string recentkey(int k);

// A per-user settings store for one application name: string values by
// section and key.
class settingsstore {
 public:
  virtual ~settingsstore() = default;
  // The value of a key; empty (nullopt) when the key does not exist.
  virtual std::optional<std::string> read(const std::string& section, const std::string& key) const = 0;
  // Writes a value, creating the key when it does not exist.
  virtual void write(const std::string& section, const std::string& key, const std::string& value) = 0;
  // A missing key reads as the empty text.
  std::string text(const std::string& section, const std::string& key) const {
    return read(section, key).value_or("");
  }
};

// A store in memory, for tests.
class memorysettings : public settingsstore {
 public:
  std::optional<std::string> read(const std::string& section, const std::string& key) const override;
  void write(const std::string& section, const std::string& key, const std::string& value) override;
  int writes() const { return writes_; }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
  int writes_ = 0;
};

// The paths of the menu entries 1 to 4 as the menu shows them; an entry
// that was never shown is empty (nullopt) and matches no path.
using recentshown = std::array<std::optional<std::string>, recentcount>;

// loadrecent's list: nothing when RecentFile1 is missing or empty;
// otherwise the values of the keys RecentFile1..4 that exist, in key order.
// Entry i of the menu shows value i.
std::vector<std::string> recentlist(const settingsstore& store);

// After File > Open of a path other than the current file: the path found
// as entry k (2 to 4) moves the entries above it down one place; a path that
// is no entry moves RecentFile3, 2 and 1 down where they are not empty (the
// old RecentFile4 is lost); an entry-1 path moves nothing. Then
// RecentFile1 = path.
void addrecent(settingsstore& store, const std::string& path, const recentshown& shown);

// After a pick of entry k whose path differs from the current file: the
// moves of addrecent for k = 2, 3, 4 chosen by k; nothing moves for any
// other k. Then RecentFile1 = path.
void promoterecent(settingsstore& store, const std::string& path, int k);

// After Save of a new case or Save As to another name: RecentFile3, 2 and 1
// move down where they are not empty, then RecentFile1 = path, without
// looking for the path among the entries (it may then stand twice).
void pushrecent(settingsstore& store, const std::string& path);

}  // namespace frame
