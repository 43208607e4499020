/*
 * Reads what a mailing request carries, and issues a code and mails it. read_mail_request checks
 * the address, the PKCE challenge and the redirect target without touching the database. mail_code
 * then works in the caller's transaction: it creates a flow if there is a challenge, stamps the
 * account, issues the code and sends the message. The order is needed because the code stores the
 * flow's id and the message contains the code.
 */
#include "auth/code_mail.hpp"

#include <spdlog/spdlog.h>

#include "auth/accounts.hpp"
#include "auth/mail_message.hpp"
#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

// What each kind of code is called where it shows.
struct CodeUse {
  MailKind mail;
  std::string_view verify_type;            // the link's type parameter
  std::string_view authentication_method;  // how a PKCE flow records it
  std::string_view sent_column;            // the auth.users column stamped on sending
};

CodeUse code_use(CodeKind kind) {
  switch (kind) {
    case CodeKind::confirmation:
      return {MailKind::signup, "signup", "email/signup", "confirmation_sent_at"};
    case CodeKind::recovery:
      return {MailKind::recovery, "recovery", "recovery", "recovery_sent_at"};
    case CodeKind::email_change:
      return {MailKind::email_change, "email_change", "email_change", "email_change_sent_at"};
  }
  // Reached only by a value outside the three named kinds, which is treated as a confirmation.
  return {MailKind::signup, "signup", "email/signup", "confirmation_sent_at"};
}

}  // namespace

std::expected<void, AuthError> mail_code(Context& ctx, Tx& tx, const CodeMail& mail) {
  const CodeUse use = code_use(mail.kind);
  std::optional<std::string> flow_id;
  // Without a challenge flow_id stays empty, and the code is stored with no flow behind it.
  if (mail.challenge) {
    FlowStart flow;
    flow.user_id = mail.user_id;
    flow.code_challenge = mail.challenge->text;
    flow.method = mail.challenge->method;
    flow.authentication_method = std::string(use.authentication_method);
    flow.provider = "email";
    flow.redirect_to = mail.redirect_to;
    flow_id = create_flow(tx, flow);
  }
  // The column is one of three fixed names, never request input.
  tx.run("update auth.users set " + std::string(use.sent_column) + " = now() where id = $1::uuid",
         {mail.user_id});
  // The table keeps only hashes, so the plain code and link token have to go into the message from
  // this result; they cannot be read back later.
  const SentCode sent = issue_code(
      tx, {mail.user_id, mail.kind, mail.address, flow_id, mail.redirect_to, ctx.settings.otp_expiry});
  const std::string link = ctx.settings.external_url + "/auth/v1/verify?" +
                           encode_params({{"token", sent.link_token},
                                          {"type", std::string(use.verify_type)},
                                          {"redirect_to", mail.redirect_to}});
  const auto message = compose_mail(use.mail, ctx.settings.mail_from, mail.address, sent.otp, link);
  // Sent after the writes above, so a statement that fails leaves no message out with a code that
  // was not stored.
  if (auto delivered = ctx.mailer.send(message); !delivered) {
    spdlog::error("auth: {} e-mail could not be delivered: {}", use.verify_type, delivered.error());
    return std::unexpected(errors::unexpected("Error sending " + std::string(use.verify_type) + " email"));
  }
  return {};
}

std::expected<MailRequest, AuthError> read_mail_request(const Context& ctx, const http::Request& request,
                                                        const char* missing_email) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto text = text_field(*body, "email");
  if (!text) return std::unexpected(text.error());
  // A missing and an empty address get the endpoint's own message. One made only of white space
  // passes here and is refused by normalize_email.
  if (!*text || (*text)->empty()) return std::unexpected(errors::validation(missing_email));
  auto email = normalize_email(**text);
  if (!email) return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  // The body is moved only now, because body_challenge still had to read it.
  return MailRequest{std::move(*body), std::move(*email), std::move(*challenge),
                     redirect_target(ctx, http::query_value(*query, "redirect_to"))};
}

}  // namespace reelmark::backend::auth
