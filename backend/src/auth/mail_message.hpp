#pragma once
// The e-mails the auth service sends (sign-up confirmation, password reset, e-mail change),
// formatted as RFC 5322 plain-text messages.
#include <chrono>
#include <expected>
#include <string>
#include <string_view>

namespace reelmark::backend::auth {

enum class MailKind { signup, recovery, email_change };

struct MailMessage {
  std::string from;  // "Reelmark <no-reply@localhost>"
  std::string to;    // bare address
  std::string subject;
  std::string body;  // plain text, LF line ends
  // What the reader acts on ("code 123456, link http://..."), named in the log when mail only
  // reaches the local outbox, so a local user finds it without opening the file.
  std::string carries{};
};

// The message for one kind, carrying the six-digit code and the link that does the same.
[[nodiscard]] MailMessage compose_mail(MailKind kind, std::string_view from, std::string_view to,
                                       std::string_view code, std::string_view link);

// The whole message with headers and CRLF line ends. Refuses header values that hold a line
// break, so a crafted address can never add headers of its own.
[[nodiscard]] std::expected<std::string, std::string> format_mail(const MailMessage& message,
                                                                  std::chrono::system_clock::time_point date,
                                                                  std::string_view message_id);

}  // namespace reelmark::backend::auth
