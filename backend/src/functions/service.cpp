/*
 * Looks up the first path segment after the prefix in a registry and runs the function found
 * there. The constructor builds the PDF service, then fills the registry, which gets a plain
 * pointer to that service, so both live and end with this object. handle() changes no member and
 * turns a failed lookup or a thrown exception into an error answer.
 */
#include "functions/service.hpp"

#include <spdlog/spdlog.h>

#include "functions/catalog.hpp"

namespace reelmark::backend::functions {
namespace {

constexpr std::string_view prefix = "/functions/v1/";

bool is_function_name(std::string_view name) {
  return !name.empty() && name.size() <= 100 && name.front() != '-' &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

}  // namespace

// Members initialise in declaration order, so settings_ is ready when pdf_ reads settings_.pdf.
// The parameter has been moved from by then, so the body must read settings_ instead.
FunctionsService::FunctionsService(db::Database& database, const auth::Mailer& mailer,
                                   const tokens::Signer& signer, FunctionsSettings settings)
    : database_(database),
      mailer_(mailer),
      settings_(std::move(settings)),
      pdf_(std::make_unique<pdf::PdfService>(database, settings_.pdf)) {
  register_functions(registry_, {.test_functions = settings_.test_functions,
                                 .pdf = pdf_.get(),
                                 .signer = &signer,
                                 .brief_model = settings_.brief_model,
                                 .maps = settings_.maps,
                                 .import_model = settings_.import_model,
                                 .profile_pictures = settings_.profile_pictures,
                                 .admin = settings_.admin,
                                 .gear_embed_model = settings_.gear_embed_model,
                                 .markup_model = settings_.markup_model});
}

http::Response FunctionsService::handle(const http::Request& request, const db::Caller& caller) const {
  std::string_view name;
  if (request.path.starts_with(prefix)) name = std::string_view(request.path).substr(prefix.size());
  // "/functions/v1/send-invite/x" leaves send-invite; a path without the prefix leaves the name
  // empty, which is_function_name refuses.
  name = name.substr(0, name.find('/'));
  const Function* function = is_function_name(name) ? registry_.find(name) : nullptr;
  if (function == nullptr) return failure(404, "no server function is named \"" + std::string(name) + "\"");
  try {
    return (*function)({request, caller, database_, mailer_, settings_.mail_from, settings_.site_url});
  } catch (const std::exception& error) {
    // The exception's text goes to the log; the answer carries just the function's name.
    spdlog::error("server function {} failed: {}", name, error.what());
    return failure(500, "the server function " + std::string(name) + " failed");
  }
}

}  // namespace reelmark::backend::functions
