import { act, cleanup, render, screen } from "@testing-library/react";
import { useRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { BarButton } from "../BarButton";
import { collapseAtWidth, TOPBAR_EXPANDED, type TopbarCollapse } from "../topbarCollapse";
import { TopbarCollapseProvider } from "../TopbarCollapseProvider";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("collapseAtWidth", { timeout: SLOW_UI_MS }, () => {
  it("switches a flag on at its threshold and off only 20 px above it", () => {
    const widths = [1200, 924, 943, 944];
    const seen: boolean[] = [];
    let model: TopbarCollapse = TOPBAR_EXPANDED;
    for (const width of widths) {
      model = collapseAtWidth(model, width);
      seen.push(model.rightPrimaryIconOnly);
    }
    expect(seen).toEqual([false, true, true, false]);
  });

  it.each([
    [1081, { rightSecondaryIconOnly: false, switcherCollapsed: false, rightPrimaryIconOnly: false }],
    [1080, { rightSecondaryIconOnly: true, switcherCollapsed: false, rightPrimaryIconOnly: false }],
    [976, { rightSecondaryIconOnly: true, switcherCollapsed: true, rightPrimaryIconOnly: false }],
    [900, { rightSecondaryIconOnly: true, switcherCollapsed: true, rightPrimaryIconOnly: true }],
  ])("from expanded at %i px", (width, expected) => {
    expect(collapseAtWidth(TOPBAR_EXPANDED, width)).toEqual(expected);
  });

  it("keeps the same object when no flag changes", () => {
    expect(collapseAtWidth(TOPBAR_EXPANDED, 1500)).toBe(TOPBAR_EXPANDED);
  });
});

type ResizeCallback = (entries: Array<{ contentRect: { width: number } }>) => void;

function installResizeObserver() {
  const callbacks: ResizeCallback[] = [];
  class FakeResizeObserver {
    constructor(callback: ResizeCallback) {
      callbacks.push(callback);
    }
    observe() {}
    disconnect() {}
  }
  vi.stubGlobal("ResizeObserver", FakeResizeObserver);
  return (width: number) => act(() => callbacks.forEach((cb) => cb([{ contentRect: { width } }])));
}

function Bar({ width, animating = false }: { width: number; animating?: boolean }) {
  const ref = useRef<HTMLDivElement>(null);
  return (
    <div
      ref={(el) => {
        ref.current = el;
        if (el) el.getBoundingClientRect = () => ({ width }) as DOMRect;
      }}
    >
      <TopbarCollapseProvider observeRef={ref} sidebarAnimating={animating}>
        <BarButton icon={<svg />} label="Share" role="primary" />
        <BarButton icon={<svg />} label="Export" />
      </TopbarCollapseProvider>
    </div>
  );
}

describe("TopbarCollapseProvider with BarButton", { timeout: SLOW_UI_MS }, () => {
  afterEach(() => vi.unstubAllGlobals());

  it("folds a button without a role with the secondary flag, the primary one later", () => {
    const resize = installResizeObserver();
    render(<Bar width={1000} />);
    expect(screen.getByRole("button", { name: "Share" })).toHaveTextContent("Share");
    expect(screen.getByRole("button", { name: "Export" })).not.toHaveTextContent("Export");
    resize(900);
    expect(screen.getByRole("button", { name: "Share" })).not.toHaveTextContent("Share");
  });

  it("ignores resizes during the sidebar animation and measures again after it", () => {
    const resize = installResizeObserver();
    const { rerender } = render(<Bar width={1200} animating />);
    resize(900);
    expect(screen.getByRole("button", { name: "Export" })).toHaveTextContent("Export");
    rerender(<Bar width={900} animating={false} />);
    expect(screen.getByRole("button", { name: "Export" })).not.toHaveTextContent("Export");
  });

  it("names a folded button in a tooltip, and a labelled one not at all", async () => {
    const resize = installResizeObserver();
    render(<Bar width={1000} />);
    act(() => screen.getByRole("button", { name: "Share" }).focus());
    expect(screen.queryByRole("tooltip")).toBeNull();
    resize(900);
    act(() => screen.getByRole("button", { name: "Export" }).focus());
    expect(await screen.findByRole("tooltip")).toHaveTextContent("Export");
  });

  it("keeps the defaults without a resize observer", () => {
    vi.stubGlobal("ResizeObserver", undefined);
    render(<Bar width={500} />);
    expect(screen.getByRole("button", { name: "Export" })).toHaveTextContent("Export");
  });
});
