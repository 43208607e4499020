#pragma once
// The text of a brief file: PDF pages through poppler, Word and PowerPoint files through their
// zipped XML parts, plain text as it is. Images have no text to read without a model.
#include <expected>
#include <string>
#include <string_view>

namespace reelmark::backend::functions::brief {

inline constexpr std::string_view kPdfType = "application/pdf";
inline constexpr std::string_view kDocxType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
inline constexpr std::string_view kPptxType =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation";
inline constexpr std::string_view kTextType = "text/plain";

[[nodiscard]] bool is_image_type(std::string_view content_type);

// The file's text with one line per paragraph (slides and pages one after another), or what
// kept it from being read.
[[nodiscard]] std::expected<std::string, std::string> extract_brief_text(std::string_view bytes,
                                                                         std::string_view content_type);

}  // namespace reelmark::backend::functions::brief
