// Parametrised cases named by their values rather than by their bytes: each
// suite gives its case type a PrintTo, and this generator makes a test name
// of what it prints.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

// "width 75, x 265.9, segment -1" becomes 3_width_75_x_265_9_segment_minus1
// for the fourth case: letters and digits stay, a minus sign is spelt out, any other run of
// characters is one underscore; the index keeps the names apart.
struct NamedByValue {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    std::string name = std::to_string(info.index) + "_";
    for (char c : testing::PrintToString(info.param)) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        name += c;
      } else if (c == '-') {
        name += name.back() == '_' ? "minus" : "_minus";
      } else if (name.back() != '_') {
        name += '_';
      }
    }
    while (name.back() == '_') name.pop_back();
    return name;
  }
};

}  // namespace testsupport
