/*
 * Checks that percent_encode_segment keeps unreserved characters and turns other bytes into
 * uppercase %XX.
 */
#include "ideas/percent_encoding.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(PercentEncoding, KeepsUnreservedBytesOnly) {
  EXPECT_EQ(percent_encode_segment("abc-1.2_x~"), "abc-1.2_x~");
  EXPECT_EQ(percent_encode_segment("a/b"), "a%2Fb");
  EXPECT_EQ(percent_encode_segment("\xC3\xA9 ?"), "%C3%A9%20%3F");
  // The length keeps the zero byte, where a literal would end.
  EXPECT_EQ(percent_encode_segment(std::string("\0\xff", 2)), "%00%FF");
}

}  // namespace
}  // namespace tarvo
