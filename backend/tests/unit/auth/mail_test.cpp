/*
 * Follows a mail from compose_mail, which picks subject and text by kind, through format_mail,
 * which renders it with CRLF lines or refuses it, to a Mailer that writes it into a folder. The
 * address for the envelope is tested separately.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "auth/mail_message.hpp"
#include "auth/mailer.hpp"

namespace reelmark::backend::auth {
namespace {

TEST(Mail, MessageCarriesHeadersCodeAndLinkWithCrlfLines) {
  const auto message = compose_mail(MailKind::signup, "Reelmark <no-reply@localhost>", "ana@example.com",
                                    "042917", "http://127.0.0.1:54321/auth/v1/verify?token=t&type=signup");
  // A fixed UTC time, so the Date header can be compared literally, weekday included.
  const auto date = std::chrono::sys_days(std::chrono::year(2026) / 12 / 15) + std::chrono::hours(19) +
                    std::chrono::minutes(5) + std::chrono::seconds(9);
  const auto text = format_mail(message, date, "abc@reelmark");
  ASSERT_TRUE(text) << text.error();
  const std::string& t = *text;
  EXPECT_TRUE(t.starts_with("From: Reelmark <no-reply@localhost>\r\nTo: ana@example.com\r\n")) << t;
  // The leading line break in the searched text makes sure that the header starts a line and is
  // not part of another value.
  EXPECT_NE(t.find("\r\nSubject: Confirm your Reelmark account\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\nDate: Tue, 15 Dec 2026 19:05:09 +0000\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\nMessage-ID: <abc@reelmark>\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\n\r\n"), std::string::npos);
  EXPECT_NE(t.find("Your code: 042917\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\nhttp://127.0.0.1:54321/auth/v1/verify?token=t&type=signup\r\n"), std::string::npos);
  // No bare line feed anywhere.
  for (std::size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) {
    // A line feed at position 0 would have no character before it, and the next line would read
    // out of range.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(t[i - 1], '\r') << "bare LF at " << i;
  }
}

TEST(Mail, EachKindHasItsOwnSubject) {
  for (const auto& [kind, subject] : {std::pair{MailKind::signup, "Confirm your Reelmark account"},
                                      {MailKind::recovery, "Reset your Reelmark password"},
                                      {MailKind::email_change, "Confirm your new Reelmark e-mail address"}}) {
    EXPECT_EQ(compose_mail(kind, "a@b.c", "d@e.f", "123456", "l").subject, subject);
  }
}

TEST(Mail, HeaderValuesWithLineBreaksAreRefused) {
  // Both CRLF and a bare LF would start a new header line, here an extra Bcc. The formatter
  // refuses such values instead of stripping the break.
  for (const std::string to : {"ana@example.com\r\nBcc: eve@example.com", "ana@example.com\nX: y"}) {
    const auto message = compose_mail(MailKind::recovery, "a@b.c", to, "1", "l");
    EXPECT_FALSE(format_mail(message, std::chrono::system_clock::now(), "id")) << to;
  }
  const auto message = compose_mail(MailKind::recovery, "a@b.c", "d@e.f", "1", "l");
  // The message id also ends up in a header, so it is held to the same rule.
  EXPECT_FALSE(format_mail(message, std::chrono::system_clock::now(), "id\r\nX: y"));
}

TEST(Mail, OutboxHoldsOneCompleteFilePerMessage) {
  // The process id keeps parallel runs apart, and the removal clears what an earlier run with the
  // same id left.
  const auto dir = std::filesystem::temp_directory_path() / ("reelmark-outbox-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // Neither folder exists at this point, so the mailer has to create the whole path.
  const Mailer mailer(dir / "outbox", std::nullopt);
  for (int i = 0; i < 3; ++i) {
    // The three messages are identical, so file names taken from the content would collide and
    // leave fewer than three.
    ASSERT_TRUE(mailer.send(compose_mail(MailKind::signup, "a@b.c", "d@e.f", "123456", "link")));
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "outbox")) {
    EXPECT_EQ(entry.path().extension(), ".eml") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 3);
  std::filesystem::remove_all(dir);
}

TEST(Mail, EnvelopeAddressComesFromTheAngleBrackets) {
  EXPECT_EQ(envelope_address("Reelmark <no-reply@localhost>"), "no-reply@localhost");
  EXPECT_EQ(envelope_address("plain@example.com"), "plain@example.com");
}

}  // namespace
}  // namespace reelmark::backend::auth
