/*
 * Finds catalogue entries whose names resemble a given gear name. The handler reads the candidate
 * names as the caller, so the database's view of that caller decides what can be matched, and then
 * scores them either with the local embedding or through a configured model. Both ways produce
 * scores per entry id, reduced by keep_best and put in order by ranked, so the answer has the same
 * shape whichever was used. The model is asked only after the database callback has returned.
 */
#include "functions/gear/gear_embed.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <spdlog/spdlog.h>

#include "functions/gear/gear_names.hpp"
#include "functions/gear/lexical_embedding.hpp"

namespace reelmark::backend::functions {
namespace gear {

namespace {

using Scores = std::map<std::string, double, std::less<>>;

// An entry appears once for its name and once for each alias; emplace leaves an existing score
// alone, so the larger of the two is then stored.
void keep_best(Scores& best, const std::string& id, double score) {
  auto [it, added] = best.emplace(id, score);
  if (!added) it->second = std::max(it->second, score);
}

// Scores are rounded to four places before sorting, so 0.87654 becomes 0.8765 and entries that
// look equal in the answer really tie. Ties go by id, which keeps the order, and the choice of who
// falls beyond the maximum, the same on every call.
std::vector<VectorMatch> ranked(const Scores& best) {
  std::vector<VectorMatch> matches;
  for (const auto& [id, score] : best) matches.push_back({id, std::round(score * 10000) / 10000});
  std::ranges::sort(matches, [](const auto& a, const auto& b) {
    return a.score != b.score ? a.score > b.score : a.catalog_id < b.catalog_id;
  });
  if (matches.size() > kMaxVectorMatches) matches.resize(kMaxVectorMatches);
  return matches;
}

}  // namespace

std::vector<VectorMatch> nearest_entries(std::string_view name, const std::vector<NamedEntry>& names) {
  const auto query = lexical_embedding(name);
  // A name without letters or digits has no vector, so nothing can match it.
  if (query.empty()) return {};
  Scores best;
  for (const auto& entry : names) {
    const double score = cosine_similarity(query, lexical_embedding(entry.name));
    // The threshold is applied to the unrounded score, per name; an entry stays in if at least one
    // of its names reaches it.
    if (score >= kMinVectorScore) keep_best(best, entry.catalog_id, score);
  }
  return ranked(best);
}

// Takes nothing in the model's answer for granted: a missing or wrongly typed list gives no
// matches, and a bad row is skipped without spoiling the others. The kMinVectorScore threshold is
// not applied here, so a model's low scores are kept.
std::vector<VectorMatch> model_matches(const nlohmann::json& answer, const std::vector<NamedEntry>& names) {
  const auto list = answer.find("matches");
  if (list == answer.end() || !list->is_array()) return {};
  // Only ids sent as candidates count, so the model cannot introduce an entry the caller was not
  // able to read.
  std::set<std::string, std::less<>> known;
  for (const auto& entry : names) known.insert(entry.catalog_id);
  Scores best;
  for (const auto& row : *list) {
    if (!row.is_object()) continue;
    const auto id = text_field(row, "catalog_id");
    const auto score = row.find("similarity_score");
    if (!id || !known.contains(*id) || score == row.end() || !score->is_number()) continue;
    const double value = score->get<double>();
    if (std::isfinite(value) && value >= 0 && value <= 1) keep_best(best, *id, value);
  }
  return ranked(best);
}

}  // namespace gear

namespace {

using nlohmann::json;

// Every entry's name and alias the caller may read, within the department's categories.
const char* const kNamesSql = R"sql(
  select c.id::text, c.canonical_name from public.gear_catalog_items c
  where $1::text[] is null or c.category = any ($1::text[])
  union all
  select a.catalog_item_id::text, a.alias from public.gear_catalog_aliases a
  join public.gear_catalog_items c on c.id = a.catalog_item_id
  where $1::text[] is null or c.category = any ($1::text[])
)sql";

// Writes a PostgreSQL array literal, such as {"camera","other"}. Quotes and backslashes inside
// items are not escaped, so it fits only fixed words like those category_scope returns.
std::string text_array(const std::vector<std::string>& items) {
  std::string out = "{";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ",\"" : "\"") + items[i] + "\"";
  return out + "}";
}

}  // namespace

http::Response gear_embed(const FunctionCall& call, const brief::ModelSettings& model) {
  if (!is_signed_in_user(call.caller)) return failure(401, "sign in to match gear");
  auto body = call.json_body();
  if (!body) return body.error();
  if (text_field(*body, "mode") != "query") return failure(400, "mode must be query");
  const auto name = text_field(*body, "name");
  // The test is on the normalized name, so a text such as "--" counts as missing too.
  if (!name || gear::normalize_gear_name(*name).empty()) return failure(400, "name is required");
  if (name->size() > 300) return failure(400, "name is longer than 300 characters");
  const auto scope = gear::category_scope(text_field(*body, "category").value_or(""));

  std::vector<gear::NamedEntry> names;
  // The callback can only return a bool, so the query's error is carried out in this variable; an
  // error of the run itself replaces it afterwards.
  std::optional<db::Error> failed;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    // Without a scope the parameter is SQL null, which makes the "is null" test in both halves of
    // the query true and lets every category through.
    auto rows = conn.exec(kNamesSql, {scope ? db::Param(text_array(*scope)) : std::nullopt});
    if (!rows) {
      failed = rows.error();
      return false;
    }
    names.reserve(static_cast<std::size_t>(rows->rows()));
    for (int row = 0; row < rows->rows(); ++row) {
      names.push_back({std::string(rows->value(row, 0)), std::string(rows->value(row, 1))});
    }
    return true;
  });
  if (!ran) failed = ran.error();
  if (failed) return database_failure(*failed, call);

  std::vector<gear::VectorMatch> found;
  if (model.url.empty()) {
    found = gear::nearest_entries(*name, names);
  } else {
    json candidates = json::array();
    for (const auto& entry : names)
      candidates.push_back({{"catalog_id", entry.catalog_id}, {"name", entry.name}});
    const auto answer = brief::ask_model(model, {{"mode", "query"},
                                                 {"name", *name},
                                                 {"category", text_field(*body, "category").value_or("")},
                                                 {"candidates", std::move(candidates)}});
    // A failing model ends the request; the local embedding is not tried in its place.
    if (!answer) {
      spdlog::warn("gear-embed: {}", answer.error());
      return failure(502, "The gear matching model could not answer");
    }
    found = gear::model_matches(*answer, names);
  }
  json matches = json::array();
  for (const auto& match : found) {
    matches.push_back({{"catalog_id", match.catalog_id}, {"similarity_score", match.score}});
  }
  return http::Response::json(200, {{"matches", std::move(matches)}});
}

}  // namespace reelmark::backend::functions
