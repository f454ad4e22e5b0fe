// The ten profile dialogs of the panel and girder calculators, one window
// class for all of them:
//   table dialogs   stiffl (type 0), stifft (2), stifff (4), stiffhp (6):
//                   a list of the rolled rows; a pick takes the row into the
//                   profile at once and recalculates;
//   typed dialogs   stifflb (1), stifftb (3), stifffb (5), stiffib (9),
//                   stiffrhs (7), stiffusp (8): one box per dimension with
//                   its Enter chain; leaving a box stores the value,
//                   recomputes the properties and recalculates.
// The girder calculator's dialogs differ in captions, boxes and formats
// (profiles/core/dialogrules.h); it has no I profile.
//
// A dialog works on the records of the calculator that opens it, given in a
// profilecontext, and depends on nothing of that calculator but the two
// callbacks. Every change of the profile recomputes its section properties
// and the stiffener yield stress (profiles::updateprofile), shows them and
// sets the main window's profile caption; a value outside its limit stays
// stored with its warning and is computed with, so properties and
// dimensions never disagree. Properties that cannot be computed (a zero
// thickness, an HP row with B = tw, no row of the table) keep the previous
// values marked invalid, show blank on light red, and the caption says
// "(invalid profile)"; the panel checks then make no stiffener result.
//
// How a calculator opens a dialog, from its profile menu:
//
//   profiles::ui::profilecontext ctx{
//       .variant = profiles::profilevariant::halvex,
//       .profile = state.profile, .props = state.props, .tables = state.tables,
//       .matst = state.matst, .stiffmat = state.pc.input.stiffmat,
//       .fys = state.pc.input.fys, .e = state.pc.input.e, .app = state.app,
//       .mainwindow = this,
//       .recalc = [this] { calcall(); },
//       .setcaption = [this](const std::string& c) { stiffprof->setText(qs(c)); }};
//   profiles::ui::openprofiledialog(ctx, profiles::proftypes::ttable, act);
//
// openprofiledialog sets proftype first (the type changes even when the
// dialog is closed without a pick), then shows the dialog modally through
// the calculator's activation, whose steps run once it has closed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "profiles/core/dialogrules.h"
#include "profiles/core/profile.h"
#include "profiles/core/profilestate.h"
#include "profiles/core/proftables.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace frame::ui {
class activation;
class inputbox;
class picturebox;
}  // namespace frame::ui

namespace profiles::ui {

// The calculator's records a profile dialog reads and writes.
struct profilecontext {
  profilevariant variant = profilevariant::halvex;
  stiffprofile& profile;
  sectionprops& props;
  const proftables& tables;
  const frame::mattable& matst;    // the stiffener (girder) material table
  const std::int16_t& stiffmat;    // its chosen row
  float& fys;                      // the stiffener yield stress, set by the lookup
  const float& e;                  // Young's modulus, for the local-buckling limits
  const frame::appstate& app;      // the decimal separator of the number entry
  QWidget* mainwindow = nullptr;   // the dialog is centred over it
  std::function<void()> recalc;    // the calculator's recalculation
  std::function<void(const std::string&)> setcaption;  // the main window's profile caption
};

// The context over a calculator's own records (profiles/core/profilestate.h)
// and its case input `in` (stiffmat, fys, e): a new caption goes into
// s.stiffprof, then `showcaption` shows it.
template <class Input>
profilecontext contextof(profilestate& s, profilevariant variant, Input& in, QWidget* mainwindow,
                         std::function<void()> recalc, std::function<void()> showcaption) {
  return {.variant = variant,
          .profile = s.profile,
          .props = s.props,
          .tables = s.tables,
          .matst = s.matst,
          .stiffmat = in.stiffmat,
          .fys = in.fys,
          .e = in.e,
          .app = s.app,
          .mainwindow = mainwindow,
          .recalc = std::move(recalc),
          .setcaption = [&s, showcaption = std::move(showcaption)](const std::string& c) {
            s.stiffprof = c;
            showcaption();
          }};
}

class profiledialog : public QDialog {
  Q_OBJECT
 public:
  // The dialog of the profile's current type (ctx.profile.proftype), loaded:
  // its list or boxes filled, the stored row applied (table dialogs), the
  // properties computed and shown; the girder calculator also recalculates
  // here. The type must have a dialog (profiledialogrules).
  explicit profiledialog(const profilecontext& ctx);

  const dialogrules& rules() const { return rules_; }
  // Controls by their names, for tests.
  frame::ui::inputbox* box(const char* name) const;
  QLabel* label(const char* name) const;
  QComboBox* list() const { return cbo_; }
  QPushButton* okbutton() const { return ok_; }
  frame::ui::picturebox* picture() const { return pic1_; }

  // Esc and the title bar's close button take the OK road.
  void reject() override;

 private:
  void build();
  void buildtable(QWidget* panel);
  void buildtyped(QWidget* panel);
  void buildproperties(QWidget* panel);
  void buildcheck();
  void centreover(const QWidget* mainwindow);

  void load();
  void pick(int index);
  void applyrow();
  boxoutcome readandshow(const boxrule& b, bool okroad);
  void enter(const boxrule& b);
  void leave(const boxrule& b);
  void okroad();
  // Recomputes the properties and yield stress, shows them, sets the
  // caption; with `recalculate` then runs the calculator's recalculation.
  void update(bool recalculate);
  void recalculate();
  void showlabels(const labelset& labels);
  void mismatch(frame::ui::inputbox* box);
  // Text that is no number, or a number that does not fit (nofit_ says
  // so): the message, the focus back.
  void refused(frame::ui::inputbox* box, boxoutcome o);

  profilecontext ctx_;
  dialogrules rules_;
  QComboBox* cbo_ = nullptr;
  QPushButton* ok_ = nullptr;
  frame::ui::picturebox* pic1_ = nullptr;
  bool closing_ = false;
  std::string nofit_;  // the message of the last number that did not fit
};

// The profile menu's command: sets ctx.profile.proftype to `type` and shows
// that type's dialog modally through `act` (so the calculator's activation
// runs after it has closed). False, and nothing changed, for a type the
// calculator has no dialog for.
bool openprofiledialog(const profilecontext& ctx, std::int16_t type, frame::ui::activation& act);

}  // namespace profiles::ui
