import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { useEffect } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { BarButton } from "@/components/primitives/Button";
import { TooltipProvider } from "@/components/primitives/Tooltip";
import { BarControlsProvider, useBarControls } from "@/components/frame/BarControls";
import { PageDrawersProvider } from "@/components/frame/PageDrawers";
import { ShellLayout } from "../ShellLayout";
import { GlobalUndoProvider, undoKind, useUndoScopes, type UndoScope } from "@/components/frame/GlobalUndo";
import { SidePanel } from "@/components/frame/SidePanel";
import { useSidebarCollapse } from "../sidebarCollapse";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
  localStorage.clear();
});

describe("undo keys", () => {
  it.each([
    [{ key: "z", ctrlKey: true }, "undo"],
    [{ key: "Z", metaKey: true }, "undo"],
    [{ key: "z", ctrlKey: true, shiftKey: true }, "redo"],
    [{ key: "Z", metaKey: true, shiftKey: true }, "redo"],
    [{ key: "y", ctrlKey: true }, "redo"],
    [{ key: "Y", metaKey: true, shiftKey: true }, "redo"],
    [{ key: "z" }, null],
    [{ key: "x", ctrlKey: true }, null],
  ])("%j is %s", (event, kind) => {
    expect(undoKind({ metaKey: false, ctrlKey: false, shiftKey: false, ...event })).toBe(kind);
  });
});

function Scope({ id, scope }: { id: string; scope: UndoScope }) {
  const scopes = useUndoScopes();
  useEffect(() => scopes?.registerScope(id, scope), [scopes, id, scope]);
  return null;
}

function press(init: KeyboardEventInit): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
  act(() => void window.dispatchEvent(event));
  return event;
}

describe("GlobalUndoProvider", () => {
  it("redoes through the highest priority scope that accepts, and leaves the key alone when none does", () => {
    const calls: string[] = [];
    const scope = (name: string, accepts: boolean, priority?: number): UndoScope => ({
      undo: () => (calls.push(`${name} undo`), accepts),
      redo: () => (calls.push(`${name} redo`), accepts),
      priority,
    });
    const { rerender } = render(
      <GlobalUndoProvider>
        <Scope id="page" scope={scope("page", true)} />
        <Scope id="dialog" scope={scope("dialog", false, 10)} />
        <Scope id="editor" scope={scope("editor", true, 5)} />
      </GlobalUndoProvider>,
    );
    expect(press({ key: "y", ctrlKey: true }).defaultPrevented).toBe(true);
    expect(calls).toEqual(["dialog redo", "editor redo"]);

    calls.length = 0;
    rerender(
      <GlobalUndoProvider>
        <Scope id="page" scope={scope("page", false)} />
      </GlobalUndoProvider>,
    );
    expect(press({ key: "z", ctrlKey: true }).defaultPrevented).toBe(false);
    expect(calls).toEqual(["page undo"]);
  });

  it("lets only the first of two providers handle a key", () => {
    const outer = { undo: vi.fn(() => true), redo: vi.fn(() => true) };
    const inner = { undo: vi.fn(() => true), redo: vi.fn(() => true) };
    render(
      <GlobalUndoProvider>
        <Scope id="root" scope={outer} />
        <GlobalUndoProvider>
          <Scope id="project" scope={inner} />
        </GlobalUndoProvider>
      </GlobalUndoProvider>,
    );
    press({ key: "z", metaKey: true });
    expect(outer.undo.mock.calls.length + inner.undo.mock.calls.length).toBe(1);
  });

  it("answers null outside a provider", () => {
    expect(renderHook(() => useUndoScopes()).result.current).toBeNull();
  });
});

describe("SidePanel", () => {
  const outerWidth = (container: HTMLElement) => (container.querySelector("[data-flush-drawer]") as HTMLElement).style.width;

  it.each([
    ["no stored width", null, "408px"],
    ["a stored width", "500", "508px"],
    ["an unreadable stored width", "abc", "408px"],
    ["a stored width above the limit", "900", "608px"],
    ["a stored width below the limit", "10", "248px"],
  ])("starts a resizable panel from %s", (_case, stored, width) => {
    if (stored !== null) localStorage.setItem("reelmark-flushdrawer-width:notes", stored);
    const { container } = render(<SidePanel open onOpenChange={() => {}} resizable persistId="notes" defaultWidth={400} maxWidth={600} />);
    expect(outerWidth(container)).toBe(width);
  });

  it("stores the dragged width, clamped, and reports it", () => {
    const onResizeCommit = vi.fn();
    const { container } = render(
      <SidePanel open onOpenChange={() => {}} side="left" resizable persistId="notes" onResizeCommit={onResizeCommit} />,
    );
    const handle = screen.getByRole("separator", { name: "Resize drawer" });
    act(() => void handle.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, clientX: 100 })));
    act(() => void document.dispatchEvent(new MouseEvent("pointermove", { clientX: 1000 })));
    act(() => void document.dispatchEvent(new MouseEvent("pointerup")));
    expect(outerWidth(container)).toBe("728px");
    expect(localStorage.getItem("reelmark-flushdrawer-width:notes")).toBe("720");
    expect(onResizeCommit).toHaveBeenCalledWith(720);
  });

  it("lets go of the pointer when it unmounts mid-drag", () => {
    const onResizeCommit = vi.fn();
    const { unmount } = render(<SidePanel open onOpenChange={() => {}} resizable persistId="notes" onResizeCommit={onResizeCommit} />);
    const handle = screen.getByRole("separator", { name: "Resize drawer" });
    act(() => void handle.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, clientX: 100 })));
    const removed = vi.spyOn(document, "removeEventListener");
    unmount();
    expect(removed.mock.calls.map(([type]) => type)).toEqual(expect.arrayContaining(["pointermove", "pointerup", "pointercancel"]));
    document.dispatchEvent(new MouseEvent("pointerup"));
    expect(onResizeCommit).not.toHaveBeenCalled();
    expect(localStorage.getItem("reelmark-flushdrawer-width:notes")).toBeNull();
  });

  it("closes with Escape and hides a closed panel from assistive technology", () => {
    const onOpenChange = vi.fn();
    const { container, rerender } = render(
      <SidePanel open onOpenChange={onOpenChange}>
        <button>Filter</button>
      </SidePanel>,
    );
    fireEvent.keyDown(screen.getByRole("button", { name: "Filter" }), { key: "Escape" });
    expect(onOpenChange).toHaveBeenCalledWith(false);
    rerender(<SidePanel open={false} onOpenChange={onOpenChange} />);
    expect(container.querySelector("[data-flush-drawer]")).toHaveAttribute("aria-hidden", "true");
    expect(outerWidth(container)).toBe("0px");
  });

  it("keeps a collapsed form visible when closed", () => {
    const { container } = render(<SidePanel open={false} onOpenChange={() => {}} collapsedWidth={48} collapsedContent={<span>N</span>} />);
    expect(outerWidth(container)).toBe("56px");
    expect(screen.getByText("N")).toBeInTheDocument();
  });
});

// A window whose width the test sets, heard through the auto-collapse media query.
function installWindowWidth(initial: number) {
  let width = initial;
  const listeners = new Set<() => void>();
  vi.stubGlobal("matchMedia", (query: string) => ({
    get matches() {
      return query === "(max-width: 1279px)" ? width < 1280 : false;
    },
    media: query,
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  }));
  return (next: number) => {
    width = next;
    act(() => listeners.forEach((listener) => listener()));
  };
}

const stored = () => localStorage.getItem("reelmark-shell-sidebar-collapsed");

describe("sidebar collapse", () => {
  const hook = (props: { canvas?: boolean; defaultCollapsed?: boolean } = {}) =>
    renderHook(
      ({ canvas, defaultCollapsed }: { canvas?: boolean; defaultCollapsed?: boolean }) =>
        useSidebarCollapse(defaultCollapsed, canvas ?? false),
      {
        initialProps: props,
      },
    );

  it("starts collapsed on a narrow window, restores the stored choice once wide, and never stores the automatic collapse", () => {
    const setWidth = installWindowWidth(1100);
    const { result } = hook();
    expect(result.current.collapsed).toBe(true);
    expect(result.current.belowAutoCollapse).toBe(true);

    act(() => result.current.setCollapsed(false));
    expect(result.current.collapsed).toBe(false);
    act(() => result.current.toggle());
    expect(stored()).toBeNull();

    setWidth(1400);
    expect(result.current.belowAutoCollapse).toBe(false);
    expect(result.current.collapsed).toBe(false);
    act(() => result.current.toggle());
    expect(stored()).toBe("1");
    setWidth(900);
    act(() => result.current.setCollapsed(false));
    expect(stored()).toBe("1");
    setWidth(1400);
    expect(result.current.collapsed).toBe(true);
  });

  it("starts from the stored choice", () => {
    installWindowWidth(1600);
    localStorage.setItem("reelmark-shell-sidebar-collapsed", "1");
    expect(hook().result.current.collapsed).toBe(true);
  });

  it("expands on widening when no choice was stored", () => {
    const setWidth = installWindowWidth(1000);
    const { result } = hook();
    expect(result.current.collapsed).toBe(true);
    setWidth(1300);
    expect(result.current.collapsed).toBe(false);
    expect(stored()).toBeNull();
  });

  it("folds away for the canvas layout without changing the stored choice", () => {
    installWindowWidth(1600);
    localStorage.setItem("reelmark-shell-sidebar-collapsed", "0");
    const { result, rerender } = hook();
    expect(result.current.collapsed).toBe(false);
    rerender({ canvas: true });
    expect(result.current.collapsed).toBe(true);
    expect(stored()).toBe("0");
  });

  it("follows the frame's own default over the stored choice", () => {
    installWindowWidth(1600);
    localStorage.setItem("reelmark-shell-sidebar-collapsed", "1");
    expect(hook({ defaultCollapsed: false }).result.current.collapsed).toBe(false);
  });

  it("animates for 240 ms after each change", () => {
    vi.useFakeTimers();
    installWindowWidth(1600);
    const { result } = hook();
    expect(result.current.animating).toBe(false);
    act(() => result.current.toggle());
    expect(result.current.animating).toBe(true);
    act(() => void vi.advanceTimersByTime(239));
    expect(result.current.animating).toBe(true);
    act(() => void vi.advanceTimersByTime(1));
    expect(result.current.animating).toBe(false);
  });
});

describe("top bar folding", () => {
  it("folds the page's primary action to its icon when the top bar narrows", () => {
    let report: (width: number) => void = () => {};
    vi.stubGlobal(
      "ResizeObserver",
      class {
        constructor(callback: (entries: Array<{ contentRect: { width: number } }>) => void) {
          report = (width) => callback([{ contentRect: { width } }]);
        }
        observe() {}
        disconnect() {}
      },
    );
    function AddShot() {
      const { setPrimaryAction } = useBarControls();
      useEffect(() => setPrimaryAction(<BarButton role="primary" label="Add Shot" icon={<svg />} />), [setPrimaryAction]);
      return null;
    }
    render(
      <TooltipProvider>
        <BarControlsProvider>
          <PageDrawersProvider>
            <ShellLayout hostsSidebar={false}>
              <AddShot />
            </ShellLayout>
          </PageDrawersProvider>
        </BarControlsProvider>
      </TooltipProvider>,
    );
    act(() => report(1400));
    expect(screen.getByRole("button", { name: "Add Shot" })).toHaveTextContent("Add Shot");
    act(() => report(900));
    expect(screen.getByRole("button", { name: "Add Shot" })).not.toHaveTextContent("Add Shot");
  });
});
