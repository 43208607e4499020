// reelmark_embed_assets: turns the page's build output into the embedded asset table.
//
//   reelmark_embed_assets --input web/dist --source out.cpp --blob out.bin [--cache dir]
//                         [--quality 11] [--jobs N]
//
// Every file is stored Brotli-compressed under its URL path; scripts get a content-security hash;
// the seed and displacement pairs give every key a slot of its own. The policy of the folder's
// "_headers" file goes with the table.
#include <algorithm>
#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <sodium.h>
#include <CLI/CLI.hpp>

#include "embed/compression.hpp"
#include "embed/file_io.hpp"
#include "embed/generated_source.hpp"
#include "embed/page_files.hpp"
#include "embed/page_policy.hpp"
#include "embed/script_hashes.hpp"
#include "embed/table_layout.hpp"

namespace {

namespace embed = reelmark::shell::embed;
namespace fs = std::filesystem;

struct Arguments {
  fs::path input;
  fs::path source;
  fs::path blob;
  std::optional<fs::path> cache;
  int quality = 11;
  // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

// The projections take unsigned char because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes. "/App.js" and "/app.js" compare as equal.
bool case_insensitive_less(std::string_view a, std::string_view b) {
  return std::ranges::lexicographical_compare(
      a, b, {}, [](unsigned char c) { return std::tolower(c); },
      [](unsigned char c) { return std::tolower(c); });
}

// Runs the whole build in order: list, read and hash, compress, lay out, generate, write. `files`,
// `contents`, `bodies`, `keys` and `stored` share one index, so none of them may be reordered on
// its own. Both outputs are written last, so an earlier error leaves the previous ones untouched.
std::expected<void, std::string> embed_page(const Arguments& args) {
  auto files = embed::list_page_files(args.input);
  if (!files) return std::unexpected(files.error());
  const auto policy = embed::page_policy(args.input);
  if (!policy) return std::unexpected(policy.error());

  std::vector<std::string> contents;
  contents.reserve(files->size());
  std::vector<std::pair<std::string, std::string>> scripts;  // key, hash text
  for (const embed::PageFile& file : *files) {
    auto content = embed::read_file(file.path);
    if (!content) return std::unexpected(content.error());
    // The hash covers the plain bytes, since a browser checks a script after undoing the transfer
    // compression. It has to be taken before the content is moved away below.
    if (embed::is_script(file.key)) scripts.emplace_back(file.key, embed::script_hash_text(*content));
    contents.push_back(std::move(*content));
  }
  // Keys that differ only in case keep their order from the sorted file list, so equal input gives
  // the same hash order.
  std::ranges::stable_sort(scripts, case_insensitive_less, &std::pair<std::string, std::string>::first);

  auto bodies =
      embed::compress_all(contents, {.quality = args.quality, .threads = args.jobs, .cache = args.cache});
  if (!bodies) return std::unexpected(bodies.error());

  std::vector<std::string> keys;
  std::vector<embed::StoredFile> stored;
  std::size_t plain_bytes = 0;
  std::size_t stored_bytes = 0;
  for (std::size_t i = 0; i < files->size(); ++i) {
    keys.push_back((*files)[i].key);
    plain_bytes += contents[i].size();
    stored_bytes += (*bodies)[i].size();
    stored.push_back({.key = (*files)[i].key, .body = std::move((*bodies)[i])});
  }
  // The slots refer to positions in `keys`, which are also the positions in `stored`.
  auto layout = embed::lay_out(keys);
  if (!layout) return std::unexpected(layout.error());

  std::vector<std::string> hash_texts;
  for (auto& [key, text] : scripts) hash_texts.push_back(std::move(text));
  // The blob's path goes into the generated source, so it is made absolute and does not depend on
  // the folder the compiler runs in. `*policy` unwraps only the error layer; what is passed on is
  // still an optional.
  const auto table = embed::generate_table(stored, *layout, hash_texts, *policy, fs::absolute(args.blob));
  // The blob goes first, so a new source is not put in place when its blob could not be written.
  if (auto written = embed::write_file_atomically(args.blob, table.blob); !written) return written;
  if (auto written = embed::write_file_atomically(args.source, table.source); !written) return written;

  fmt::print("embedded {} files from {}: {} bytes, {} stored, {} script hashes, {} pairs, {}\n",
             stored.size(), args.input.string(), plain_bytes, stored_bytes, hash_texts.size(),
             layout->displacements.size(), *policy ? "the page's policy" : "no policy");
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Embeds the page's build output as the shell's asset table"};
  Arguments args;
  app.add_option("--input", args.input, "the page's build output folder")->required();
  app.add_option("--source", args.source, "the C++ source to write")->required();
  app.add_option("--blob", args.blob, "the stored bodies the source includes")->required();
  app.add_option("--cache", args.cache, "folder that keeps compressed bodies between runs");
  app.add_option("--quality", args.quality, "Brotli quality")->check(CLI::Range(0, 11));
  app.add_option("--jobs", args.jobs, "compression threads")->check(CLI::PositiveNumber);
  // The macro returns from main by itself on bad arguments and on --help.
  CLI11_PARSE(app, argc, argv);

  // Hashing needs libsodium ready, so this precedes embed_page. A result of 1 means it was already
  // initialised, and only a negative one is a failure.
  if (sodium_init() < 0) {
    std::fputs("reelmark_embed_assets: libsodium failed to initialise\n", stderr);
    return 1;
  }
  if (auto done = embed_page(args); !done) {
    fmt::print(stderr, "reelmark_embed_assets: {}\n", done.error());
    return 1;
  }
  return 0;
}
