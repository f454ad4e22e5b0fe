/*
 * Builds the reason text in one reservation; the 4 covers " = " and the blank.
 */
#include "frame/core/nocase.h"

namespace frame {

void nocase::name(std::string_view what, const std::string& value, std::string_view verdict) {
  why_.reserve(what.size() + value.size() + verdict.size() + 4);
  why_.append(what).append(" = ").append(value).append(" ").append(verdict);
}

}  // namespace frame
