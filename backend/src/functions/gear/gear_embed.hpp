#pragma once
// "gear-embed": the vector match of a gear name against the catalogue, for names the name
// match finds nothing good for. {mode: "query", name, category} -> {matches: [{catalog_id,
// similarity_score}]}, best first, at most ten, scores of at least 0.3. The vectors are the
// lexical embedding of each entry's name and of the aliases the caller may see (the best of an
// entry's names counts); a built-in department narrows the entries as the name match does.
// A deployment may name a model instead (off by default): it gets {mode, name, category,
// candidates: [{catalog_id, name}]} and answers {matches}, of which only rows for those candidates
// with a score from 0 to 1 are kept. Errors: 401 without a signed-in caller, 400 for another mode
// or a missing or overlong name, 502 when the model fails (the page then keeps the name match).
#include <string>
#include <vector>

#include "functions/brief/brief_model.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

namespace gear {

struct NamedEntry {
  std::string catalog_id;
  std::string name;
};

struct VectorMatch {
  std::string catalog_id;
  double score = 0;
};

inline constexpr double kMinVectorScore = 0.3;
inline constexpr std::size_t kMaxVectorMatches = 10;

// The entries closest to the name, one row per entry (its best name), best first.
[[nodiscard]] std::vector<VectorMatch> nearest_entries(std::string_view name,
                                                       const std::vector<NamedEntry>& names);

// A model's {matches} kept to the candidates' ids and scores from 0 to 1, one row per entry
// (its best), best first, at most ten.
[[nodiscard]] std::vector<VectorMatch> model_matches(const nlohmann::json& answer,
                                                     const std::vector<NamedEntry>& names);

}  // namespace gear

[[nodiscard]] http::Response gear_embed(const FunctionCall& call, const brief::ModelSettings& model);

}  // namespace reelmark::backend::functions
