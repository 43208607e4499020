#pragma once
// One function per auth endpoint; service.cpp routes requests to them.
#include "auth/context.hpp"

namespace reelmark::backend::auth {

// signup.cpp: account creation and the e-mails that confirm or recover it.
Answer signup(Context& ctx, const http::Request& request);
Answer resend(Context& ctx, const http::Request& request);
Answer recover(Context& ctx, const http::Request& request);

// token.cpp: POST /token with grant_type password, refresh_token or pkce.
Answer token(Context& ctx, const http::Request& request);

// verify.cpp: the e-mail link (GET) and the typed code or token hash (POST).
Answer verify_link(Context& ctx, const http::Request& request);
Answer verify_code(Context& ctx, const http::Request& request);

// user.cpp: the signed-in user and sign-out.
Answer get_user(Context& ctx, const http::Request& request);
Answer update_user(Context& ctx, const http::Request& request);
Answer logout(Context& ctx, const http::Request& request);

// oauth.cpp: sign-in through an OpenID Connect provider.
Answer authorize(Context& ctx, const http::Request& request);
Answer oauth_callback(Context& ctx, const http::Request& request);

// admin.cpp: user administration for the service role.
Answer admin_list_users(Context& ctx, const http::Request& request);
Answer admin_create_user(Context& ctx, const http::Request& request);
Answer admin_get_user(Context& ctx, std::string_view id);
Answer admin_update_user(Context& ctx, const http::Request& request, std::string_view id);
Answer admin_delete_user(Context& ctx, const http::Request& request, std::string_view id);

}  // namespace reelmark::backend::auth
