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
// The refresh_token grant alone, which the OAuth token endpoint shares.
Answer refresh_grant(Context& ctx, const json& body);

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

// oauth_server.cpp: this server as an OAuth 2.1 authorization server for outside
// applications: the authorize step, the consent page's two calls and the token endpoint.
Answer oauth_authorize(Context& ctx, const http::Request& request);
Answer oauth_authorization(Context& ctx, const http::Request& request, std::string_view id);
Answer oauth_consent(Context& ctx, const http::Request& request, std::string_view id);
Answer oauth_token(Context& ctx, const http::Request& request);

// oauth_clients.cpp: the service role registers the applications.
Answer admin_list_oauth_clients(Context& ctx);
Answer admin_create_oauth_client(Context& ctx, const http::Request& request);
Answer admin_get_oauth_client(Context& ctx, std::string_view id);
Answer admin_delete_oauth_client(Context& ctx, std::string_view id);

// admin.cpp: user administration for the service role.
Answer admin_list_users(Context& ctx, const http::Request& request);
Answer admin_create_user(Context& ctx, const http::Request& request);
Answer admin_get_user(Context& ctx, std::string_view id);
Answer admin_update_user(Context& ctx, const http::Request& request, std::string_view id);
Answer admin_delete_user(Context& ctx, const http::Request& request, std::string_view id);

}  // namespace reelmark::backend::auth
