/*
 * Binds the public name of each server function to its handler, once, when the registry is filled.
 * Plain functions are registered as they are; those that need settings or a service are wrapped in
 * lambdas that take the call and pass the extra argument along. The options are only borrowed
 * during registration, so the lambdas hold copies, shared objects or pointers to services and not
 * a reference to the options.
 */
#include "functions/catalog.hpp"

#include <memory>

#include "functions/admin/admin_actions.hpp"
#include "functions/admin/admin_insights.hpp"
#include "functions/brief/ai_brief_import.hpp"
#include "functions/callsheet_mail.hpp"
#include "functions/confirm_callsheet_receipt.hpp"
#include "functions/fetch_profile_picture.hpp"
#include "functions/gear/gear_embed.hpp"
#include "functions/gear/gear_seed_import.hpp"
#include "functions/guest_document_sync.hpp"
#include "functions/guest_document_upload.hpp"
#include "functions/help_desk.hpp"
#include "functions/invite_mail.hpp"
#include "functions/maps_proxy.hpp"
#include "functions/markup/extract_markup_shots.hpp"
#include "functions/parse_script.hpp"
#include "functions/pdf/generate_pdf.hpp"
#include "functions/proxy_image_data.hpp"
#include "functions/smart_import/ai_smart_import.hpp"
#include "functions/test_probe.hpp"
#include "functions/validate_feed_token.hpp"
#include "functions/validate_share_link.hpp"
#include "functions/welcome_automation.hpp"

namespace reelmark::backend::functions {

void register_functions(Registry& registry, const CatalogOptions& options) {
  registry.add("send-invite", send_invite);
  registry.add("send-workspace-invite", send_workspace_invite);
  registry.add("validate-share-link", validate_share_link);
  registry.add("send-callsheet-email", send_callsheet_email);
  registry.add("confirm-callsheet-receipt", confirm_callsheet_receipt);
  registry.add("validate-feed-token", validate_feed_token);
  registry.add("guest-document-sync", guest_document_sync);
  registry.add("proxy-image-data", proxy_image_data);
  registry.add("admin-insights", admin::admin_insights);
  // Without a signer the name is not registered at all. The lambda keeps the bare pointer, so the
  // signer must outlive the registry's handlers.
  if (const auto* signer = options.signer) {
    registry.add("guest-document-upload",
                 [signer](const FunctionCall& call) { return guest_document_upload(call, *signer); });
  }
  // The settings are copied into the lambda, so changing the options later has no effect on this
  // handler. An empty URL does not prevent registration; the handler deals with that case itself.
  registry.add("ai-brief-import", [model = options.brief_model](const FunctionCall& call) {
    return ai_brief_import(call, model);
  });
  registry.add("ai-smart-import", [model = options.import_model](const FunctionCall& call) {
    return ai_smart_import(call, model);
  });
  // Built once here and shared, so all calls, and any copies of the lambda, reach the same object
  // instead of creating one per request.
  registry.add("fetch-profile-picture",
               [pictures = std::make_shared<ProfilePictures>(options.profile_pictures)](
                   const FunctionCall& call) { return pictures->handle(call); });
  registry.add("docs-assistant", docs_assistant);
  registry.add("send-support-ticket", send_support_ticket);
  registry.add("welcome-automation", welcome_automation);
  registry.add("parse-script", parse_script);
  // The table of actions is also built a single time, and is held as const because calls only read
  // it.
  registry.add("admin-actions", [actions = std::make_shared<const admin::AdminActions>(
                                     admin::all_admin_actions(options.admin))](const FunctionCall& call) {
    return admin::admin_actions(call, *actions);
  });
  registry.add("gear-seed-import", gear_seed_import);
  registry.add("gear-embed", [model = options.gear_embed_model](const FunctionCall& call) {
    return gear_embed(call, model);
  });
  registry.add("extract-markup-shots", [model = options.markup_model](const FunctionCall& call) {
    return extract_markup_shots(call, model);
  });
  registry.add("google-maps-proxy", [maps = std::make_shared<MapsProxy>(options.maps)](
                                        const FunctionCall& call) { return maps->handle(call); });
  // As with the signer, the service is borrowed: it has to live as long as the handler can be
  // called.
  if (auto* pdf = options.pdf) {
    registry.add("generate-pdf", [pdf](const FunctionCall& call) { return generate_pdf(call, *pdf); });
  }
  // Registered only when the options ask for it; the default is off.
  if (options.test_functions) registry.add("test-probe", test_probe);
}

}  // namespace reelmark::backend::functions
