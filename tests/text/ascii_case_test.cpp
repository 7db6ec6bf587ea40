#include "text/ascii_case.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperAscii, TurnsOnlyLettersAToZ) {
  EXPECT_EQ(UpperAscii("az AZ 09"), "AZ AZ 09");
  // The neighbours of the letters in ASCII, and the code page's own letters, stay.
  EXPECT_EQ(UpperAscii("@[`{\x82\x81"), "@[`{\x82\x81");
  EXPECT_EQ(UpperAscii(""), "");
  EXPECT_EQ(UpperAscii('q'), 'Q');
  EXPECT_EQ(UpperAscii('\x84'), '\x84');
}

}  // namespace
