/*
 * Prints HTML through a shared browser, one page per render. render() fixes a deadline, takes a
 * slot, gets the running browser or a new one, and lets print() drive a page through setup,
 * content, link clean-up, readiness and the print itself. Each of those commands gets the same
 * deadline, so time lost early shortens what is left. The error kind that print() returns decides
 * whether render() gives up, checks the browser for life or tries once more.
 */
#include "functions/pdf/renderer.hpp"

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Printing starts once the bundled fonts and the inlined images are ready; everything the
// page shows is inside the document, so nothing else is awaited.
constexpr std::string_view ready_expression =
    "document.fonts.ready.then(() => Promise.all(Array.from(document.images, "
    "(image) => image.decode().catch(() => null)))).then(() => true)";

// A printed link stays a link in the PDF, where a viewer may follow it: only addresses of these
// schemes survive, judged as the browser itself parses them (so "java\tscript:" is caught too).
constexpr std::string_view unsafe_links_expression =
    "for (const element of document.querySelectorAll('[href]')) {"
    " let scheme = '';"
    " try { scheme = new URL(element.getAttribute('href'), 'https://relative.invalid/').protocol; } catch {}"
    " if (!['http:', 'https:', 'mailto:', 'tel:'].includes(scheme)) element.removeAttribute('href'); }"
    "true";

// Closes the page however printing ended.
class OpenPage {
 public:
  OpenPage(DevTools& browser, std::string target_id) : browser_(browser), target_id_(std::move(target_id)) {}
  // Posting does not wait, so the clean-up cannot hold up a render whose deadline has passed. The
  // empty session addresses the browser rather than the page.
  ~OpenPage() { browser_.post("Target.closeTarget", {{"targetId", target_id_}}, ""); }
  OpenPage(const OpenPage&) = delete;
  OpenPage& operator=(const OpenPage&) = delete;

 private:
  DevTools& browser_;
  std::string target_id_;
};

}  // namespace

// At least one slot is kept: with a setting of 0 every render would wait until its deadline.
// settings_ is declared before slots_, so it is already filled when read here.
Renderer::Renderer(RendererSettings settings)
    : settings_(std::move(settings)), slots_(std::max(1, settings_.max_concurrent)) {}

Renderer::~Renderer() = default;

std::expected<std::shared_ptr<DevTools>, std::string> Renderer::browser() {
  // The lock is held through the launch, so renders arriving together share one new browser
  // instead of starting one each.
  std::lock_guard lock(browser_mutex_);
  if (browser_ && browser_->alive()) return browser_;
  if (browser_) spdlog::warn("pdf: the browser has exited; starting a new one");
  // Only this reference is dropped. Renders still using the old browser hold their own shared_ptr,
  // and the last one to let go destroys it. If the launch then fails, browser_ stays empty and the
  // next render tries again.
  browser_.reset();
  auto started = DevTools::launch(settings_.executable);
  if (!started) return std::unexpected(started.error());
  browser_ = std::move(*started);
  return browser_;
}

pid_t Renderer::browser_pid() {
  std::lock_guard lock(browser_mutex_);
  return browser_ && browser_->alive() ? browser_->pid() : 0;
}

// The count lives in the DevTools object, so it starts again at 0 with a new browser.
std::uint64_t Renderer::refused_requests() {
  std::lock_guard lock(browser_mutex_);
  return browser_ ? browser_->refused_requests() : 0;
}

std::expected<std::string, CallError> Renderer::print(DevTools& browser, const std::string& html,
                                                      const PrintSetup& setup, Clock::time_point deadline) {
  auto target = browser.call("Target.createTarget", {{"url", "about:blank"}}, "", deadline);
  if (!target) return std::unexpected(target.error());
  // Created as soon as the target exists, so each return below closes the page.
  const OpenPage page(browser, target->value("targetId", ""));
  // With flatten, the page's commands travel over the same pipe and are told apart by the
  // sessionId that DevTools adds to each message.
  auto attached =
      browser.call("Target.attachToTarget", {{"targetId", target->value("targetId", "")}, {"flatten", true}},
                   "", deadline);
  if (!attached) return std::unexpected(attached.error());
  const std::string session = attached->value("sessionId", "");

  const auto step = [&](const std::string& method,
                        nlohmann::json params) -> std::expected<nlohmann::json, CallError> {
    return browser.call(method, std::move(params), session, deadline);
  };
  // Request blocking and the script ban must both be in force before the content is set, while the
  // page is still blank; otherwise the HTML could load or run something first. The pattern "*"
  // pauses every request, and DevTools::read_loop() refuses it.
  if (auto r = step("Fetch.enable", {{"patterns", nlohmann::json::array({{{"urlPattern", "*"}}})}}); !r)
    return std::unexpected(r.error());
  // The HTML carries client-supplied text; none of it may run.
  if (auto r = step("Emulation.setScriptExecutionDisabled", {{"value", true}}); !r) {
    return std::unexpected(r.error());
  }
  auto tree = step("Page.getFrameTree", nlohmann::json::object());
  if (!tree) return std::unexpected(tree.error());
  const std::string frame = (*tree)["frameTree"]["frame"].value("id", "");
  if (auto r = step("Page.setDocumentContent", {{"frameId", frame}, {"html", html}}); !r) {
    return std::unexpected(r.error());
  }
  // Has to run after the content is set and before printing, since it edits the links in the
  // loaded page.
  if (auto r = step("Runtime.evaluate", {{"expression", unsafe_links_expression}, {"returnByValue", true}});
      !r) {
    return std::unexpected(r.error());
  }
  // awaitPromise holds back the answer until the promise settles; without it printing could start
  // too early. An image that cannot be decoded is turned into null by the expression, so it does
  // not end the wait for the others.
  if (auto r = step("Runtime.evaluate",
                    {{"expression", ready_expression}, {"awaitPromise", true}, {"returnByValue", true}});
      !r) {
    return std::unexpected(r.error());
  }
  // One of the two is enough to switch both on, and the one left empty then gets a blank span.
  const bool header_footer = !setup.header_html.empty() || !setup.footer_html.empty();
  auto printed = step("Page.printToPDF",
                      {{"landscape", setup.landscape},
                       {"printBackground", true},
                       {"paperWidth", setup.paper_width},
                       {"paperHeight", setup.paper_height},
                       {"marginTop", setup.margins.top},
                       {"marginRight", setup.margins.right},
                       {"marginBottom", setup.margins.bottom},
                       {"marginLeft", setup.margins.left},
                       {"displayHeaderFooter", header_footer},
                       // An empty template would print the browser's own.
                       {"headerTemplate", setup.header_html.empty() ? "<span></span>" : setup.header_html},
                       {"footerTemplate", setup.footer_html.empty() ? "<span></span>" : setup.footer_html},
                       {"preferCSSPageSize", false},
                       {"transferMode", "ReturnAsBase64"}});
  if (!printed) return std::unexpected(printed.error());
  // The PDF arrives as base64 text because the protocol's messages are JSON.
  auto bytes = encoding::from_base64(printed->value("data", ""), encoding::Base64::standard);
  if (!bytes)
    return std::unexpected(CallError{CallError::Kind::failed, "the browser's PDF could not be decoded"});
  return std::move(*bytes);
}

// The check has its own five seconds, as the render's deadline is already spent. Killing the
// browser also fails the calls of other renders in it with browser_gone, which lets those on their
// first attempt retry.
void Renderer::stop_if_stuck(DevTools& browser) {
  // A browser that cannot even say its version is stuck; the next render starts a new one.
  if (!browser.call("Browser.getVersion", nlohmann::json::object(), "",
                    Clock::now() + std::chrono::seconds(5))) {
    spdlog::warn("pdf: the browser does not answer; stopping it");
    browser.kill();
  }
}

std::expected<std::string, RenderError> Renderer::render(const std::string& html, const PrintSetup& setup) {
  const auto deadline = Clock::now() + settings_.timeout;
  // The setting is in milliseconds: 30000 reads "30 s" and 1500 reads "1.5 s".
  const std::string timed_out = fmt::format("PDF rendering did not finish within {:g} s",
                                            static_cast<double>(settings_.timeout.count()) / 1000);
  if (!slots_.try_acquire_until(deadline)) {
    return std::unexpected(
        RenderError{RenderError::Kind::timed_out, timed_out + " (every renderer was busy)"});
  }
  // Made only after a slot was acquired, so the release on each way out matches exactly one
  // acquire.
  struct Slot {
    std::counting_semaphore<>& slots;
    ~Slot() { slots.release(); }
  } slot{slots_};

  for (int attempt = 0;; ++attempt) {
    // Asked for again on each attempt, so that a retry gets a new browser once the old one is no
    // longer alive.
    auto browser = this->browser();
    if (!browser) return std::unexpected(RenderError{RenderError::Kind::failed, browser.error()});
    auto pdf = print(**browser, html, setup, deadline);
    if (pdf) return std::move(*pdf);
    switch (pdf.error().kind) {
      case CallError::Kind::timed_out:
        stop_if_stuck(**browser);
        return std::unexpected(RenderError{RenderError::Kind::timed_out, timed_out});
      case CallError::Kind::browser_gone:
        // continue moves the for loop on to attempt 1, which keeps the original deadline. A second
        // loss of the browser ends the render.
        if (attempt == 0 && Clock::now() < deadline) continue;
        return std::unexpected(
            RenderError{RenderError::Kind::failed, "the PDF renderer stopped while printing"});
      case CallError::Kind::failed:
        return std::unexpected(
            RenderError{RenderError::Kind::failed, "the PDF could not be printed: " + pdf.error().message});
    }
  }
}

}  // namespace reelmark::backend::functions::pdf
