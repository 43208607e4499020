// overview_stats: the Overview page's figures over the last `days` days.
#include "functions/admin/action_fields.hpp"
#include "functions/admin/action_groups.hpp"

namespace reelmark::backend::functions::admin {

void add_overview_actions(AdminActions& actions) {
  actions.add("overview_stats", [](const FunctionCall& call, const nlohmann::json& body) {
    // An absent days means 30; a value that is no whole number yields nothing and is refused.
    const auto days = int_field(body, "days", 30);
    if (!days) return failure(400, "days must be a whole number");
    // Parameters travel as text and are cast in the SQL: days 7 is sent as "7".
    return json_from_database(call, "select reelmark_admin.overview_stats($1::integer, $2::boolean)",
                              {std::to_string(*days), bool_field(body, "include_test") ? "true" : "false"});
  });
}

}  // namespace reelmark::backend::functions::admin
