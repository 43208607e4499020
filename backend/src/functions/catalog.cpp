#include "functions/catalog.hpp"

#include "functions/invite_mail.hpp"
#include "functions/pdf/generate_pdf.hpp"
#include "functions/test_probe.hpp"
#include "functions/validate_share_link.hpp"
#include "functions/welcome_automation.hpp"

namespace reelmark::backend::functions {

void register_functions(Registry& registry, const CatalogOptions& options) {
  registry.add("send-invite", send_invite);
  registry.add("send-workspace-invite", send_workspace_invite);
  registry.add("validate-share-link", validate_share_link);
  registry.add("welcome-automation", welcome_automation);
  if (auto* pdf = options.pdf) {
    registry.add("generate-pdf", [pdf](const FunctionCall& call) { return generate_pdf(call, *pdf); });
  }
  if (options.test_functions) registry.add("test-probe", test_probe);
}

}  // namespace reelmark::backend::functions
