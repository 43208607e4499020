#pragma once
// Delivers the auth service's e-mails: every message is first written to the outbox folder
// (one .eml file each, written to a temporary name and renamed, so a reader never sees half a
// message), then handed to the SMTP server when one is configured. Without one, the log names
// each message (recipient, subject, file and what it carries): the outbox is the only delivery.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "auth/mail_message.hpp"

namespace reelmark::backend::auth {

struct SmtpSettings {
  std::string url;  // "smtp://host:587" or "smtps://host:465"
  std::string user;
  std::string password;
};

class Mailer {
 public:
  Mailer(std::filesystem::path outbox, std::optional<SmtpSettings> smtp);
  // Safe to call from several threads at once.
  [[nodiscard]] std::expected<void, std::string> send(const MailMessage& message) const;

 private:
  [[nodiscard]] std::expected<std::filesystem::path, std::string> write_outbox(const std::string& text) const;

  std::filesystem::path outbox_;
  std::optional<SmtpSettings> smtp_;
};

// The bare address inside "Name <address>", or the text itself.
[[nodiscard]] std::string envelope_address(const std::string& header_value);

}  // namespace reelmark::backend::auth
