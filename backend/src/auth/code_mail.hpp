#pragma once
// Mailing a code: what every mailing endpoint reads from its request, and issuing, recording
// and sending the code.
#include <expected>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "auth/codes.hpp"
#include "auth/context.hpp"
#include "auth/errors.hpp"
#include "auth/request_fields.hpp"
#include "auth/store.hpp"
#include "http/message.hpp"

namespace reelmark::backend::auth {

// A code to mail: issued for the account and kind (replacing the live one), remembered for
// a PKCE client's flow when the request carried a challenge, stamped on the account as sent.
struct CodeMail {
  std::string user_id;
  CodeKind kind = CodeKind::confirmation;
  std::string address;
  std::optional<Challenge> challenge;
  std::string redirect_to;
};
// A mail that cannot be delivered fails the request (and so rolls it back).
[[nodiscard]] std::expected<void, AuthError> mail_code(Context& ctx, Tx& tx, const CodeMail& mail);

// The parts every mailing endpoint reads: the body, the address, the PKCE challenge and the
// redirect target.
struct MailRequest {
  nlohmann::json body;
  std::string email;
  std::optional<Challenge> challenge;
  std::string redirect_to;
};
[[nodiscard]] std::expected<MailRequest, AuthError> read_mail_request(const Context& ctx,
                                                                      const http::Request& request,
                                                                      const char* missing_email);

}  // namespace reelmark::backend::auth
