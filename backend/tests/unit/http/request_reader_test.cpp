/*
 * Checks how request bodies and query strings are read as JSON or as name and value pairs, and
 * which kind of error each malformed input gives. Most tests build a request, pass it to one
 * reader and turn the result into a short text with outcome, so that values and errors fit in the
 * same table column. Nothing is shared between the cases.
 */
#include "http/request_reader.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::http {
namespace {

using nlohmann::json;

Request with_body(std::string body, std::string content_type = "application/json") {
  Request request;
  request.method = "POST";
  request.path = "/x";
  request.headers = {{"Content-Type", std::move(content_type)}};
  request.body = std::move(body);
  return request;
}

// What a read gave: the value's text, or the error.
template <typename T>
std::string outcome(const std::expected<T, ReadError>& read) {
  if (!read) {
    // Each error returns from its own case. A new ReadError needs one too, or control would run on
    // to the code below, which dereferences a result that holds no value.
    switch (read.error()) {
      case ReadError::bad_query:
        return "bad_query";
      case ReadError::bad_form:
        return "bad_form";
      case ReadError::not_json:
        return "not_json";
      case ReadError::not_object:
        return "not_object";
    }
  }
  if constexpr (std::is_same_v<T, std::optional<json>>) {
    // "none" means the body was blank; a JSON null is a value and is written as "null".
    return *read ? (*read)->dump() : "none";
  } else if constexpr (std::is_same_v<T, json>) {
    return read->dump();
  } else {
    std::string text;
    // Brackets around each pair keep order, repeats and empty values visible.
    for (const auto& [name, value] : *read) text += "[" + name + "=" + value + "]";
    return text;
  }
}

TEST(RequestReader, JsonObjectBodiesAreReadOrRefusedByKind) {
  struct Case {
    std::string body;
    std::string expected;
  };
  // A blank body reads as an empty object. Blank means JSON's own whitespace (space, tab, CR and
  // LF), so a lone form feed is not_json. Valid JSON of another kind, null included, is
  // not_object.
  for (const auto& c :
       std::initializer_list<Case>{{R"({"email":"a@b.c","n":1})", R"({"email":"a@b.c","n":1})"},
                                   {" \r\n\t{\"a\":[1,2]} \n", R"({"a":[1,2]})"},
                                   {"", "{}"},
                                   {" \t\r\n", "{}"},
                                   {"{\"a\":", "not_json"},
                                   {"email=a@b.c", "not_json"},
                                   {"{\"a\":1} trailing", "not_json"},
                                   {"\f", "not_json"},
                                   {"[1,2]", "not_object"},
                                   {"\"text\"", "not_object"},
                                   {"null", "not_object"},
                                   {"42", "not_object"}}) {
    EXPECT_EQ(outcome(read_json_object(with_body(c.body))), c.expected) << c.body;
  }
}

TEST(RequestReader, AnyJsonBodyIsReadAndABlankOneIsNone) {
  struct Case {
    std::string body;
    std::string expected;
  };
  for (const auto& c : std::initializer_list<Case>{{"[1,{\"a\":null}]", R"([1,{"a":null}])"},
                                                   {"null", "null"},
                                                   {"\n\"text\" ", "\"text\""},
                                                   {"", "none"},
                                                   {"  \n", "none"},
                                                   {"[1,", "not_json"}}) {
    EXPECT_EQ(outcome(read_json(with_body(c.body))), c.expected) << c.body;
  }
}

TEST(RequestReader, FieldsFollowTheContentType) {
  struct Case {
    std::string content_type;
    std::string body;
    std::string expected;
  };
  // Only the form content type, with or without parameters, selects form decoding; text/plain and
  // an empty type are read as JSON. Of repeated fields the last wins: "a=1&a=2" gives "2". JSON
  // sent as a form has no equals sign, so the whole text becomes a name with an empty value.
  for (const auto& c : std::initializer_list<Case>{
           {"application/x-www-form-urlencoded", "grant_type=refresh_token&x=a%20b+c",
            R"({"grant_type":"refresh_token","x":"a b c"})"},
           {"application/x-www-form-urlencoded; charset=utf-8", "a=1&a=2&flag", R"({"a":"2","flag":""})"},
           {"application/x-www-form-urlencoded", "", "{}"},
           {"application/x-www-form-urlencoded", "a=%zz", "bad_form"},
           {"application/x-www-form-urlencoded", R"({"a":1})", R"({"{\"a\":1}":""})"},
           {"application/json", R"({"a":1})", R"({"a":1})"},
           {"text/plain", R"({"a":1})", R"({"a":1})"},
           {"", R"({"a":1})", R"({"a":1})"},
           {"application/json", "a=1", "not_json"},
           {"application/json", "[]", "not_object"}}) {
    EXPECT_EQ(outcome(read_fields(with_body(c.body, c.content_type))), c.expected)
        << c.content_type << " " << c.body;
  }
}

TEST(RequestReader, QueriesAreDecodedInOrderWithRepeatsKept) {
  struct Case {
    std::string query;
    std::string expected;
  };
  // A plus is a space and %2B a real plus, so "a+b%2Bc" reads "a b+c". The empty piece in "&&"
  // gives no pair, and names are decoded like values. A cut-off or non-hexadecimal escape refuses
  // the whole query.
  for (const auto& c : std::initializer_list<Case>{
           {"", ""},
           {"redirect_to=http%3A%2F%2Flocalhost%3A3000%2Fdone", "[redirect_to=http://localhost:3000/done]"},
           {"q=a+b%2Bc&empty=&bare", "[q=a b+c][empty=][bare=]"},
           {"a=1&&a=2&b=%C3%A9", "[a=1][a=2][b=\xC3\xA9]"},
           {"%41=%62", "[A=b]"},
           {"a=%2", "bad_query"},
           {"a=%g1", "bad_query"},
           {"%=1", "bad_query"}}) {
    Request request;
    request.query = c.query;
    EXPECT_EQ(outcome(read_query(request)), c.expected) << c.query;
  }
}

TEST(RequestReader, TheFirstOfRepeatedQueryParametersIsTheirValueAndAMissingOneIsNone) {
  Request request;
  request.query = "scope=local&scope=global&state=";
  const auto params = read_query(request);
  ASSERT_TRUE(params.has_value());
  // The first value wins here, whereas read_fields keeps the last.
  EXPECT_EQ(query_value(*params, "scope"), "local");
  EXPECT_EQ(query_value(*params, "state"), "");
  // A missing parameter is nullopt, distinct from "state=", which is present and empty.
  EXPECT_EQ(query_value(*params, "code"), std::nullopt);
}

TEST(RequestReader, AFormBodyIsDecodedAsAQueryIs) {
  const auto form = read_form(with_body("state=s%201&code=c+2", "application/x-www-form-urlencoded"));
  EXPECT_EQ(outcome(form), "[state=s 1][code=c 2]");
  // The body carries the default JSON content type, and the broken escape is still reported as a
  // form error, not as bad_query.
  EXPECT_EQ(outcome(read_form(with_body("state=%"))), "bad_form");
}

}  // namespace
}  // namespace reelmark::backend::http
