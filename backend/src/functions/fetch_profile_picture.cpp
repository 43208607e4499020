/*
 * Looks up a profile page over HTTP and answers with the image address found in its markup. The
 * handler checks the caller, the platform, the user name, the configuration and the rate limit in
 * that order, and only then builds the address and fetches. libcurl hands the body in pieces to a
 * callback that fills a ProfilePage, and libxml2 parses the collected text once the transfer has
 * ended. A page without a usable image gives a null address with status 200.
 */
#include "functions/fetch_profile_picture.hpp"

#include <chrono>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include "auth/curl_handle.hpp"

namespace reelmark::backend::functions {
namespace {

constexpr std::size_t kMaxPageBytes = 2 * 1024 * 1024;

// Shared between the curl callback and the handler; too_large tells a transfer stopped here on
// purpose from one that failed.
struct ProfilePage {
  std::string body;
  bool too_large = false;
};

// libcurl may call this many times per transfer, so the limit is tested against the sum before
// anything is appended. Returning 0 for a non-empty piece makes libcurl abort with a write error,
// and the flag lets the handler recognise that case.
std::size_t collect_profile_page(char* data, std::size_t size, std::size_t count, void* target) {
  auto* page = static_cast<ProfilePage*>(target);
  if (page->body.size() + size * count > kMaxPageBytes) {
    page->too_large = true;
    return 0;
  }
  page->body.append(data, size * count);
  return size * count;
}

struct ProfileDocFree {
  void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
};

// A missing attribute and an empty one both give an empty text. xmlGetProp returns an allocated
// copy, which has to be released with xmlFree after it is copied into the string.
std::string html_attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// Walks the siblings in a loop and their children by recursion, so the first match in document
// order wins. A matching tag with no content still ends the search, with an empty text that
// profile_image_of then refuses.
std::optional<std::string> find_og_image(const xmlNode* node) {
  for (; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>("meta")) == 0 &&
        (html_attribute(node, "property") == "og:image" || html_attribute(node, "name") == "og:image")) {
      return html_attribute(node, "content");
    }
    if (auto found = find_og_image(node->children)) return found;
  }
  return std::nullopt;
}

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// "@a.b_1" gives "a.b_1", while "a..b", ".a" and "a/b" give nothing. The result goes into the
// address path unescaped, so the allowed characters must stay free of slashes, question marks and
// percent signs.
std::optional<std::string> instagram_username(std::string_view text) {
  if (text.starts_with('@')) text.remove_prefix(1);
  if (text.empty() || text.size() > 30 || text.front() == '.' || text.back() == '.' ||
      text.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  for (const char c : text) {
    if (!is_letter_or_digit(c) && c != '.' && c != '_') return std::nullopt;
  }
  return std::string(text);
}

std::optional<std::string> profile_image_of(std::string_view html) {
  const std::unique_ptr<xmlDoc, ProfileDocFree> doc(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), "profile.html", "UTF-8",
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_RECOVER));
  if (!doc) return std::nullopt;
  // A document without a root element passes null here, which the search treats as an empty list
  // of siblings.
  auto image = find_og_image(xmlDocGetRootElement(doc.get()));
  if (!image || !image->starts_with("https://") || image->size() > 4096) return std::nullopt;
  return image;
}

http::Response ProfilePictures::handle(const FunctionCall& call) {
  const auto subject = call.caller.claims.find("sub");
  if (!is_signed_in_user(call.caller)) {
    return failure(401, "sign in to look up profile pictures");
  }
  auto body = call.json_body();
  if (!body) return body.error();
  if (text_field(*body, "platform") != "instagram") return failure(400, "platform must be instagram");
  const auto username = instagram_username(text_field(*body, "username").value_or(""));
  if (!username) return failure(400, "username is not a valid Instagram user name");
  if (settings_.instagram_url.empty())
    return failure(503, "profile pictures are not configured on this server");
  // The limit comes after the input checks, so a request refused for its platform or user name
  // does not count against the user's allowance.
  if (!limit_.admit(subject->get<std::string>(), std::chrono::steady_clock::now())) {
    auto answer = failure(429, "too many profile picture requests; try again in a minute");
    answer.headers.emplace_back("Retry-After", "60");
    return answer;
  }

  std::string url = settings_.instagram_url;
  while (!url.empty() && url.back() == '/') url.pop_back();
  url += "/" + *username + "/";
  const auto curl = auth::new_curl();
  if (!curl) return failure(502, "the HTTP client could not start");
  ProfilePage page;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect_profile_page);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &page);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 8L);
  // Keeps libcurl from using signals for its timeouts, which would be a problem in a process with
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // An oversized page also ends with an error code here, but it is let through to the null answer
  // below instead of becoming a 502.
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK && !page.too_large) {
    return failure(502, std::string("the profile host could not be reached: ") + curl_easy_strerror(rc));
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // An unknown or private profile has no picture to show; that is an answer, not a failure.
  if (status == 404 || page.too_large) return http::Response::json(200, {{"imageUrl", nullptr}});
  if (status < 200 || status >= 300)
    return failure(502, "the profile host answered HTTP " + std::to_string(status));
  const auto image = profile_image_of(page.body);
  return http::Response::json(200, {{"imageUrl", image ? nlohmann::json(*image) : nlohmann::json(nullptr)}});
}

}  // namespace reelmark::backend::functions
