/*
 * Checks the message format of the hand-off without a socket: a header of kHeaderBytes giving the
 * body's length, then a JSON body with the command line and working directory. The local decode
 * helper chains body_length and decode_handoff_body, so a round trip covers both halves. The
 * remaining tests feed each half bad input and compare the exact error texts.
 */
#include "plugins/single_instance/handoff_message.hpp"

#include <gtest/gtest.h>

namespace reelmark::shell::plugins::single_instance {
namespace {

// Header and body of an encoded message, decoded the way the running instance reads them.
std::expected<Handoff, std::string> decode(std::string_view message) {
  // substr shortens the header when the message is too short, and body_length then reports the
  // error. Returning on it keeps the second substr from starting past the end, which would throw.
  const auto size = body_length(message.substr(0, kHeaderBytes));
  if (!size) return std::unexpected(size.error());
  return decode_handoff_body(message.substr(kHeaderBytes, *size));
}

TEST(HandoffMessage, RoundTripsTheCommandLineAndWorkingDirectory) {
  // The last command line holds an empty argument, a space, a quote, a line break and non-ASCII
  // letters, which must all survive the JSON escaping.
  for (const Handoff& handoff : std::initializer_list<Handoff>{
           {{"/usr/bin/reelmark"}, "/home/ana"},
           {{"/usr/bin/reelmark", "reelmark://live/abc?x=1#y"}, "/"},
           {{"/usr/bin/reelmark", "", "two words", "ünï\"çødé\n"}, "/tmp/a b"},
       }) {
    const auto message = encode_handoff(handoff);
    ASSERT_TRUE(message) << message.error();
    const auto decoded = decode(*message);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, handoff);
  }
}

TEST(HandoffMessage, TheHeaderIsTheBigEndianBodyLength) {
  const auto message = encode_handoff({{"/p"}, "/"});
  ASSERT_TRUE(message);
  // 0x2f is 47, the length of {"command_line":["/p"],"working_directory":"/"} without spaces. The
  // explicit 4 is needed because the literal contains NUL bytes.
  EXPECT_EQ(message->substr(0, kHeaderBytes), std::string("\0\0\0\x2f", 4));
  EXPECT_EQ(message->size(), kHeaderBytes + 0x2f);
}

TEST(HandoffMessage, OversizedMessagesAreRefusedOnBothEnds) {
  // The second argument alone fills the limit, so the JSON around it pushes the body over.
  const auto encoded = encode_handoff({{"/p", std::string(kMaxBodyBytes, 'a')}, "/"});
  ASSERT_FALSE(encoded);
  EXPECT_TRUE(encoded.error().starts_with("the command line is too long to hand over")) << encoded.error();

  struct Case {
    std::string header;
    std::string error;
  };
  // The first header is 0x00100001, one byte above the limit; the second shows that the length is
  // read as unsigned.
  for (const auto& c : std::initializer_list<Case>{
           {std::string("\0\x10\0\x01", 4), "the message announces 1048577 bytes, at most 1048576 are taken"},
           {"\xff\xff\xff\xff", "the message announces 4294967295 bytes, at most 1048576 are taken"},
           {std::string("\0\0\0\0", 4), "the message is empty"},
           {std::string("\0\0\x01", 3), "the header has 3 bytes, not 4"},
       }) {
    const auto size = body_length(c.header);
    ASSERT_FALSE(size) << c.error;
    EXPECT_EQ(size.error(), c.error);
  }
  // The limit itself is still accepted: 0x00100000 is 1048576.
  EXPECT_EQ(body_length(std::string("\0\x10\0\0", 4)), kMaxBodyBytes);
}

TEST(HandoffMessage, MalformedBodiesAreErrors) {
  struct Case {
    std::string_view body;
    std::string_view error;
  };
  // A missing field gets the same error as one of the wrong type, and an empty list fails because
  // the program's path must come first.
  for (const auto& c : std::initializer_list<Case>{
           {R"({"command_line": ["/p"], "working_directory": )", "the message is not JSON"},
           {"\xff\xfe", "the message is not JSON"},
           {R"(["/p"])", "the message is not a JSON object"},
           {R"({"working_directory": "/"})",
            "`command_line` must be a list beginning with the program's path"},
           {R"({"command_line": [], "working_directory": "/"})",
            "`command_line` must be a list beginning with the program's path"},
           {R"({"command_line": "/p", "working_directory": "/"})",
            "`command_line` must be a list beginning with the program's path"},
           {R"({"command_line": ["/p", 7], "working_directory": "/"})",
            "`command_line` holds a value that is not text"},
           {R"({"command_line": ["/p"]})", "`working_directory` must be text"},
           {R"({"command_line": ["/p"], "working_directory": null})", "`working_directory` must be text"},
       }) {
    const auto decoded = decode_handoff_body(c.body);
    ASSERT_FALSE(decoded) << c.body;
    EXPECT_EQ(decoded.error(), c.error) << c.body;
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::single_instance
