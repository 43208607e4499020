/*
 * Turns one export request into a recorded PDF. The steps run from cheap to costly: role, request
 * fields, template and project membership are checked before images are inlined and the browser
 * prints. The template then makes the document and its print setup from the request's data, the
 * renderer prints it, and the export is recorded from the finished bytes. Each step that fails
 * returns its own response, so a later step can rely on what the earlier ones checked.
 */
#include "functions/pdf/generate_pdf.hpp"

#include <spdlog/spdlog.h>

#include <chrono>

#include "auth/accounts.hpp"
#include "functions/pdf/fields.hpp"
#include "functions/pdf/page_count.hpp"
#include "http/elapsed.hpp"

namespace reelmark::backend::functions {
namespace {

struct ExportRequest {
  std::string template_type;
  nlohmann::json data;
  bool landscape = false;
  std::string page_size;
  std::optional<std::string> project_id;
};

// A text field of the data for the export history; empty text is stored as none.
db::Param history_text(const nlohmann::json& data, const char* key) {
  auto text = pdf::text_field(data, key);
  return text.empty() ? db::Param{} : db::Param{std::move(text)};
}

std::expected<ExportRequest, http::Response> read_request(const nlohmann::json& body) {
  ExportRequest request;
  // find() on a body that is no object gives end(), so an array or a number is answered with 400
  // here, before the value() calls below, which throw on such a body.
  const auto type = body.find("templateType");
  if (type == body.end() || !type->is_string() || type->get<std::string>().empty()) {
    return std::unexpected(failure(400, "templateType is required"));
  }
  request.template_type = type->get<std::string>();
  const auto data = body.find("data");
  if (data == body.end() || !data->is_object())
    return std::unexpected(failure(400, "data must be an object"));
  request.data = *data;

  // The null default makes an absent field and an explicit null mean the same. Comparing as JSON
  // also lets a value of another type, such as 5, fall through to the 400 instead of throwing.
  auto orientation = body.value("orientation", nlohmann::json(nullptr));
  if (orientation.is_null()) orientation = "portrait";
  if (orientation != "portrait" && orientation != "landscape") {
    return std::unexpected(failure(400, "orientation must be \"portrait\" or \"landscape\""));
  }
  request.landscape = orientation == "landscape";
  const auto page_size = body.value("pageSize", nlohmann::json(nullptr));
  if (page_size.is_null()) {
    request.page_size = "letter";
  } else if (page_size == "letter" || page_size == "a4") {
    request.page_size = page_size.get<std::string>();
  } else {
    return std::unexpected(failure(400, "pageSize must be \"letter\" or \"a4\""));
  }

  const auto project = body.value("projectId", nlohmann::json(nullptr));
  if (!project.is_null()) {
    // The type is tested before get(), which would throw on a number. Malformed ids stop here with
    // 400 and do not reach the ::uuid casts of the queries.
    if (!project.is_string() || !auth::is_uuid(project.get<std::string>())) {
      return std::unexpected(failure(400, "projectId must be a project id or null"));
    }
    request.project_id = project.get<std::string>();
  }
  return request;
}

// Refuses before printing when the caller cannot read the project; the export's row is
// checked again when it is written.
std::optional<http::Response> refuse_outsider(const FunctionCall& call, const ExportRequest& request) {
  // An export without a project has no membership to check, and the service role is exempt.
  if (!request.project_id || call.caller.role == "service_role") return std::nullopt;
  bool member = false;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select public.can_read_project($1::uuid)", {*request.project_id});
    if (!rows) return false;
    // Access needs exactly one row holding "t", PostgreSQL's text for true. A failed query leaves
    // member false, so the request is refused whether that ends as the 500 or as the 403 below.
    member = rows->rows() == 1 && rows->value(0, 0) == "t";
    return true;
  });
  if (!ran) return failure(500, "the project could not be checked: " + ran.error().message);
  if (!member) return failure(403, "you are not a member of this project");
  return std::nullopt;
}

std::expected<void, db::Error> record_export(const FunctionCall& call, const ExportRequest& request,
                                             const pdf::Document& document, const std::string& pdf) {
  const auto title = document.title.empty() ? db::Param{} : db::Param{document.title};
  // Keeps the query's own error, which takes precedence over the one from as_caller(), so that
  // generate_pdf() can read its sqlstate.
  std::optional<db::Error> failed;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    // The orientation is that of the setup that was printed, not the one requested. Page count and
    // byte size are taken from the PDF itself, which is why this can run only after printing.
    auto rows = conn.exec(
        "select pdf_service.record_export($1::uuid, $2, $3, $4, $5, $6, $7, $8::integer, $9::bigint)",
        {request.project_id, request.template_type, request.page_size,
         document.setup.landscape ? "landscape" : "portrait", history_text(request.data, "detailLevel"),
         title, history_text(request.data, "exportedBy"), std::to_string(pdf::page_count(pdf)),
         std::to_string(pdf.size())});
    if (!rows) failed = rows.error();
    return rows.has_value();
  });
  if (failed) return std::unexpected(*failed);
  if (!ran) return std::unexpected(ran.error());
  return {};
}

// Sizes are upright and in inches: A4 is 210 / 25.4 by 297 / 25.4, about 8.27 by 11.69.
// read_request() lets only "letter" and "a4" through, so the other branch is letter.
pdf::Paper paper_of(const std::string& page_size) {
  return page_size == "a4" ? pdf::Paper{210 / 25.4, 297 / 25.4} : pdf::Paper{8.5, 11};
}

}  // namespace

http::Response generate_pdf(const FunctionCall& call, pdf::PdfService& service) {
  if (call.caller.role != "authenticated" && call.caller.role != "service_role") {
    return failure(401, "Authentication failed: sign in to export PDFs");
  }
  auto body = call.json_body();
  if (!body) return body.error();
  auto request = read_request(*body);
  if (!request) return request.error();
  const pdf::Template* build = service.templates().find(request->template_type);
  if (build == nullptr) return failure(400, "unknown templateType \"" + request->template_type + "\"");
  if (auto refused = refuse_outsider(call, *request)) return *refused;
  // Only a call sheet shows pictures of other hosts (its image blocks take any address).
  const pdf::RemoteImages* remote =
      request->template_type == "visual-callsheet" ? &service.remote_images() : nullptr;
  // This changes request->data in place and so must come before the template builds its HTML from
  // it; the printing page has its own requests refused.
  service.images().inline_request_images(call.caller, request->data, remote);

  auto document =
      (*build)({request->data, paper_of(request->page_size), request->landscape, request->page_size,
                service.screenplay_fonts(), service.math_stylesheet(), service.sheet_fonts()});
  // An error from the template counts as a fault of the submitted data, hence 400.
  if (!document) return failure(400, document.error());
  const auto render_start = std::chrono::steady_clock::now();
  auto pdf = service.renderer().render(document->html, document->setup);
  // The time includes waiting for a free render slot and a possible second attempt, as both happen
  // inside render().
  const double render_ms = http::ms_since(render_start);
  if (!pdf) {
    spdlog::warn("generate-pdf: {} failed: {}", request->template_type, pdf.error().message);
    return failure(pdf.error().kind == pdf::RenderError::Kind::timed_out ? 504 : 500, pdf.error().message);
  }
  if (auto recorded = record_export(call, *request, *document, *pdf); !recorded) {
    spdlog::error("generate-pdf: the export could not be recorded: {}", recorded.error().message);
    // 42501 is PostgreSQL's code for insufficient privilege, so a caller who may not write the row
    // gets 403.
    return failure(recorded.error().sqlstate == "42501" ? 403 : 500, "the export could not be recorded");
  }
  http::Response response;
  response.status = 200;
  // What the print took of the whole answer, so the service's own share can be read apart.
  response.headers = {{"Content-Type", "application/pdf"},
                      {"Server-Timing", http::server_timing("render", render_ms)}};
  // The bytes are moved out only now, because record_export() had to read them first.
  response.body = std::move(*pdf);
  return response;
}

}  // namespace reelmark::backend::functions
