// The renderer against Debian's real headless Chromium.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>

#include "functions/pdf/renderer.hpp"
#include "loopback_listener.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::Listener;

std::string page(const std::string& body) {
  return "<!doctype html><html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
}

// The renderer is built on first use and shared by the tests that call this, which saves starting
// a browser for each. Its state carries over between them, including the running browser and the
// count of refused requests.
Renderer& shared_renderer() {
  static Renderer renderer(RendererSettings{});
  return renderer;
}

TEST(Renderer, PrintsHtmlWithoutLettingThePageReachTheNetwork) {
  Listener listener;
  const std::string remote = "http://127.0.0.1:" + std::to_string(listener.port());
  // The page tries seven ways out: a linked stylesheet, an imported one, a font, a background, an
  // image, a frame and a script's fetch. Each points to a port that is really listening, so a
  // request that got through would be noticed.
  const std::string html = page("<link rel=\"stylesheet\" href=\"" + remote +
                                "/style.css\">"
                                "<style>@import url('" +
                                remote + "/more.css'); @font-face { font-family: Far; src: url('" + remote +
                                "/far.woff2'); } p { font-family: Far; background: url('" + remote +
                                "/paper.png'); }</style>"
                                "<p>Printed offline</p><img src=\"" +
                                remote +
                                "/logo.png\">"
                                "<iframe src=\"" +
                                remote +
                                "/frame.html\"></iframe>"
                                "<script>fetch('" +
                                remote + "/beacon')</script>");
  auto pdf = shared_renderer().render(html, {});
  ASSERT_TRUE(pdf) << pdf.error().message;
  EXPECT_TRUE(pdf->starts_with("%PDF-"));
  // A count above zero shows that the page did try to load something and was stopped; otherwise an
  // untouched listener could simply mean that nothing was requested.
  EXPECT_GT(shared_renderer().refused_requests(), 0U);
  EXPECT_FALSE(listener.was_reached());
}

TEST(Renderer, PrintsOnlyLinksOfSafeSchemes) {
  // The third link hides its scheme behind a leading space and an encoded tab. Browsers strip both
  // when they parse an address, so it ends up as a javascript: link, and a plain comparison of the
  // attribute's start would miss it.
  auto pdf = shared_renderer().render(
      page("<a href=\"https://safe.example/page\">safe</a> <a href=\"javascript:alert(1)\">script</a> "
           "<a href=\" java&#9;script:alert(2)\">hidden</a> <a href=\"data:text/html,x\">data</a>"),
      {});
  ASSERT_TRUE(pdf) << pdf.error().message;
  // Link targets can be found as plain text in the PDF's bytes. Finding the https one proves that
  // the search works, which gives the two absence checks below their meaning.
  EXPECT_NE(pdf->find("safe.example/page"), std::string::npos);
  EXPECT_EQ(pdf->find("script:"), std::string::npos);
  EXPECT_EQ(pdf->find("data:text"), std::string::npos);
}

TEST(Renderer, StartsANewBrowserWhenTheRunningOneDied) {
  auto first = shared_renderer().render(page("<p>one</p>"), {});
  ASSERT_TRUE(first) << first.error().message;
  const pid_t crashed = shared_renderer().browser_pid();
  // The pid must be positive before it is passed to kill: 0 would signal the test's own process
  // group, and a negative number other processes.
  ASSERT_GT(crashed, 0);
  ::kill(crashed, SIGKILL);
  // The caller does nothing to recover; this same call has to replace the dead browser and still
  // return a PDF.
  auto second = shared_renderer().render(page("<p>two</p>"), {});
  ASSERT_TRUE(second) << second.error().message;
  EXPECT_TRUE(second->starts_with("%PDF-"));
  EXPECT_NE(shared_renderer().browser_pid(), crashed);
}

TEST(Renderer, ARenderThatCannotFinishInTimeFailsSayingSo) {
  // A renderer of its own keeps the short limit away from the shared one. The 40000 rows are there
  // to make the work far longer than 300 ms.
  Renderer hasty(RendererSettings{.timeout = std::chrono::milliseconds(300)});
  std::string rows;
  for (int i = 0; i < 40000; ++i) rows += "<tr><td>row " + std::to_string(i) + "</td><td>cell</td></tr>";
  auto pdf = hasty.render(page("<table>" + rows + "</table>"), {});
  ASSERT_FALSE(pdf);
  EXPECT_EQ(pdf.error().kind, RenderError::Kind::timed_out);
  // The message gives the limit in seconds, so 300 ms reads as 0.3 s.
  EXPECT_EQ(pdf.error().message, "PDF rendering did not finish within 0.3 s");
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
