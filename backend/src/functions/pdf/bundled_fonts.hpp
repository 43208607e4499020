#pragma once
// Fonts inlined into the documents: printed pages may load nothing, so a font travels inside
// each HTML document as data: URLs. The fonts are the web-font packages the backend ships
// (one folder per family, with a stylesheet per weight and style and its woff2 files).
#include <filesystem>
#include <string>

namespace reelmark::backend::functions::pdf {

// The family the screenplay is printed in: Courier Prime, in the Courier metrics.
inline constexpr const char* screenplay_font_family = "Courier Prime";
inline constexpr const char* screenplay_font_package = "courier-prime";

// The call sheet's sans-serif face, an open one: the sheet's stylesheet names it after its first
// choice, which is not shipped.
inline constexpr const char* sheet_font_package = "inter";

// The math typesetter's package, beside the web-font packages' scope folder.
inline constexpr const char* math_package = "katex";

// The package's @font-face rules for the regular and bold weights, upright and italic, with
// every file inlined. Stylesheets or files that cannot be read are left out and logged.
[[nodiscard]] std::string inlined_font_faces(const std::filesystem::path& package_dir);

// The math typesetter's stylesheet with each font's woff2 file inlined in place of its list of
// sources; empty (and logged) when the stylesheet cannot be read.
[[nodiscard]] std::string inlined_math_stylesheet(const std::filesystem::path& package_dir);

}  // namespace reelmark::backend::functions::pdf
