import { renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { openExternal, parseExternalUrl } from "../externalLinks";
import { useExternalLinkInterceptor } from "../useExternalLinkInterceptor";

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe("parseExternalUrl", () => {
  it.each([
    ["https://reelmark.app/help", false, "https://reelmark.app/help"],
    ["http://example.com", false, "http://example.com/"],
    ["mailto:crew@example.com", false, null],
    ["mailto:crew@example.com", true, "mailto:crew@example.com"],
    ["file:///etc/passwd", true, null],
    ["javascript:alert(1)", true, null],
    ["reelmark://auth/callback", true, null],
    ["/project/1", true, null],
    ["not a url", true, null],
    [42, true, null],
    [null, true, null],
  ])("%s (mailto allowed: %s) gives %s", (value, allowMailto, expected) => {
    expect(parseExternalUrl(value, { allowMailto })?.href ?? null).toBe(expected);
  });
});

describe("openExternal", () => {
  it("opens web links through the shell inside the desktop shell", () => {
    const bridge = installFakeBridge();
    openExternal("https://reelmark.app/help?x=1");
    expect(bridge.callsOf("plugin:shell|open")).toEqual([{ path: "https://reelmark.app/help?x=1" }]);
  });

  it("opens a new browsing context without opener or referrer elsewhere", () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    openExternal("mailto:crew@example.com", { allowMailto: true });
    expect(open).toHaveBeenCalledWith("mailto:crew@example.com", "_blank", "noopener,noreferrer");
  });

  it.each([
    ["file:///home/user/.bashrc", {}, "[platform] refused to open a URL that is not http or https:"],
    ["mailto:crew@example.com", {}, "[platform] refused to open a URL that is not http or https:"],
    ["smb://server/share", { allowMailto: true }, "[platform] refused to open a URL that is not http or https or mailto::"],
  ])("refuses %s with a warning and opens nothing", (url, options, warning) => {
    const bridge = installFakeBridge();
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(() => openExternal(url, options)).not.toThrow();
    expect(warn).toHaveBeenCalledWith(warning, url);
    expect(bridge.invoke).not.toHaveBeenCalled();
    expect(open).not.toHaveBeenCalled();
  });

  it("warns and tells the user when the shell cannot open the link", async () => {
    dismissToast();
    const bridge = installFakeBridge({ "plugin:shell|open": () => Promise.reject(new Error("no handler")) });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    openExternal("https://reelmark.app");
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith("[platform] the system could not open the link:", expect.any(Error)));
    expect(bridge.invoke).toHaveBeenCalledOnce();
    expect(getToasts().map(({ title, description }) => ({ title, description }))).toEqual([
      { title: "Could not open the link", description: "No browser on this computer opened https://reelmark.app/" },
    ]);
  });
});

describe("useExternalLinkInterceptor", () => {
  let bridge: FakeBridge;

  beforeEach(() => {
    bridge = installFakeBridge();
  });

  // Whether the click reached the window cancelled; the window then cancels it too, so the test
  // document never tries to follow a link.
  function clickLink(attributes: Record<string, string>, init: MouseEventInit = {}): { defaultPrevented: boolean } {
    let defaultPrevented = false;
    const settle = (event: Event) => {
      defaultPrevented = event.defaultPrevented;
      event.preventDefault();
    };
    window.addEventListener("click", settle);
    const link = document.createElement("a");
    for (const [name, value] of Object.entries(attributes)) link.setAttribute(name, value);
    const inner = document.createElement("span");
    link.appendChild(inner);
    document.body.appendChild(link);
    const event = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0, ...init });
    inner.dispatchEvent(event);
    link.remove();
    window.removeEventListener("click", settle);
    return { defaultPrevented };
  }

  it.each([
    [{ href: "https://example.com/a", target: "_blank" }, {}, true],
    [{ href: "https://example.com/a", target: "_BLANK" }, {}, true],
    [{ href: `${window.location.origin}/project/1`, target: "_blank" }, {}, false],
    [{ href: "/project/1", target: "_blank" }, {}, false],
    [{ href: "https://example.com/a" }, {}, false],
    [{ href: "https://example.com/a", target: "_blank", download: "" }, {}, false],
    [{ href: "mailto:crew@example.com", target: "_blank" }, {}, false],
    [{ href: "https://example.com/a", target: "_blank" }, { button: 1 }, false],
  ])("link %o with %o goes to the system browser: %s", (attributes, init, opened) => {
    renderHook(() => useExternalLinkInterceptor());
    const event = clickLink(attributes, init);
    expect(event.defaultPrevented).toBe(opened);
    expect(bridge.callsOf("plugin:shell|open")).toEqual(opened ? [{ path: attributes.href }] : []);
  });

  it("leaves a click that another handler cancelled alone", () => {
    renderHook(() => useExternalLinkInterceptor());
    const cancel = (event: Event) => event.preventDefault();
    document.body.addEventListener("click", cancel);
    clickLink({ href: "https://example.com/a", target: "_blank" });
    document.body.removeEventListener("click", cancel);
    expect(bridge.invoke).not.toHaveBeenCalled();
  });

  it("stops listening on unmount and never listens outside the desktop shell", () => {
    const { unmount } = renderHook(() => useExternalLinkInterceptor());
    unmount();
    expect(clickLink({ href: "https://example.com/a", target: "_blank" }).defaultPrevented).toBe(false);
    removeFakeBridge();
    renderHook(() => useExternalLinkInterceptor());
    expect(clickLink({ href: "https://example.com/a", target: "_blank" }).defaultPrevented).toBe(false);
  });
});
