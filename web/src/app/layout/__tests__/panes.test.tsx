import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect, useState, type ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { BarControlsProvider, useBarControls } from "@/components/frame/BarControls";
import { PageDrawersProvider, ShellPageDrawers, usePageDrawers, type PageDrawerSet } from "@/components/frame/PageDrawers";
import { PaneBarControls } from "../PaneBarControls";
import { PaneDrawerHost } from "../PaneDrawerHost";
import { PaneDrawersScope } from "../PaneDrawersScope";
import { planPaneDrawers } from "../paneDrawerLayout";

// --- bar controls ---------------------------------------------------------------------------

function FrameBar() {
  const { controls, mobileCount, navHidden } = useBarControls();
  return (
    <output data-testid="frame-bar">
      {controls}|{mobileCount ?? "-"}|{navHidden ? "hidden" : "shown"}
    </output>
  );
}

function PageWithControls({ name }: { name: string }) {
  const { setControls, setMobileCount, setNavHidden } = useBarControls();
  const [count, setCount] = useState(1);
  useEffect(() => {
    setControls(<span>{name} controls</span>);
    setNavHidden(true);
    return () => setControls(null);
  }, [name, setControls, setNavHidden]);
  useEffect(() => setMobileCount(count), [count, setMobileCount]);
  return <button onClick={() => setCount((n) => n + 1)}>more {name}</button>;
}

function Panes({ active, order = ["A", "B"], mounted = ["A", "B"] }: { active: string; order?: string[]; mounted?: string[] }) {
  return (
    <BarControlsProvider>
      <FrameBar />
      {order
        .filter((name) => mounted.includes(name))
        .map((name) => (
          <PaneBarControls key={name} active={active === name}>
            <PageWithControls name={name} />
          </PaneBarControls>
        ))}
    </BarControlsProvider>
  );
}

const frameBar = () => screen.getByTestId("frame-bar").textContent;

describe("PaneBarControls", () => {
  it.each([[["A", "B"]], [["B", "A"]]])("shows only the active pane's controls in the frame, panes in order %j", (order) => {
    const { rerender } = render(<Panes active="A" order={order} />);
    expect(frameBar()).toBe("A controls|1|hidden");
    rerender(<Panes active="B" order={order} />);
    expect(frameBar()).toBe("B controls|1|hidden");
    rerender(<Panes active="A" order={order} />);
    expect(frameBar()).toBe("A controls|1|hidden");
  });

  it("copies every later change of the active pane", async () => {
    render(<Panes active="A" />);
    await userEvent.click(screen.getByRole("button", { name: "more A" }));
    expect(frameBar()).toBe("A controls|2|hidden");
    await userEvent.click(screen.getByRole("button", { name: "more B" }));
    expect(frameBar()).toBe("A controls|2|hidden");
  });

  it("resets the frame when the active pane unmounts, and not when an inactive one does", () => {
    const { rerender } = render(<Panes active="A" />);
    rerender(<Panes active="A" mounted={["A"]} />);
    expect(frameBar()).toBe("A controls|1|hidden");
    rerender(<Panes active="A" mounted={[]} />);
    expect(frameBar()).toBe("|-|shown");
  });

  it("resets the frame when no pane is active", () => {
    const { rerender } = render(<Panes active="A" />);
    rerender(<Panes active="none" />);
    expect(frameBar()).toBe("|-|shown");
  });
});

// --- drawers --------------------------------------------------------------------------------

function PageWithDrawers({ name, drawers }: { name: string; drawers: PageDrawerSet }) {
  const { setDrawers, toggleLeft } = usePageDrawers();
  useEffect(() => {
    setDrawers(drawers);
    return () => setDrawers({});
  }, [drawers, setDrawers]);
  return <button onClick={toggleLeft}>toggle {name}</button>;
}

const scenes: PageDrawerSet = { left: { id: "scenes", content: <p>Scene list</p>, defaultOpen: true, hideEdgeToggle: true } };
const notes: PageDrawerSet = { left: { id: "notes", content: <p>Notes</p>, defaultOpen: true, hideEdgeToggle: true } };

function ShellPanes({ active, mounted = ["A", "B"] }: { active: string; mounted?: string[] }) {
  const panes: Record<string, PageDrawerSet> = { A: scenes, B: notes };
  return (
    <PageDrawersProvider>
      <ShellPageDrawers>
        {mounted.map((name) => (
          <PaneDrawersScope key={name} active={active === name}>
            <PageWithDrawers name={name} drawers={panes[name]!} />
          </PaneDrawersScope>
        ))}
      </ShellPageDrawers>
    </PageDrawersProvider>
  );
}

describe("PaneDrawersScope with the shell's drawers", () => {
  it("lends the active pane's drawers to the shell and takes them back", () => {
    const { rerender } = render(<ShellPanes active="A" />);
    expect(screen.getByText("Scene list")).toBeInTheDocument();
    expect(screen.queryByText("Notes")).toBeNull();
    rerender(<ShellPanes active="B" />);
    expect(screen.getByText("Notes")).toBeInTheDocument();
    expect(screen.queryByText("Scene list")).toBeNull();
    rerender(<ShellPanes active="B" mounted={["B"]} />);
    expect(screen.getByText("Notes")).toBeInTheDocument();
    rerender(<ShellPanes active="B" mounted={[]} />);
    expect(screen.queryByText("Notes")).toBeNull();
  });

  it("shares the shell's open state", async () => {
    render(<ShellPanes active="A" />);
    await userEvent.click(screen.getByRole("button", { name: "toggle A" }));
    expect(screen.queryByText("Scene list")).toBeNull();
  });
});

// A pane page that counts its own mounts, to show that drawers coming and going keep it alive.
let mounts = 0;
function CountingPage({ drawers }: { drawers: PageDrawerSet }) {
  useEffect(() => {
    mounts += 1;
  }, []);
  return <PageWithDrawers name="page" drawers={drawers} />;
}

describe("ShellPageDrawers", () => {
  beforeEach(() => {
    mounts = 0;
  });

  it("keeps the page mounted when it sets and clears drawers", () => {
    const { rerender } = render(
      <PageDrawersProvider>
        <ShellPageDrawers>
          <CountingPage drawers={{}} />
        </ShellPageDrawers>
      </PageDrawersProvider>,
    );
    for (const drawers of [scenes, {}, notes]) {
      rerender(
        <PageDrawersProvider>
          <ShellPageDrawers>
            <CountingPage drawers={drawers} />
          </ShellPageDrawers>
        </PageDrawersProvider>,
      );
    }
    expect(screen.getByText("Notes")).toBeInTheDocument();
    expect(mounts).toBe(1);
  });
});

describe("planPaneDrawers", () => {
  const side = (shown: boolean, width = 240) => ({ shown, width });
  it.each([
    ["one drawer leaves room", 700, { left: side(true) }, null, { mode: "flow", suppressed: null, cap: 596 }],
    ["two drawers in a wide pane", 1200, { left: side(true), right: side(true) }, "right", { mode: "flow", suppressed: null, cap: 1096 }],
    [
      "two drawers in 600 px, right opened last",
      600,
      { left: side(true), right: side(true) },
      "right",
      { mode: "overlay", suppressed: "left", cap: 496 },
    ],
    [
      "two drawers in 600 px, left opened last",
      600,
      { left: side(true), right: side(true) },
      "left",
      { mode: "overlay", suppressed: "right", cap: 496 },
    ],
    ["one drawer in 600 px leaves 352 px", 600, { left: side(true) }, "left", { mode: "overlay", suppressed: null, cap: 496 }],
    ["closed drawers take nothing", 400, { left: side(false), right: side(false) }, null, { mode: "flow", suppressed: null, cap: 296 }],
    ["a wide drawer counts at its cap", 470, { right: side(true, 720) }, "right", { mode: "overlay", suppressed: null, cap: 366 }],
    [
      "an unmeasured pane stays in the flow",
      0,
      { left: side(true), right: side(true) },
      "left",
      { mode: "flow", suppressed: null, cap: undefined },
    ],
  ] as const)("%s", (_case, width, sides, last, expected) => {
    expect(planPaneDrawers(width, sides, last)).toEqual(expected);
  });
});

type ResizeCallback = (entries: Array<{ contentRect: { width: number } }>) => void;

describe("PaneDrawerHost", () => {
  let resize: (width: number) => void = () => {};
  let hostWidth = 0;

  beforeEach(() => {
    const callbacks: ResizeCallback[] = [];
    vi.stubGlobal(
      "ResizeObserver",
      class {
        constructor(callback: ResizeCallback) {
          callbacks.push(callback);
        }
        observe() {}
        disconnect() {}
      },
    );
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      return { width: this.hasAttribute("data-pane-drawer-host") ? hostWidth : 0 } as DOMRect;
    });
    resize = (width) => {
      hostWidth = width;
      act(() => callbacks.forEach((callback) => callback([{ contentRect: { width } }])));
    };
  });

  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    localStorage.clear();
  });

  const both: PageDrawerSet = {
    left: { id: "outline", content: <p>Outline</p>, defaultOpen: true, toggleLabel: "Outline" },
    right: { id: "comments", content: <p>Comments</p>, toggleLabel: "Comments" },
  };

  function PanePage({ drawers, children }: { drawers: PageDrawerSet; children?: ReactNode }) {
    const { setDrawers } = usePageDrawers();
    useEffect(() => setDrawers(drawers), [drawers, setDrawers]);
    return <>{children}</>;
  }

  function Pane({ drawers }: { drawers: PageDrawerSet }) {
    return (
      <TooltipProvider>
        <PageDrawersProvider>
          <ShellPageDrawers>
            <PaneDrawersScope active scope="pane">
              <PaneDrawerHost>
                <PanePage drawers={drawers}>
                  <p>Pane content</p>
                </PanePage>
              </PaneDrawerHost>
            </PaneDrawersScope>
          </ShellPageDrawers>
        </PageDrawersProvider>
      </TooltipProvider>
    );
  }

  const host = () => document.querySelector("[data-pane-drawer-host]")!;

  it("lays out nothing of its own without drawers", () => {
    hostWidth = 800;
    render(<Pane drawers={{}} />);
    expect(host()).toHaveAttribute("data-pane-drawer-passthrough", "1");
    expect(screen.getByText("Pane content")).toBeInTheDocument();
  });

  it("shows the drawer opened last when two do not fit, and both again once the pane widens", async () => {
    hostWidth = 640;
    render(<Pane drawers={both} />);
    expect(host()).toHaveAttribute("data-pane-drawer-passthrough", "0");
    expect(screen.getByText("Outline")).toBeInTheDocument();
    expect(host()).toHaveAttribute("data-drawer-mode", "flow");

    await userEvent.click(screen.getByRole("button", { name: "Comments" }));
    expect(host()).toHaveAttribute("data-drawer-mode", "overlay");
    expect(host()).toHaveAttribute("data-drawer-suppressed", "left");
    expect(screen.getByText("Comments")).toBeInTheDocument();
    expect(screen.queryByText("Outline")).toBeNull();
    expect(document.querySelector('[data-drawer-overlay="right"]')).toHaveTextContent("Comments");

    resize(1200);
    expect(host()).toHaveAttribute("data-drawer-mode", "flow");
    expect(host()).toHaveAttribute("data-drawer-suppressed", "");
    expect(screen.getByText("Outline")).toBeInTheDocument();
    expect(screen.getByText("Comments")).toBeInTheDocument();
    expect(document.querySelector("[data-drawer-overlay]")).toBeNull();
  });

  it("caps a drawer at the pane's width less the reserve", () => {
    hostWidth = 300;
    render(<Pane drawers={{ left: { id: "outline", content: <p>Outline</p>, defaultOpen: true, defaultWidth: 280 } }} />);
    const panel = document.querySelector('[data-flush-drawer="left"]') as HTMLElement;
    expect(panel.style.width).toBe(`${300 - 104 + 8}px`);
  });

  it("counts a width the user dragged inside the pane", () => {
    hostWidth = 900;
    const wide: PageDrawerSet = { right: { id: "comments", content: <p>Comments</p>, defaultOpen: true, resizable: true, maxWidth: 720 } };
    render(<Pane drawers={wide} />);
    expect(host()).toHaveAttribute("data-drawer-mode", "flow");
    const handle = screen.getByRole("separator", { name: "Resize drawer" });
    act(() => void handle.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, clientX: 500 })));
    act(() => void document.dispatchEvent(new MouseEvent("pointermove", { clientX: 200 })));
    act(() => void document.dispatchEvent(new MouseEvent("pointerup", {})));
    expect(localStorage.getItem("reelmark-flushdrawer-width:comments")).toBe("540");
    expect(host()).toHaveAttribute("data-drawer-mode", "overlay");
  });

  it("leaves the shell's drawers alone", () => {
    hostWidth = 800;
    render(<Pane drawers={both} />);
    expect(screen.getAllByText("Outline")).toHaveLength(1);
    expect(document.querySelectorAll("[data-flush-drawer]")).toHaveLength(2);
  });
});
