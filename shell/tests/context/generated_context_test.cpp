/*
 * Tests that build_generated_context joins the shipped configuration, package details and icon
 * with the asset table that the caller hands in. The table here has one file and lies over
 * constant arrays, so comparing addresses shows whether anything was copied. The last test follows
 * the ownership of the table through a move.
 */
#include "context/generated_context.hpp"

#include <gtest/gtest.h>

#include <array>

#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::context {
namespace {

using assets::AssetTableEntry;
using assets::Displacement;
using assets::EmbeddedAssets;
using assets::PageScriptHashes;
using assets::PerfectHashMap;
using assets::ScriptHash;

// A one-file table: with a single slot every key lands in slot 0.
constexpr std::array<std::uint8_t, 1> kBody{0x3b};  // an empty Brotli stream
constexpr std::array<AssetTableEntry, 1> kEntries{{{"/index.html", kBody}}};
constexpr std::array<Displacement, 1> kDisplacements{{{0, 0}}};
constexpr std::array<ScriptHash, 1> kHashes{{{assets::ScriptHashKind::script, "'sha256-x'"}}};

// The result refers to the arrays above and does not hold their content, so they must outlive it;
// as constants at namespace scope they do.
EmbeddedAssets fixture_table() {
  return EmbeddedAssets(PerfectHashMap<AssetTableEntry>{kDisplacements, kEntries, 7}, kHashes,
                        PerfectHashMap<PageScriptHashes>{});
}

TEST(GeneratedContext, HoldsTheShippedValuesAndTheTableHandedIn) {
  const GeneratedContext context = build_generated_context(fixture_table());
  ASSERT_EQ(context.config.app.window_records.size(), 1u);
  EXPECT_EQ(context.config.app.window_records.front().label, "main");
  EXPECT_EQ(context.package_info.version.to_string(), "0.2.7");
  // The version is kept twice, as text in the configuration and as numbers in the package details,
  // and the two must agree.
  EXPECT_EQ(context.config.version, context.package_info.version.to_string());
  ASSERT_TRUE(context.default_window_icon.has_value());
  EXPECT_EQ(context.default_window_icon->width, 32u);
  EXPECT_EQ(context.default_window_icon->height, 32u);
  EXPECT_EQ(context.default_window_icon->rgba.size(), 4096u);

  ASSERT_NE(context.assets, nullptr);
  // The record moved into the context still refers to the program's constant data, uncopied.
  EXPECT_EQ(context.assets->entries().data(), kEntries.data());
  EXPECT_EQ(context.assets->global_script_hashes().data(), kHashes.data());
  ASSERT_NE(context.assets->find("/index.html"), nullptr);
  EXPECT_EQ(context.assets->find("/index.html")->body.data(), kBody.data());
}

// The move hands over the pointer and not the table's content, so the table keeps its address and
// the source is left with null.
TEST(GeneratedContext, MovingTheContextMovesOwnershipOfTheTable) {
  GeneratedContext context = build_generated_context(fixture_table());
  const EmbeddedAssets* table = context.assets.get();
  GeneratedContext moved = std::move(context);
  EXPECT_EQ(moved.assets.get(), table);
  EXPECT_EQ(context.assets, nullptr);
}

}  // namespace
}  // namespace reelmark::shell::context
