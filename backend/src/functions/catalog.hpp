#pragma once
// The server functions this build carries. A new function is one line in register_functions.
#include "functions/admin/admin_actions.hpp"
#include "functions/brief/brief_model.hpp"
#include "functions/fetch_profile_picture.hpp"
#include "functions/maps_proxy.hpp"
#include "functions/pdf/service.hpp"
#include "functions/registry.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::functions {

struct CatalogOptions {
  bool test_functions = false;
  pdf::PdfService* pdf = nullptr;  // generate-pdf prints with it; without one it is not offered
  // guest-document-upload signs its upload and download URLs with it; without one it is not offered
  const tokens::Signer* signer = nullptr;
  brief::ModelSettings brief_model{};         // ai-brief-import asks it; without a URL it reads by rules
  MapsSettings maps{};                        // google-maps-proxy asks it; without a URL it says maps are off
  brief::ModelSettings import_model{};        // ai-smart-import asks it; without a URL it reads text by rules
  ProfilePictureSettings profile_pictures{};  // fetch-profile-picture asks its host; without one it is off
  admin::AdminSettings admin{};               // admin-actions mails password resets through it
  brief::ModelSettings gear_embed_model{};    // gear-embed asks it; without a URL it scores lexically
  brief::ModelSettings markup_model{};        // extract-markup-shots asks it; without a URL it is refused
};

void register_functions(Registry& registry, const CatalogOptions& options);

}  // namespace reelmark::backend::functions
