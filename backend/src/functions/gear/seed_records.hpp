#pragma once
// The records gear-seed-import accepts, checked one by one before any reaches the catalogue: a
// record is a JSON object with a name ("name" or "canonical_name") and the technical fields of the
// seed files. Numbers may arrive as text (CSV files give text only). A record that fails a check
// is left out with a reason; the others go on in the shape the database's import reads.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::gear {

inline constexpr std::size_t kMaxSeedRecords = 5000;
inline constexpr std::size_t kMaxSeedErrors = 50;  // reasons listed; the rest are counted

struct SeedCheck {
  nlohmann::json records = nlohmann::json::array();  // the accepted records, cleaned
  std::vector<std::string> errors;                   // "Record 3 (Name): reason"
};

[[nodiscard]] SeedCheck check_seed_records(const nlohmann::json& list);

// The department a seed file's category belongs to: lenses, monitors, media, drones and action
// cameras are camera gear, lights and power the lighting department's, stands and support grip,
// audio sound; anything else "other".
[[nodiscard]] std::string catalog_category(std::string_view seed_category);

// "V-Mount, Gold Mount / B-Mount" -> {"V-Mount", "Gold Mount", "B-Mount"}.
[[nodiscard]] std::vector<std::string> battery_list(std::string_view text);

}  // namespace reelmark::backend::functions::gear
