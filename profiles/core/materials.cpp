/*
 * Reads the material tables, looks up yield stresses by thickness and recomputes a profile
 * together with its stiffener yield. The section properties come first, because the lookup needs
 * the governing thickness they set. Yields are passed by reference and written only when a band is
 * found.
 */
#include "profiles/core/materials.h"

#include "frame/core/fileio.h"
#include "frame/core/numerics.h"

namespace profiles {

namespace {

void lookup(const frame::mattable& table, double index, double thickness, float& fy) {
  if (const auto band = frame::bandyield(table, index, thickness)) fy = *band;
}

}  // namespace

std::vector<std::string> readmatfiles(const frame::appstate& state, frame::mattable& matpl,
                                      frame::mattable& matst) {
  std::vector<std::string> messages;
  for (auto [name, table] : {std::pair{frame::platetablefile, &matpl},
                             std::pair{frame::stiffenertablefile, &matst}}) {
    // A message for the plate table does not end the loop, so the stiffener table is still read.
    std::string m = frame::readmattable(frame::joinpath(state.apppath, name), *table);
    if (!m.empty()) messages.push_back(std::move(m));
  }
  return messages;
}

void getfyplate(const frame::mattable& matpl, double index, double t, float& fyp) {
  lookup(matpl, index, t, fyp);
}

void getfystiff(const frame::mattable& matst, double index, double tmat, float& fys) {
  lookup(matst, index, tmat, fys);
}

std::string calcstiffprop(profilevariant variant, int type, stiffprofile& profile,
                          sectionprops& props, const frame::mattable& matst, double stiffmat,
                          float& fys) {
  std::string name = calcstiffprop(variant, type, profile, props);
  getfystiff(matst, stiffmat, props.tmat, fys);
  return name;
}

profileupdate updateprofile(profilevariant variant, stiffprofile& profile, sectionprops& props,
                            const frame::mattable& matst, double stiffmat, float& fys) {
  profileupdate u;
  try {
    u.caption = calcstiffprop(variant, profile.proftype, profile, props, matst, stiffmat, fys);
    u.valid = true;
    // A profile the checks refuse as no case (a negative dimension) is
    // marked so too, by the same rule, although its properties compute.
    frame::nocase n;
    // Checked after the derived fields are stored, so a computed negative is caught too: a panel
    // HP with c 30, tw 10, r 20 has B = 30, and with H 100 and area 900 gets tf = (900 - 1000) /
    // 20 = -5. u.valid stays true.
    nocaseprofile(n, profile);
    if (n.found()) {
      u.reason = n.reason();
      u.caption += invalidmark;
    }
    return u;
  } catch (const num::fault& f) {
    u.reason = f.what();
  } catch (const profiletypeerror& e) {
    u.reason = e.what();
  }
  // The throw lost the returned name, so it is rebuilt from the unchanged profile; an unknown type
  // gets an empty prefix.
  u.caption = designation(variant, profile.proftype, profile) + invalidmark;
  return u;
}

profileupdate notablerow(const stiffprofile& profile, sectionprops& props) {
  props.valid = false;
  profileupdate u;
  u.caption = std::string(designationprefix(profile.proftype)) + notablerowmark;
  u.reason = "no row of the profile table is chosen";
  return u;
}

}  // namespace profiles
