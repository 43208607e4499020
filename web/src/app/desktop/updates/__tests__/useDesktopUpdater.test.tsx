import { act, render } from "@testing-library/react";
import { toast } from "sonner";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { deferred } from "@/test/deferred";
import { installLayoutShims } from "@/test/viewport";
import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { ALREADY_DOWNLOADING_TEXT, RESTART_BY_HAND_TEXT, UP_TO_DATE_TEXT } from "../desktopUpdater";
import { DOWNLOAD_PROGRESS_EVENT, UPDATE_DIALOG_TITLE } from "../updaterCommands";
import { declinedUpdateKey } from "../updateSettings";
import { useDesktopUpdater } from "../useDesktopUpdater";

const UPDATE = { version: "1.4.0", currentVersion: "0.2.7", date: "2026-12-01T10:00:00Z", body: "Faster exports." };
const PROMPT = "Reelmark 1.4.0 is available.\n\nFaster exports.\n\nUpdate now, or later? Reelmark restarts after installing.";

function Updater() {
  useDesktopUpdater();
  return <Toaster />;
}

// The toast facility shows a change a few timer turns after it is made.
const TOAST_SETTLE_MS = 100;

// Lets promises and timers run, moving the clock by `ms`.
async function elapse(ms = 0) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

// The texts of the toasts on screen, leaving out those already on their way out.
const shownToasts = () => [...document.querySelectorAll('[data-sonner-toast][data-removed="false"]')].map((toast) => toast.textContent);

const commands = (bridge: FakeBridge) => bridge.invoke.mock.calls.map(([name]) => name);
const messages = (bridge: FakeBridge) => bridge.callsOf("plugin:dialog|message");
const pickCheckForUpdates = () =>
  act(() => {
    dispatchMenuAction("check-for-updates");
  });

beforeEach(() => {
  vi.useFakeTimers();
  installLayoutShims();
  sessionStorage.clear();
  vi.spyOn(console, "debug").mockImplementation(() => undefined);
  vi.spyOn(console, "info").mockImplementation(() => undefined);
});

afterEach(async () => {
  await elapse(60_000);
  vi.useRealTimers();
  removeFakeBridge();
  vi.unstubAllGlobals();
});

describe("start-up check", () => {
  it("offers the update 5 s after start and not before", async () => {
    const bridge = installFakeBridge({ "plugin:updater|check": () => Promise.resolve(UPDATE) });
    render(<Updater />);
    await elapse(4_999);
    expect(commands(bridge)).toEqual([]);
    await elapse(1);
    expect(bridge.callsOf("plugin:updater|check")).toEqual([{ timeout: 30_000 }]);
    expect(bridge.callsOf("plugin:dialog|ask")).toEqual([
      { message: PROMPT, title: UPDATE_DIALOG_TITLE, kind: "info", yesLabel: "Update now", noLabel: "Later" },
    ]);
  });

  it("does not check when unmounted before the delay, nor outside the desktop shell", async () => {
    const bridge = installFakeBridge({ "plugin:updater|check": () => Promise.resolve(UPDATE) });
    const { unmount } = render(<Updater />);
    await elapse(3_000);
    unmount();
    await elapse(10_000);
    expect(commands(bridge)).toEqual([]);

    removeFakeBridge();
    render(<Updater />);
    await elapse(10_000);
    expect(commands(bridge)).toEqual([]);
  });

  it("fails silently when the check fails", async () => {
    const bridge = installFakeBridge({ "plugin:updater|check": () => Promise.reject("cannot fetch: the server answered 503") });
    render(<Updater />);
    await elapse(5_000);
    expect(console.debug).toHaveBeenCalledWith("[Updater] Background check skipped or failed:", "cannot fetch: the server answered 503");
    expect(commands(bridge)).toEqual(["plugin:updater|check"]);
  });

  it("says nothing when the running version is the newest", async () => {
    const bridge = installFakeBridge({ "plugin:updater|check": () => Promise.resolve(null) });
    render(<Updater />);
    await elapse(5_000);
    expect(commands(bridge)).toEqual(["plugin:updater|check"]);
  });
});

describe("install", () => {
  it("shows the download's progress, then relaunches once installed", async () => {
    const download = deferred();
    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(true),
      "plugin:updater|download_and_install": () => download.promise,
    });
    render(<Updater />);
    await elapse(5_000);
    await elapse(TOAST_SETTLE_MS);
    expect(shownToasts()).toEqual(["Downloading Reelmark 1.4.0…"]);

    act(() => bridge.deliver(DOWNLOAD_PROGRESS_EVENT, { event: "Started", data: { contentLength: 40_000_000 } }));
    act(() => bridge.deliver(DOWNLOAD_PROGRESS_EVENT, { event: "Progress", data: { chunkLength: 10_000_000 } }));
    await elapse(TOAST_SETTLE_MS);
    expect(shownToasts()).toEqual(["Downloading Reelmark 1.4.0…10.0 MB of 40.0 MB (25%)"]);
    expect(console.info).toHaveBeenCalledWith("[Updater] Download started", "40000000 bytes");
    expect(commands(bridge)).not.toContain("plugin:process|restart");

    act(() => bridge.deliver(DOWNLOAD_PROGRESS_EVENT, { event: "Progress", data: { chunkLength: 30_000_000 } }));
    act(() => bridge.deliver(DOWNLOAD_PROGRESS_EVENT, { event: "Finished" }));
    await elapse(TOAST_SETTLE_MS);
    expect(shownToasts()).toEqual(["Downloading Reelmark 1.4.0…Installing…"]);

    download.resolve(null);
    await elapse(1_000);
    expect(commands(bridge)).toEqual([
      "plugin:updater|check",
      "plugin:dialog|ask",
      "plugin:updater|download_and_install",
      "plugin:process|restart",
    ]);
    expect(shownToasts()).toEqual([]);
    expect(bridge.listenerCount(DOWNLOAD_PROGRESS_EVENT)).toBe(0);
    expect(messages(bridge)).toEqual([]);
  });

  it("keeps the toast away when a progress event arrives after the install finished", async () => {
    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(true),
    });
    // The shell's listener goes away only once the shell has heard of it.
    const listen = bridge.listen;
    bridge.listen = async (event, handler) => {
      await listen(event, handler);
      return () => undefined;
    };
    const loading = vi.spyOn(toast, "loading");
    render(<Updater />);
    await elapse(5_000);
    await elapse(1_000);
    expect(commands(bridge)).toContain("plugin:process|restart");
    const updates = loading.mock.calls.length;
    act(() => bridge.deliver(DOWNLOAD_PROGRESS_EVENT, { event: "Progress", data: { chunkLength: 10 } }));
    await elapse(1_000);
    expect(loading.mock.calls.length).toBe(updates);
    expect(shownToasts()).toEqual([]);
  });

  it.each([
    {
      name: "a failed download explains itself and does not relaunch",
      install: () => Promise.reject("minisign verification failed"),
      restart: () => Promise.resolve(null),
      message: {
        message: "The update's signature could not be verified, so it was not installed. Download the latest version from reelmark.app.",
        kind: "error",
      },
      restarted: false,
    },
    {
      name: "a failed relaunch asks the user to restart",
      install: () => Promise.resolve(null),
      restart: () => Promise.reject("the program could not be started again"),
      message: { message: RESTART_BY_HAND_TEXT, kind: "info" },
      restarted: true,
    },
  ])("$name", async ({ install, restart, message, restarted }) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(true),
      "plugin:updater|download_and_install": install,
      "plugin:process|restart": restart,
    });
    render(<Updater />);
    await elapse(5_000);
    await elapse(1_000);
    expect(messages(bridge)).toEqual([{ ...message, title: UPDATE_DIALOG_TITLE }]);
    expect(commands(bridge).includes("plugin:process|restart")).toBe(restarted);
    expect(shownToasts()).toEqual([]);
  });
});

describe("declining", () => {
  it("keeps the start-up check quiet about that version, while the menu's check still offers it", async () => {
    installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(false),
    });
    const first = render(<Updater />);
    await elapse(5_000);
    expect(sessionStorage.getItem(declinedUpdateKey("1.4.0"))).toBe("1");
    first.unmount();

    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(false),
    });
    render(<Updater />);
    await elapse(5_000);
    expect(commands(bridge)).toEqual(["plugin:updater|check"]);

    pickCheckForUpdates();
    await elapse();
    expect(commands(bridge)).toEqual(["plugin:updater|check", "plugin:updater|check", "plugin:dialog|ask"]);
  });
});

describe("manual check", () => {
  it.each([
    { name: "up to date", check: () => Promise.resolve(null), message: { message: UP_TO_DATE_TEXT, kind: "info" } },
    {
      name: "server unavailable",
      check: () => Promise.reject(new Error("the release server answered HTTP status 503 for https://x/latest.json")),
      message: { message: "The update server is temporarily unavailable. Please try again later.", kind: "warning" },
    },
  ])("$name", async ({ check, message }) => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const bridge = installFakeBridge({ "plugin:updater|check": check });
    render(<Updater />);
    pickCheckForUpdates();
    await elapse();
    expect(messages(bridge)).toEqual([{ ...message, title: UPDATE_DIALOG_TITLE }]);
  });

  it("during a download says one is already running", async () => {
    const download = deferred();
    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => Promise.resolve(true),
      "plugin:updater|download_and_install": () => download.promise,
    });
    render(<Updater />);
    await elapse(5_000);
    pickCheckForUpdates();
    await elapse();
    expect(messages(bridge)).toEqual([{ message: ALREADY_DOWNLOADING_TEXT, title: UPDATE_DIALOG_TITLE, kind: "info" }]);
    expect(bridge.callsOf("plugin:updater|check")).toHaveLength(1);
    download.resolve(null);
  });

  it("is ignored while a prompt is open, and the start-up check yields to a running manual check", async () => {
    const answer = deferred<boolean>();
    const bridge = installFakeBridge({
      "plugin:updater|check": () => Promise.resolve(UPDATE),
      "plugin:dialog|ask": () => answer.promise,
    });
    render(<Updater />);
    pickCheckForUpdates();
    await elapse();
    pickCheckForUpdates();
    await elapse(5_000);
    // One prompt: the second pick met it open, the start-up check met the manual check running.
    expect(commands(bridge)).toEqual(["plugin:updater|check", "plugin:dialog|ask", "plugin:updater|check"]);
    answer.resolve(false);
  });
});
