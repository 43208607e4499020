#pragma once
// "parse-script": a screenplay's text into the rows of its parse, for those who may edit it.
//   {project_id, content, format ("fountain" by default; "txt" reads the same), script_id?}
//     -> {stats {scene_count, block_count}}, the script's scenes and blocks replaced in one
//        transaction (without script_id, the project's own screenplay's)
//   format "pdf" -> {status "pdf_unsupported", message}: the server reads no PDF
// Refusals: 401 signed out, 403 not an editor of the script, 404 no such script of the project,
// 400 a malformed request, 413 a text over 8 MiB.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response parse_script(const FunctionCall& call);

}  // namespace reelmark::backend::functions
