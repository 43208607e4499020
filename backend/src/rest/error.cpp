/*
 * Builds the API's error answers from two sources. A database failure goes through from_database,
 * which derives the HTTP status from the SQLSTATE and keeps the database's own code and texts.
 * Conditions the server detects itself have a function each in errors, with a fixed status and
 * code. Both paths end in make, and ApiError::body() later renders the result as JSON.
 */
#include "rest/error.hpp"

#include <string_view>

#include "db/sqlstate.hpp"

namespace reelmark::backend::rest {

nlohmann::json ApiError::body() const {
  // The status is not in the body, so whoever sends the error must set it on the response. The
  // braces become a JSON object only because each inner pair starts with a string; otherwise
  // nlohmann would build an array.
  return {{"code", code}, {"details", details}, {"hint", hint}, {"message", message}};
}

namespace {

nlohmann::json text_or_null(const std::string& text) {
  // Both branches are spelled as json because the conditional operator needs a common type.
  return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
}

// SQLSTATE -> HTTP status, the same table the client's hosted backend uses, so callers that
// branch on status see the same answers.
int status_for(std::string_view state, bool anonymous) {
  auto starts = [&](std::string_view prefix) { return state.starts_with(prefix); };
  namespace code = db::sqlstate;
  // Tested first so that it overrides the class rules below: a class 57 state accepted here gives
  // 503, not 500.
  if (code::means_unavailable(state)) return 503;  // unreachable or restarting: worth trying again
  if (state == code::insufficient_privilege) return anonymous ? 401 : 403;  // who is asking decides
  if (state == code::foreign_key_violation) return 409;                     // conflicts with other rows
  if (state == code::unique_violation) return 409;                          // duplicate key
  // Must stay above the class 25 rule, which would turn this state, 25006, into a 500.
  if (state == code::read_only_sql_transaction) return 405;                 // a write through GET
  if (state == code::undefined_function) return 404;
  if (state == code::undefined_table) return 404;
  if (state == code::invalid_object_definition) return 500;  // infinite recursion in a policy: our fault
  // This is P0001, so it has to precede the P0 rule and its 500.
  if (state == code::raise_exception) return 400;            // raised in a function: the caller's input
  // PT404 builds 4, 40, 404. PT4x4 has a non-digit and PT099 comes to 99, below any HTTP status,
  // so both give 500. Three digits can't overflow the int.
  if (state.size() == 5 && starts("PT")) {                   // PTnnn: a function chose the status nnn
    int status = 0;
    for (char c : state.substr(2)) {
      if (c < '0' || c > '9') return 500;
      status = status * 10 + (c - '0');
    }
    return status >= 100 ? status : 500;
  }
  // From here on a state is judged by its two-character class. The classes don't overlap, so these
  // lines may be reordered among themselves, but not moved above the exact matches.
  if (starts("09")) return 500;  // triggered action exception
  if (starts("0L")) return 403;  // invalid grantor
  if (starts("0P")) return 403;  // invalid role specification
  if (starts("25")) return 500;  // invalid transaction state
  if (starts("28")) return 403;  // invalid authorization specification
  if (starts("2D")) return 500;  // invalid transaction termination
  if (starts("38")) return 500;  // external routine exception
  if (starts("39")) return 500;  // external routine invocation exception
  if (starts("3B")) return 500;  // savepoint exception
  if (starts("40")) return 500;  // transaction rollback (serialization, deadlock)
  if (starts("53")) return 503;  // insufficient resources
  if (starts("54")) return 500;  // program limit exceeded
  if (starts("55")) return 500;  // object not in prerequisite state
  if (starts("57")) return 500;  // operator intervention (cancel, shutdown)
  if (starts("58")) return 500;  // system error
  if (starts("F0")) return 500;  // configuration file error
  if (starts("HV")) return 500;  // foreign data wrapper error
  if (starts("P0")) return 500;  // other PL/pgSQL errors
  if (starts("XX")) return 500;  // internal error
  // A class without a line above is blamed on the request: 23502 (not null) ends here with 400,
  // while 23505 has already returned 409.
  return 400;                    // everything else (22xxx data, 23xxx integrity, 42xxx syntax): bad input
}

// Omitted details and hint default to JSON null, so the body has the same four keys for every
// error.
ApiError make(int status, std::string code, std::string message, nlohmann::json details = nullptr,
              nlohmann::json hint = nullptr) {
  return ApiError{status, std::move(code), std::move(message), std::move(details), std::move(hint)};
}

}  // namespace

// The SQLSTATE is passed on as the code, so a duplicate key reaches the client as 409 with code
// 23505. anonymous matters only for insufficient_privilege.
ApiError from_database(const db::Error& error, bool anonymous) {
  return make(status_for(error.sqlstate, anonymous), error.sqlstate, error.message,
              text_or_null(error.detail), text_or_null(error.hint));
}

namespace errors {

// what names the part of the request and input quotes it; the reason goes to details, which keeps
// the message's form stable.
ApiError parse(std::string what, std::string input, std::string reason) {
  return make(400, "PGRST100", "failed to parse " + what + " (" + input + ")", std::move(reason));
}

ApiError invalid_body(std::string reason) {
  return make(400, "PGRST102", "Empty or invalid json", std::move(reason));
}

ApiError range_not_satisfiable(long long offset, long long total) {
  return make(416, "PGRST103", "Requested range not satisfiable",
              "An offset of " + std::to_string(offset) + " was requested, but there are only " +
                  std::to_string(total) + " rows.");
}

// Shares its status and code with range_not_satisfiable, so only the details tell a client which
// of the two it met.
ApiError invalid_range(std::string reason) {
  return make(416, "PGRST103", "Requested range not satisfiable", std::move(reason));
}

// The hint names public because the catalog query reads that schema alone; exposing another means
// changing both. The nullptr fills the place of details.
ApiError schema_not_exposed(std::string schema) {
  return make(406, "PGRST106", "Invalid schema: " + schema, nullptr,
              "Only the following schemas are exposed: public");
}

ApiError not_acceptable(std::string media_type) {
  return make(406, "PGRST107", "None of these media types are available: " + media_type);
}

// One code covers both no row and too many; the count in details tells them apart.
ApiError single_row_required(long long rows) {
  return make(406, "PGRST116", "Cannot coerce the result to a single JSON object",
              "The result contains " + std::to_string(rows) + " rows");
}

ApiError unknown_relationship(std::string parent, std::string target) {
  return make(
      400, "PGRST200",
      "Could not find a relationship between '" + parent + "' and '" + target + "' in the schema cache",
      "Searched for a foreign key relationship between '" + parent + "' and '" + target +
          "' in the schema 'public', but no matches were found.");
}

// options is JSON rather than text, so details can list the candidate relationships in a form a
// client can read.
ApiError ambiguous_relationship(std::string parent, std::string target, nlohmann::json options,
                                std::string hint) {
  return make(300, "PGRST201",
              "Could not embed because more than one relationship was found for '" + parent + "' and '" +
                  target + "'",
              std::move(options), std::move(hint));
}

// arguments is a finished list: "a, b" gives "public.f(a, b)" and "with parameters a, b", while an
// empty one gives "public.f()" and "without parameters". The hint is used as it comes, unlike in
// unknown_table.
ApiError unknown_function(std::string name, std::string arguments, std::optional<std::string> hint) {
  return make(404, "PGRST202",
              "Could not find the function public." + name + "(" + arguments + ") in the schema cache",
              "Searched for the function public." + name +
                  (arguments.empty() ? std::string(" without parameters") : " with parameters " + arguments) +
                  " or with a single unnamed json/jsonb parameter, but no matches were found in the "
                  "schema cache.",
              hint ? nlohmann::json(*hint) : nlohmann::json(nullptr));
}

ApiError ambiguous_function(std::string name, std::string candidates) {
  return make(300, "PGRST203", "Could not choose the best candidate function between: " + candidates, nullptr,
              "Try renaming the parameters or the function itself in the database so function "
              "overloading can be resolved (public." +
                  name + ")");
}

ApiError unknown_write_column(std::string column, std::string table) {
  return make(400, "PGRST204",
              "Could not find the '" + column + "' column of '" + table + "' in the schema cache");
}

// Here hint is a bare table name, and the sentence around it is added below.
ApiError unknown_table(std::string table, std::optional<std::string> hint) {
  return make(
      404, "PGRST205", "Could not find the table 'public." + table + "' in the schema cache", nullptr,
      hint ? nlohmann::json("Perhaps you meant the table 'public." + *hint + "'") : nlohmann::json(nullptr));
}

// Uses PostgreSQL's own code instead of a PGRST one. The 400 agrees with what status_for returns
// for that state, so a client can treat both sources alike.
ApiError unknown_column(std::string table, std::string column) {
  return make(400, std::string(db::sqlstate::undefined_column),
              "column " + table + "." + column + " does not exist");
}

ApiError method_not_allowed(std::string method) {
  return make(405, "PGRST105", "Method " + method + " is not allowed here");
}

ApiError unsupported(std::string what) {
  return make(400, "PGRST127", "Feature not implemented", std::move(what));
}

// 503 matches the status for an unavailable database: the same request may succeed later.
ApiError schema_not_loaded() {
  return make(503, "PGRST002", "Could not query the database for the schema cache. Retrying.");
}

ApiError invalid_path() { return make(404, "PGRST125", "Invalid path specified in request URL"); }

ApiError not_embedded(std::string name) {
  return make(400, "PGRST108", "'" + name + "' is not an embedded resource in this request", nullptr,
              "Verify that '" + name + "' is included in the 'select' query parameter.");
}

}  // namespace errors
}  // namespace reelmark::backend::rest
