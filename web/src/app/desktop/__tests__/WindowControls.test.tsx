import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { WindowControls } from "../WindowControls";
import { installFakeBridge, removeFakeBridge, type FakeBridge } from "@/test/fakeBridge";

type Target = { x: number; y: number; width: number; height: number; seq: number };

function targets(bridge: FakeBridge): Target[] {
  return bridge.callsOf("set_snap_layout_target").map((args) => (args as { target: Target }).target);
}

async function settle() {
  await act(async () => {
    await Promise.resolve();
  });
}

let maximized = false;
let bridge: FakeBridge;

beforeEach(() => {
  maximized = false;
  bridge = installFakeBridge({ "plugin:window|is_maximized": () => Promise.resolve(maximized) });
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(new DOMRect(1234.3, 0, 46, 44));
  vi.stubGlobal("devicePixelRatio", 1.5);
});

afterEach(() => {
  cleanup();
  removeFakeBridge();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe("WindowControls", () => {
  it.each([
    ["Minimize", "plugin:window|minimize"],
    ["Maximize", "plugin:window|toggle_maximize"],
    ["Close", "plugin:window|close"],
  ])("%s runs %s", async (label, command) => {
    render(<WindowControls />);
    await settle();
    fireEvent.click(screen.getByRole("button", { name: label }));
    expect(bridge.callsOf(command)).toHaveLength(1);
  });

  it("logs a failed window operation and keeps working", async () => {
    bridge.invoke.mockImplementation((command: string) =>
      command === "plugin:window|close" ? Promise.reject(new Error("not allowed")) : Promise.resolve(false),
    );
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    render(<WindowControls />);
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await settle();
    expect(warn).toHaveBeenCalledWith("[WindowControls] close failed:", expect.any(Error));
  });

  it("reports the maximise button in physical pixels and again after the window is maximised", async () => {
    render(<WindowControls />);
    await settle();
    expect(targets(bridge)[0]).toMatchObject({ x: 1851, y: 0, width: 69, height: 66 });

    maximized = true;
    const before = targets(bridge).length;
    await act(async () => {
      bridge.deliver("window:resized", { width: 1920, height: 1080 });
      await Promise.resolve();
    });
    expect(screen.getByRole("button", { name: "Restore" })).toBeTruthy();
    expect(targets(bridge).length).toBeGreaterThan(before);

    const seqs = targets(bridge).map((target) => target.seq);
    expect([...seqs].sort((a, b) => a - b)).toEqual(seqs);
    expect(new Set(seqs).size).toBe(seqs.length);
  });

  it("looks hovered while the pointer is over the shell's snap overlay", async () => {
    render(<WindowControls />);
    await settle();
    const maximize = screen.getByRole("button", { name: "Maximize" });
    act(() => bridge.deliver("snap-layout-hover", true));
    expect(maximize.getAttribute("data-hovered")).toBe("true");
    act(() => bridge.deliver("snap-layout-hover", false));
    expect(maximize.hasAttribute("data-hovered")).toBe(false);
  });

  it("clears the overlay when the only instance unmounts, not when a superseded one does", async () => {
    const first = render(<WindowControls />);
    const second = render(<WindowControls />);
    await settle();
    const sent = targets(bridge).length;

    first.unmount();
    expect(targets(bridge)).toHaveLength(sent);

    second.unmount();
    const all = targets(bridge);
    const last = all[all.length - 1];
    expect(last).toMatchObject({ x: 0, y: 0, width: 0, height: 0 });
    expect(last?.seq).toBe(Math.max(...all.map((target) => target.seq)));
    expect(bridge.listenerCount("snap-layout-hover")).toBe(0);
    expect(bridge.listenerCount("window:resized")).toBe(0);
  });

  it("renders nothing and calls nothing outside the desktop shell", () => {
    removeFakeBridge();
    const { container } = render(<WindowControls />);
    expect(container.innerHTML).toBe("");
    expect(bridge.invoke).not.toHaveBeenCalled();
  });
});
