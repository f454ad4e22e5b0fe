// The recent-file entries of a calculator's File menu, on the per-user
// settings store (the moves are frame/core/recentfiles.h).
//
// The File menu holds, before the separator above "&Exit", a separator and
// four entries, all hidden until loadrecent() shows them; shown entries stay
// visible while the program runs. Entry k reads k, ". " and the path, with
// any "&" of the path shown as itself; the path is kept in the entry's data
// (QAction::data()), never parsed back from the caption.
//
//   recent_ = new recentmenu(filemenu, spacer, usersettings("Halvex"), this);
//   recent_->onpick([this](int k, const std::string& path) { ... });
//   // activation:        recent_->loadrecent();
//   // File > Open:       recent_->addrecent(path);      recent_->loadrecent();
//   // pick of entry k:   recent_->promoterecent(path, k); recent_->loadrecent();
//   // Save new / Save As: recent_->pushrecent(path);     recent_->loadrecent();
// When each of them is called (only when the name differs from the current
// file) is the calculator's to decide.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frame/core/recentfiles.h"

class QAction;
class QMenu;

namespace frame::ui {

// The settings store of one application name: QSettings in the INI format
// under the user's configuration folder (~/.config/Korvel/<name>.ini on
// Linux), or in the given file (tests).
std::unique_ptr<frame::settingsstore> usersettings(const std::string& application);
std::unique_ptr<frame::settingsstore> filesettings(const QString& inifile);

class recentmenu : public QObject {
  Q_OBJECT
 public:
  // Inserts the separator and the four hidden entries into `menu` before
  // `before` (the separator above Exit; null: at the end).
  recentmenu(QMenu* menu, QAction* before, std::unique_ptr<frame::settingsstore> store,
             QObject* parent = nullptr);

  void loadrecent();
  void addrecent(const std::string& path) { frame::addrecent(*store_, path, shown()); }
  void promoterecent(const std::string& path, int k) { frame::promoterecent(*store_, path, k); }
  void pushrecent(const std::string& path) { frame::pushrecent(*store_, path); }

  // The paths the entries show since the last loadrecent.
  frame::recentshown shown() const;
  // A pick of entry k (1 to 4) with its path.
  void onpick(std::function<void(int, const std::string&)> handler) { onpick_ = std::move(handler); }

  QAction* separator() const { return separator_; }
  QAction* entry(int k) const { return entries_.at(static_cast<std::size_t>(k - 1)); }
  frame::settingsstore& store() { return *store_; }

 private:
  std::unique_ptr<frame::settingsstore> store_;
  QAction* separator_;
  std::array<QAction*, frame::recentcount> entries_{};
  std::function<void(int, const std::string&)> onpick_;
};

}  // namespace frame::ui
