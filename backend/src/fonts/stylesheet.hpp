#pragma once
// What a font request asks for and how a package's stylesheet is served: pure functions, so
// the names that may reach the file system are checked in one place without any files.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::fonts {

// One family of a stylesheet request, as the web-font query writes it:
// "Open Sans:wght@400;500;600;700" asks for the package "open-sans" in four weights.
struct FamilyRequest {
  std::string package;       // the package folder: letters and digits, words joined by '-'
  std::vector<int> weights;  // ascending, each 100 … 900 in steps of 100
};

// The family parameter parsed; the error says what is wrong with it. Without a weight axis the
// regular weight (400) is asked for.
[[nodiscard]] std::expected<FamilyRequest, std::string> parse_family(std::string_view family);

// Whether a package folder name is one parse_family could produce (no dots, no slashes).
[[nodiscard]] bool is_package_name(std::string_view name);

// The content type of a font file name the endpoint serves ("inter-latin-400-normal.woff2"),
// empty for any other name: only lower-case letters, digits and '-' before ".woff2" or ".woff".
[[nodiscard]] std::string_view font_file_type(std::string_view name);

// A package's per-weight stylesheet with its relative file addresses ("./files/x.woff2")
// pointed at the endpoint's file route for that package ("files/<package>/x.woff2", relative to
// the stylesheet's own address).
[[nodiscard]] std::string point_at_endpoint(std::string_view css, std::string_view package);

}  // namespace reelmark::backend::fonts
