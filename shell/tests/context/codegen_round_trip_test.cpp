// The build step writes code for a configuration that uses every kind of value; that code,
// compiled into this test, must rebuild exactly what the readers read from the same file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "context/shipped_context.hpp"
#include "context_generator/app_config.hpp"

namespace reelmark::shell::context {
namespace {

// A file that cannot be opened leaves nothing to read, and parse throws on empty input, so a wrong
// path fails the test instead of comparing empty values.
nlohmann::json fixture() {
  std::ifstream in(REELMARK_CODEGEN_FIXTURE);
  return nlohmann::json::parse(in);
}

TEST(CodegenRoundTrip, GeneratedCodeRebuildsEveryValueOfTheFile) {
  const auto read = generator::read_app_config(fixture());
  ASSERT_TRUE(read.has_value()) << read.error();
  const ShellConfig config = shipped::config();

  EXPECT_EQ(config.product_name, read->product_name);
  EXPECT_EQ(config.version, read->version);
  EXPECT_EQ(config.app_identifier, read->app_identifier);
  // The reader keeps the URL and the folder as text while the generated code yields typed values,
  // so the text is converted before the comparison.
  EXPECT_EQ(config.build.development_url, Url::parse(read->development_url).value());
  EXPECT_EQ(config.build.frontend_folder, std::filesystem::path(read->frontend_folder));
  EXPECT_EQ(config.app.window_records, read->window_records);
  ASSERT_EQ(config.app.window_records.size(), 2u);
  // Guards the comparison above: if the first record held only defaults, it would pass even when
  // the generated code set no member at all.
  EXPECT_NE(config.app.window_records[0], WindowRecord{});
  EXPECT_EQ(config.app.security.content_security_policy, read->content_security_policy);
  EXPECT_EQ(config.app.security.capabilities, read->capabilities);
  // Comparing the full list of names also catches a plugin that the generated code adds; the two
  // lookups below compare only the values.
  EXPECT_EQ(config.plugins.plugins(), (std::vector<std::string>{"alpha", "zeta"}));
  EXPECT_EQ(*config.plugins.find("alpha"), read->plugins.at("alpha"));
  EXPECT_EQ(*config.plugins.find("zeta"), read->plugins.at("zeta"));

  const AppPackageInfo info = shipped::package_info();
  EXPECT_EQ(info.product_name, read->product_name);
  EXPECT_EQ(info.version, (SemVer{1, 2, 3, "rc.1", "build.9"}));
  EXPECT_EQ(info.authors, read->package_authors);
  EXPECT_EQ(info.product_description, read->package_description);
  EXPECT_EQ(info.package_name, read->package_name);
}

}  // namespace
}  // namespace reelmark::shell::context
