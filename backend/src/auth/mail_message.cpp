/*
 * Builds account e-mails in two steps. compose_mail picks the wording for a kind and lays out a
 * body with LF line ends; format_mail then checks the header values and turns the message into
 * mail text with CRLF line ends. Nothing here sends or stores anything, and the date and message
 * id come from the caller, so equal inputs give equal text.
 */
#include "auth/mail_message.hpp"

#include <cstdio>
#include <ctime>

namespace reelmark::backend::auth {
namespace {

// The views point at string literals, so a Wording can be returned by value without its texts
// going away.
struct Wording {
  std::string_view subject;
  std::string_view lead;
  std::string_view action;
};

Wording wording(MailKind kind) {
  switch (kind) {
    case MailKind::signup:
      return {"Confirm your Reelmark account",
              "Welcome to Reelmark. Confirm this e-mail address to finish creating your account.",
              "Or open this link to confirm it:"};
    case MailKind::recovery:
      return {"Reset your Reelmark password",
              "Someone asked to reset the password of the Reelmark account for this address. "
              "If it was not you, ignore this message.",
              "Or open this link to choose a new password:"};
    case MailKind::email_change:
      return {"Confirm your new Reelmark e-mail address",
              "Confirm that this address should become the e-mail of your Reelmark account.",
              "Or open this link to confirm the change:"};
  }
  // Reached only for a value outside the enum, which gives empty texts. With no default case,
  // compilers can warn when a new kind is left out of the switch.
  return {};
}

// The fixed name tables keep the text English whatever the locale; tm_wday counts from Sunday and
// tm_mon from 0, as the tables do. A result such as "Sun, 06 Nov 1994 08:49:37 +0000" has 31
// characters, well inside the buffer.
std::string rfc5322_date(std::chrono::system_clock::time_point date) {
  const std::time_t t = std::chrono::system_clock::to_time_t(date);
  std::tm utc{};
  // gmtime_r fills the local struct, where gmtime would use one shared by all threads.
  gmtime_r(&t, &utc);
  static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

MailMessage compose_mail(MailKind kind, std::string_view from, std::string_view to, std::string_view code,
                         std::string_view link) {
  const Wording w = wording(kind);
  std::string body;
  body.append(w.lead).append("\n\nYour code: ").append(code).append("\n\n");
  body.append(w.action).append("\n").append(link).append("\n\n");
  body.append("The code and the link work once and expire within an hour.\n");
  return MailMessage{std::string(from), std::string(to), std::string(w.subject), std::move(body),
                     "code " + std::string(code) + ", link " + std::string(link)};
}

std::expected<std::string, std::string> format_mail(const MailMessage& message,
                                                    std::chrono::system_clock::time_point date,
                                                    std::string_view message_id) {
  for (const std::string_view value : {std::string_view(message.from), std::string_view(message.to),
                                       std::string_view(message.subject), message_id}) {
    if (has_line_break(value)) return std::unexpected("mail header value holds a line break");
  }
  std::string out;
  out.append("From: ").append(message.from).append("\r\n");
  out.append("To: ").append(message.to).append("\r\n");
  out.append("Subject: ").append(message.subject).append("\r\n");
  out.append("Date: ").append(rfc5322_date(date)).append("\r\n");
  out.append("Message-ID: <").append(message_id).append(">\r\n");
  out.append("MIME-Version: 1.0\r\n");
  out.append("Content-Type: text/plain; charset=utf-8\r\n");
  out.append("Content-Transfer-Encoding: 8bit\r\n\r\n");
  // Dropping each CR and writing each LF as CRLF means a body with either line end comes out the
  // same: "a\r\nb" does not become "a\r\r\nb".
  for (const char c : message.body) {
    if (c == '\n') {
      out.append("\r\n");
    } else if (c != '\r') {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace reelmark::backend::auth
