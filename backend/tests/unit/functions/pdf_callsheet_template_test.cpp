// The call sheet's page: printed as the page rendered it, on the sheet's margins, with its
// typeface inlined and a running footer; none of its scripts run, and the only pictures it shows
// are stored ones and those of public hosts, never a local file or a private network's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "functions/brief/brief_text.hpp"
#include "functions/pdf/remote_images.hpp"
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/storage_images.hpp"
#include "functions/pdf/templates/callsheet_template.hpp"
#include "functions/proxy_image/address_guard.hpp"
#include "loopback_listener.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::Listener;
using template_test::no_fonts;

// A complete page with a head of its own, because the template adds its typeface to the page it is
// given. It also carries its own @page size, while the test below checks the margins in the print
// setup.
const std::string sheet =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Day 1</title>"
    "<style>@page { size: 8.5in 11in; }</style></head><body><div class=\"callsheet-document\">"
    "<p>General Call Time 07:00</p></div></body></html>";

TEST(CallsheetTemplate, PrintsThePageOnTheSheetMarginsWithItsTypeface) {
  const nlohmann::json data = {{"html", sheet}, {"exportedBy", "Olive <Ops>"}, {"exportDate", "18/12/2026"}};
  const auto document = callsheet_document(
      {data, Paper{8.5, 11}, true, "letter", no_fonts, {}, "@font-face{font-family:Inter}"});
  ASSERT_TRUE(document.has_value()) << document.error();
  // The match runs through the closing head tag, so the typeface must be the last thing in the
  // head, after the sheet's own style block.
  EXPECT_NE(document->html.find("<style>@font-face{font-family:Inter}</style></head>"), std::string::npos);
  EXPECT_NE(document->html.find("General Call Time 07:00"), std::string::npos);
  EXPECT_TRUE(document->setup.landscape);
  // Margins are held in inches and these are given in millimetres: 12 mm / 25.4 is about 0.472 in
  // at the top, 14 mm about 0.551 in at the sides and 10 mm about 0.394 in at the bottom. The
  // tolerance only absorbs floating-point rounding.
  EXPECT_NEAR(document->setup.margins.top, 12 / 25.4, 1e-9);
  EXPECT_NEAR(document->setup.margins.right, 14 / 25.4, 1e-9);
  EXPECT_NEAR(document->setup.margins.bottom, 10 / 25.4, 1e-9);
  EXPECT_NEAR(document->setup.margins.left, 14 / 25.4, 1e-9);
  // The footer is markup too, so the exporter's name must be escaped before it goes in.
  EXPECT_NE(document->setup.footer_html.find("Olive &lt;Ops&gt; · 18/12/2026"), std::string::npos);
  // Chromium fills in the page count in a footer element that has this class name, so renaming the
  // class would leave the count blank.
  EXPECT_NE(document->setup.footer_html.find("class=\"totalPages\""), std::string::npos);
}

TEST(CallsheetTemplate, RefusesDataWithoutAPage) {
  // An absent page, an empty one and a null one are refused with the same message.
  for (const auto& data :
       {nlohmann::json::object(), nlohmann::json{{"html", ""}}, nlohmann::json{{"html", nullptr}}}) {
    const auto document = callsheet_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
    ASSERT_FALSE(document.has_value());
    EXPECT_EQ(document.error(), "html must be the call sheet's page");
  }
}

TEST(CallsheetTemplate, TheSheetsScriptsNeverRun) {
  // The script would leave two traces if it ran: the call line rewritten and a second paragraph
  // added. The test prints the page with the real renderer and reads the text back from the PDF,
  // so it judges what ends up on paper and not the markup.
  const std::string html =
      "<!doctype html><html><head><meta charset=\"utf-8\"></head><body><p id=\"call\">Crew call 06:30</p>"
      "<script>document.getElementById('call').textContent = 'Rewritten by a script';"
      "document.body.insertAdjacentHTML('beforeend', '<p>Injected line</p>');</script></body></html>";
  const auto document = callsheet_document({{{"html", html}}, Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  Renderer renderer(RendererSettings{});
  auto pdf = renderer.render(document->html, document->setup);
  ASSERT_TRUE(pdf) << pdf.error().message;
  const auto text = brief::extract_brief_text(*pdf, brief::kPdfType);
  ASSERT_TRUE(text) << text.error();
  // The original line must survive. This also proves that text was extracted at all, without which
  // the two absence checks below would mean nothing.
  EXPECT_NE(text->find("Crew call 06:30"), std::string::npos) << *text;
  EXPECT_EQ(text->find("Rewritten"), std::string::npos) << *text;
  EXPECT_EQ(text->find("Injected"), std::string::npos) << *text;
}

TEST(CallsheetImages, LocalFilesAndPrivateHostsAreNeverFetched) {
  Listener listener;
  const auto fetch = public_remote_images();
  // The explicit std::string elements give the braced list a single element type, which the range
  // loop needs. The last two addresses lead to the same live listener, once by number and once by
  // name, so a check on the literal address alone would not be enough.
  for (const std::string& url :
       {std::string("file:///etc/hostname"), std::string("ftp://example.com/logo.png"),
        "http://127.0.0.1:" + std::to_string(listener.port()) + "/logo.png",
        "http://localhost:" + std::to_string(listener.port()) + "/logo.png"}) {
    EXPECT_EQ(fetch(url), "") << url;
  }
  // An empty result could also come from a fetch that was tried and failed; the listener shows
  // that no connection was made.
  EXPECT_FALSE(listener.was_reached());
}

// A database that answers nothing: stored images cannot be read from it.
class UnreachableDatabase final : public db::Database {
 public:
  // The work passed in is not run, so any lookup of a stored image ends in this error.
  std::expected<void, db::Error> as_caller(const db::Caller&, const db::Work&) override {
    return std::unexpected(db::Error{"08006", "no database in this test", "", ""});
  }
  std::expected<void, db::Error> as_owner(const db::Work&) override {
    return std::unexpected(db::Error{"08006", "no database in this test", "", ""});
  }
};

TEST(CallsheetImages, OnlyAddressesOutsideStorageAreAskedOfTheRemoteFetch) {
  UnreachableDatabase database;
  const StorageImages images(database, "/nonexistent");
  std::vector<std::string> asked;
  // Stands in for the network: it records each address it is asked for, answers https ones with a
  // small data URL and the rest with nothing.
  const RemoteImages remote = [&](const std::string& url) {
    asked.push_back(url);
    return url.starts_with("https://") ? std::string("data:image/png;base64,AAAA") : std::string();
  };
  // One image of each sort: a public address, a local file, a stored image and a picture already
  // inlined. The stored one cannot be read here, so its src becomes empty; the data URL passes
  // through unchanged.
  const std::string html =
      "<img src=\"https://cdn.example/a.png?x=1&amp;y=2\"><img src=\"file:///etc/passwd\">"
      "<img src=\"http://127.0.0.1:54321/storage/v1/object/public/reelmark-assets/logo.png\">"
      "<img src=\"data:image/gif;base64,R0lG\">";
  const db::Caller caller{"authenticated", {{"role", "authenticated"}}};
  EXPECT_EQ(images.inline_html_images(caller, html, &remote),
            "<img src=\"data:image/png;base64,AAAA\"><img src=\"\"><img src=\"\">"
            "<img src=\"data:image/gif;base64,R0lG\">");
  // The stored image's address is not among those asked, even though reading it failed, so there
  // is no fallback to the remote fetch. The first address arrives with &amp; decoded to &, as a
  // browser would request it.
  EXPECT_EQ(asked, (std::vector<std::string>{"https://cdn.example/a.png?x=1&y=2", "file:///etc/passwd"}));
  // Without a remote fetch, an outside address is emptied instead of being left for the browser to
  // load.
  EXPECT_EQ(images.inline_html_images(caller, "<img src=\"https://cdn.example/a.png\">"), "<img src=\"\">");
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
