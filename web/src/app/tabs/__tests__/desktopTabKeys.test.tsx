import { act, render } from "@testing-library/react";
import { Outlet, createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { DesktopTabsProvider, useDesktopTabs, type DesktopTabsContextValue } from "../DesktopTabsProvider";
import { tabKeyCommand } from "../useDesktopTabKeys";

describe("tab key commands", () => {
  const press = (code: string, mods: Partial<Record<"ctrlKey" | "metaKey" | "altKey" | "shiftKey", boolean>> = {}) => ({
    code,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    shiftKey: false,
    ...mods,
  });

  it.each([
    ["Ctrl+T on Linux", press("KeyT", { ctrlKey: true }), "linux", { kind: "open-picker" }],
    ["Ctrl+W on Windows", press("KeyW", { ctrlKey: true }), "windows", { kind: "close-current" }],
    ["Ctrl+\\", press("Backslash", { ctrlKey: true }), "linux", { kind: "toggle-split" }],
    ["Ctrl+3", press("Digit3", { ctrlKey: true }), "linux", { kind: "open-group", index: 3 }],
    ["Ctrl+Shift+W on Linux", press("KeyW", { ctrlKey: true, shiftKey: true }), "linux", { kind: "close-window" }],
    ["Cmd+Shift+W on the Mac", press("KeyW", { metaKey: true, shiftKey: true }), "mac", null],
    ["Ctrl+Shift+T", press("KeyT", { ctrlKey: true, shiftKey: true }), "linux", null],
    ["Cmd+W on Linux", press("KeyW", { metaKey: true }), "linux", null],
    ["Ctrl+Cmd+W on the Mac", press("KeyW", { metaKey: true, ctrlKey: true }), "mac", null],
    ["Ctrl+Alt+W", press("KeyW", { ctrlKey: true, altKey: true }), "linux", null],
    ["Ctrl+0", press("Digit0", { ctrlKey: true }), "linux", null],
  ] as const)("%s", (_name, event, platform, expected) => {
    expect(tabKeyCommand(event, platform)).toEqual(expected);
  });
});

let tabs: DesktopTabsContextValue | null = null;
function Probe() {
  tabs = useDesktopTabs();
  return null;
}

function start(url: string) {
  const router = createMemoryRouter(
    [
      {
        element: (
          <DesktopTabsProvider>
            <Probe />
            <Outlet />
          </DesktopTabsProvider>
        ),
        children: [{ path: "*", element: null }],
      },
    ],
    { initialEntries: [url] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

function ctrl(code: string): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { code, ctrlKey: true, bubbles: true, cancelable: true });
  act(() => {
    document.body.dispatchEvent(event);
  });
  return event;
}

describe("tab keys in the desktop shell", () => {
  let bridge: FakeBridge;
  beforeEach(() => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (X11; Linux x86_64)");
    bridge = installFakeBridge();
  });
  afterEach(() => {
    removeFakeBridge();
    vi.restoreAllMocks();
    tabs = null;
  });

  it("numbers the Documents group first, then the projects, and swallows a digit beyond them", async () => {
    const router = start("/document/W");
    await act(async () => tabs?.openWorkspaceDoc({ id: "W", title: "Notes", type: "richdoc" }));
    await act(() => router.navigate("/project/A/gear"));
    await act(() => router.navigate("/project/B/script"));
    ctrl("Digit2");
    expect(router.state.location.pathname).toBe("/project/A/gear");
    ctrl("Digit1");
    expect(router.state.location.pathname).toBe("/document/W");
    ctrl("Digit3");
    expect(router.state.location.pathname).toBe("/project/B/script");
    const beyond = ctrl("Digit9");
    expect(beyond.defaultPrevented).toBe(true);
    expect(router.state.location.pathname).toBe("/project/B/script");
  });

  it("opens the picker, closes the window and takes the menu's Close Tab like Ctrl+W", async () => {
    const router = start("/project/A/gear");
    await act(() => router.navigate("/project/B/script"));
    ctrl("KeyT");
    expect(tabs?.pickerOpen).toBe(true);
    act(() => {
      window.dispatchEvent(new KeyboardEvent("keydown", { code: "KeyW", ctrlKey: true, shiftKey: true }));
    });
    expect(bridge.callsOf("plugin:window|close")).toHaveLength(1);
    act(() => dispatchMenuAction("close-tab"));
    expect(router.state.location.pathname).toBe("/project/A/gear");
    expect(tabs?.groupIds).toEqual(["A"]);
  });

  it("leaves Ctrl+\\ alone without an open project", () => {
    start("/settings");
    expect(ctrl("Backslash").defaultPrevented).toBe(false);
  });
});
