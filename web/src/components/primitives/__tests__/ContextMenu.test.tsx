import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims } from "@/test/viewport";
import {
  ContextMenu,
  ContextMenuCheckboxItem,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuLabel,
  ContextMenuSeparator,
  ContextMenuShortcut,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "../ContextMenu";

// How long a finger or pen holds the target before the menu opens.
const LONG_PRESS_MS = 700;

let vibrate: ReturnType<typeof vi.fn>;
beforeEach(() => {
  installLayoutShims();
  vibrate = vi.fn();
  Object.defineProperty(navigator, "vibrate", { configurable: true, value: vibrate });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function SceneMenu({ onPick, pinned = false }: { onPick: (name: string) => void; pinned?: boolean }) {
  return (
    <ContextMenu>
      <ContextMenuTrigger>Scene 12</ContextMenuTrigger>
      <ContextMenuContent style={{ animationDuration: "90ms" }}>
        <ContextMenuLabel>Scene</ContextMenuLabel>
        <ContextMenuItem onSelect={() => onPick("rename")}>
          Rename
          <ContextMenuShortcut>F2</ContextMenuShortcut>
        </ContextMenuItem>
        <ContextMenuItem disabled onSelect={() => onPick("split")}>
          Split
        </ContextMenuItem>
        <ContextMenuCheckboxItem checked={pinned} onSelect={() => onPick("pin")}>
          Pinned
        </ContextMenuCheckboxItem>
        <ContextMenuSub>
          <ContextMenuSubTrigger>Move to</ContextMenuSubTrigger>
          <ContextMenuSubContent>
            <ContextMenuItem onSelect={() => onPick("act-two")}>Act two</ContextMenuItem>
          </ContextMenuSubContent>
        </ContextMenuSub>
        <ContextMenuSeparator />
        <ContextMenuItem destructive onSelect={() => onPick("delete")}>
          Delete
        </ContextMenuItem>
      </ContextMenuContent>
    </ContextMenu>
  );
}

describe("ContextMenu", () => {
  it("opens at the pointer on a right click, in the floating-menu layer with its own timing", () => {
    render(<SceneMenu onPick={vi.fn()} />);
    fireEvent.contextMenu(screen.getByText("Scene 12"), { clientX: 120, clientY: 80 });
    const menu = screen.getByRole("menu");
    expect(menu.style.zIndex).toBe("75");
    expect(menu.style.animationTimingFunction).toBe("ease-out");
    // The caller's style is merged after the timing.
    expect(menu.style.animationDuration).toBe("90ms");
    expect(screen.getByRole("menuitem", { name: "Delete" }).className).toContain("var(--text-destructive)_70%");
  });

  it.each([
    ["a finger", "touch"],
    ["a pen", "pen"],
  ])("opens when %s holds the target, not before", (_, pointerType) => {
    vi.useFakeTimers();
    render(<SceneMenu onPick={vi.fn()} />);
    fireEvent.pointerDown(screen.getByText("Scene 12"), { pointerType, clientX: 40, clientY: 40 });
    act(() => vi.advanceTimersByTime(LONG_PRESS_MS - 1));
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("menu")).toBeInTheDocument();
  });

  it.each([
    ["a finger that lifts early", "pointerUp"],
    ["a finger that moves", "pointerMove"],
  ] as const)("does not open for %s", (_, release) => {
    vi.useFakeTimers();
    render(<SceneMenu onPick={vi.fn()} />);
    const target = screen.getByText("Scene 12");
    fireEvent.pointerDown(target, { pointerType: "touch" });
    act(() => vi.advanceTimersByTime(300));
    fireEvent[release](target, { pointerType: "touch" });
    act(() => vi.advanceTimersByTime(LONG_PRESS_MS));
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
  });

  it("does not open when a mouse button is held", () => {
    vi.useFakeTimers();
    render(<SceneMenu onPick={vi.fn()} />);
    fireEvent.pointerDown(screen.getByText("Scene 12"), { pointerType: "mouse" });
    act(() => vi.advanceTimersByTime(LONG_PRESS_MS * 2));
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
  });

  it.each([
    ["arrows skip the disabled item, Enter picks", "{ArrowDown}{ArrowDown}{Enter}", "pin"],
    ["ArrowRight opens the sub-menu, Enter picks in it", "{ArrowDown}{ArrowDown}{ArrowDown}{ArrowRight}{Enter}", "act-two"],
    ["typeahead jumps to the item", "del{Enter}", "delete"],
    ["Space picks the first item", "{ArrowDown} ", "rename"],
  ])("keyboard: %s", async (_, keys, picked) => {
    const user = userEvent.setup();
    const onPick = vi.fn();
    render(<SceneMenu onPick={onPick} />);
    fireEvent.contextMenu(screen.getByText("Scene 12"));
    await waitFor(() => expect(screen.getByRole("menu")).toHaveFocus());
    await user.keyboard(keys);
    expect(onPick).toHaveBeenCalledExactlyOnceWith(picked);
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
  });

  it("closes on Escape without picking anything", async () => {
    const user = userEvent.setup();
    const onPick = vi.fn();
    render(<SceneMenu onPick={onPick} />);
    fireEvent.contextMenu(screen.getByText("Scene 12"));
    await waitFor(() => expect(screen.getByRole("menu")).toHaveFocus());
    await user.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
    expect(onPick).not.toHaveBeenCalled();
  });

  it.each([
    ["an item", "menuitem", /^Rename/, "rename"],
    ["a checkbox item", "menuitemcheckbox", "Pinned", "pin"],
  ] as const)("gives the selection pulse before %s's own action", async (_, role, name, picked) => {
    const user = userEvent.setup();
    const pulsesSeen = vi.fn((_name: string) => vibrate.mock.calls.length);
    render(<SceneMenu onPick={pulsesSeen} />);
    fireEvent.contextMenu(screen.getByText("Scene 12"));
    await user.click(screen.getByRole(role, { name }));
    expect(pulsesSeen).toHaveBeenCalledExactlyOnceWith(picked);
    expect(pulsesSeen).toHaveReturnedWith(1);
    expect(vibrate).toHaveBeenCalledWith(5);
  });

  it("shows the check mark of a checked item", () => {
    render(<SceneMenu onPick={vi.fn()} pinned />);
    fireEvent.contextMenu(screen.getByText("Scene 12"));
    expect(screen.getByRole("menuitemcheckbox", { name: "Pinned" })).toHaveAttribute("aria-checked", "true");
  });
});
