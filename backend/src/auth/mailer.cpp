/*
 * Formats a message once, saves that text as a file in the outbox and then either hands the same
 * text to an SMTP server or logs where the file is. The order matters: a message that cannot be
 * formatted or saved is not sent. Sending changes no member, and each call has its own curl
 * handle, file name and message id, so calls share only the folder and the settings.
 */
#include "auth/mailer.hpp"

#include <chrono>
#include <cstring>
#include <memory>

#include <spdlog/spdlog.h>

#include "auth/curl_handle.hpp"

#include "auth/secrets.hpp"
#include "files/atomic_file.hpp"

namespace reelmark::backend::auth {
namespace {

// A read position in a text owned by the caller, which must outlive the transfer.
struct Upload {
  const std::string* text;
  std::size_t offset = 0;
};

// libcurl calls this until it returns 0, its sign for the end of the upload. For a text of 1000
// bytes and a larger buffer, the first call copies 1000 and the second finds nothing left and
// returns 0.
std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload->text->size() - upload->offset);
  std::memcpy(buffer, upload->text->data() + upload->offset, n);
  upload->offset += n;
  return n;
}

std::expected<void, std::string> send_smtp(const SmtpSettings& smtp, const MailMessage& message,
                                           const std::string& text) {
  const CurlHandle curl = new_curl();
  if (!curl) return std::unexpected("could not start an SMTP client");
  const std::string from = envelope_address(message.from);
  // libcurl keeps only the pointer to this list, so it must stay alive until the transfer is over.
  CurlList rcpt(curl_slist_append(nullptr, message.to.c_str()));
  Upload upload{&text};
  curl_easy_setopt(curl.get(), CURLOPT_URL, smtp.url.c_str());
  if (!smtp.user.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, smtp.user.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, smtp.password.c_str());
  }
  // Plain smtp:// upgrades with STARTTLS when offered; credentials never go out in clear
  // unless the server has no TLS at all and no credentials are set.
  curl_easy_setopt(curl.get(), CURLOPT_USE_SSL,
                   smtp.user.empty() ? static_cast<long>(CURLUSESSL_TRY) : static_cast<long>(CURLUSESSL_ALL));
  // libcurl copies string options, so the temporary may end with this statement.
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, ("<" + from + ">").c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, rcpt.get());
  curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, read_upload);
  curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
  // Limits the whole transfer to 30 seconds, since the caller waits for it.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
  // Keeps libcurl from using signals for its timeouts, which is unsuited to a process with several
  // threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  const CURLcode rc = curl_easy_perform(curl.get());
  if (rc != CURLE_OK) return std::unexpected(std::string("SMTP delivery failed: ") + curl_easy_strerror(rc));
  return {};
}

}  // namespace

// Takes what lies between the last '<' and the last '>': "Reelmark <no-reply@localhost>" gives
// "no-reply@localhost". If either is missing or they stand in the wrong order, the text comes back
// unchanged.
std::string envelope_address(const std::string& header_value) {
  const auto open = header_value.rfind('<');
  const auto close = header_value.rfind('>');
  if (open != std::string::npos && close != std::string::npos && close > open) {
    return header_value.substr(open + 1, close - open - 1);
  }
  return header_value;
}

Mailer::Mailer(std::filesystem::path outbox, std::optional<SmtpSettings> smtp)
    : outbox_(std::move(outbox)), smtp_(std::move(smtp)) {}

std::expected<std::filesystem::path, std::string> Mailer::write_outbox(const std::string& text) const {
  std::error_code ec;
  std::filesystem::create_directories(outbox_, ec);
  if (ec) return std::unexpected("could not create the outbox folder: " + ec.message());
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // The time in front lets the files sort by age; the random part keeps two messages of the same
  // millisecond apart.
  const auto path = outbox_ / (std::to_string(millis) + "-" + random_token().substr(0, 12) + ".eml");
  // Mode 0600 leaves the file to its owner, as the text holds a code and link that act on an
  // account.
  if (auto written = files::write_atomically(path, text, 0600); !written) {
    return std::unexpected(written.error());
  }
  return path;
}

std::expected<void, std::string> Mailer::send(const MailMessage& message) const {
  const std::string id = random_token().substr(0, 24) + "@reelmark";
  auto text = format_mail(message, std::chrono::system_clock::now(), id);
  if (!text) return std::unexpected(text.error());
  auto written = write_outbox(*text);
  if (!written) return std::unexpected(written.error());
  // If SMTP delivery fails, the caller gets the error but the outbox file stays.
  if (smtp_) return send_smtp(*smtp_, message, *text);
  // Header values hold no line break (format_mail refused them), so this stays one line.
  spdlog::info("mail to {}: \"{}\" in {}{}", message.to, message.subject, written->string(),
               message.carries.empty() ? "" : "; " + message.carries);
  return {};
}

}  // namespace reelmark::backend::auth
