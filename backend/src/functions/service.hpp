#pragma once
// The server-function API under /functions/v1/<name>: finds the registered function and
// calls it with the request and its caller. An unknown name answers 404, a function that
// throws 500, both as {"error": text}.
//
// Threads: handle() runs on the server's worker threads, several at once; functions must be
// safe to call concurrently (they keep their state in the database).
#include <memory>
#include <string>

#include "auth/mailer.hpp"
#include "db/database.hpp"
#include "functions/admin/admin_actions.hpp"
#include "functions/brief/brief_model.hpp"
#include "functions/fetch_profile_picture.hpp"
#include "functions/maps_proxy.hpp"
#include "functions/pdf/service.hpp"
#include "functions/registry.hpp"
#include "http/message.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::functions {

struct FunctionsSettings {
  std::string mail_from;
  // The page's configured address: links in mail point here, never at an address a caller names.
  std::string site_url;
  // Registers the functions that exist only for the backend's own tests.
  bool test_functions = false;
  // The browser generate-pdf prints with (it starts with the first export) and its fonts.
  pdf::PdfSettings pdf;
  // The model ai-brief-import may ask; off (no URL) unless the deployment names one.
  brief::ModelSettings brief_model;
  // The maps service behind google-maps-proxy; off (no URL) unless the deployment names one.
  MapsSettings maps;
  // The model ai-smart-import may ask; off (no URL) unless the deployment names one.
  brief::ModelSettings import_model;
  // The profile host behind fetch-profile-picture; off (no URL) unless the deployment names one.
  ProfilePictureSettings profile_pictures;
  // The console's settings: how it mails a password reset.
  admin::AdminSettings admin;
  // The model gear-embed may ask instead of its lexical embedding; off (no URL) unless named.
  brief::ModelSettings gear_embed_model;
  // The model extract-markup-shots reads marked script pages with; off (no URL) unless named.
  brief::ModelSettings markup_model;
};

class FunctionsService {
 public:
  FunctionsService(db::Database& database, const auth::Mailer& mailer, const tokens::Signer& signer,
                   FunctionsSettings settings);

  // request.path is the full path ("/functions/v1/send-invite").
  [[nodiscard]] http::Response handle(const http::Request& request, const db::Caller& caller) const;

 private:
  db::Database& database_;
  const auth::Mailer& mailer_;
  FunctionsSettings settings_;
  std::unique_ptr<pdf::PdfService> pdf_;
  Registry registry_;
};

}  // namespace reelmark::backend::functions
