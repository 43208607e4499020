import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { hostNatively, installLayoutShims } from "@/test/viewport";
import { MorePopover, type MorePopoverItem } from "../MorePopover";
import { LabeledTooltip, TooltipProvider } from "../Tooltip";

beforeEach(installLayoutShims);
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const item = (id: string, extra: Partial<MorePopoverItem> = {}): MorePopoverItem => ({
  id,
  label: id[0]?.toUpperCase() + id.slice(1),
  onSelect: vi.fn(),
  ...extra,
});

async function openMenu(items: MorePopoverItem[], onOpenChange = vi.fn()) {
  const user = userEvent.setup();
  render(<MorePopover items={items} onOpenChange={onOpenChange} />);
  await user.click(screen.getByRole("button", { name: "More actions" }));
  return user;
}

describe("MorePopover", () => {
  it("puts plain items first and destructive ones after a separator", async () => {
    await openMenu([item("delete", { destructive: true }), item("rename"), item("duplicate")]);
    const groups = screen.getAllByRole("menu");
    expect(
      groups.map((group) =>
        within(group)
          .getAllByRole("menuitem")
          .map((button) => button.textContent),
      ),
    ).toEqual([["Rename", "Duplicate"], ["Delete"]]);
    expect(screen.getByRole("separator")).toBeInTheDocument();
  });

  it("shows no separator when every item is destructive", async () => {
    await openMenu([item("archive", { destructive: true }), item("delete", { destructive: true })]);
    expect(screen.getAllByRole("menu")).toHaveLength(1);
    expect(screen.queryByRole("separator")).not.toBeInTheDocument();
  });

  it("closes before running the chosen item and ignores disabled ones", async () => {
    const onOpenChange = vi.fn();
    let reportedOpenWhenRun: unknown;
    const rename = item("rename", {
      onSelect: () => {
        reportedOpenWhenRun = onOpenChange.mock.calls.at(-1)?.[0];
      },
    });
    const locked = item("move", { disabled: true });
    const user = await openMenu([rename, locked], onOpenChange);
    await user.click(screen.getByRole("menuitem", { name: "Move" }));
    expect(locked.onSelect).not.toHaveBeenCalled();
    await user.click(screen.getByRole("menuitem", { name: "Rename" }));
    expect(onOpenChange.mock.calls).toEqual([[true], [false]]);
    expect(reportedOpenWhenRun).toBe(false);
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
  });

  it("in the native host hands the menu to the host instead of opening its own", async () => {
    const postMessage = hostNatively();
    const user = userEvent.setup();
    render(<MorePopover items={[item("rename")]} nativeMenu={{ target: "shot", id: "s-1", title: "Shot 1A" }} />);
    await user.click(screen.getByRole("button", { name: "More actions" }));
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    expect(postMessage).toHaveBeenCalledWith(
      expect.objectContaining({ type: "menu-context", target: "shot", id: "s-1", title: "Shot 1A" }),
    );
  });
});

describe("tooltips", () => {
  // The pointer resting on a trigger, as the tooltip primitive listens for it.
  const rest = (element: HTMLElement) => fireEvent.pointerMove(element, { pointerType: "mouse" });

  function renderLabeled(delayDuration?: number) {
    vi.useFakeTimers();
    render(
      <TooltipProvider>
        <LabeledTooltip label="Lock the script" delayDuration={delayDuration}>
          <button type="button">Lock</button>
        </LabeledTooltip>
      </TooltipProvider>,
    );
  }

  it.each([
    ["the labelled tooltip's own delay", undefined, 350],
    ["a caller's delay", 250, 250],
  ])("wait for %s before showing", (_, delayDuration, wait) => {
    renderLabeled(delayDuration);
    rest(screen.getByRole("button", { name: "Lock" }));
    act(() => vi.advanceTimersByTime(wait - 1));
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("tooltip")).toHaveTextContent("Lock the script");
  });

  it("the more menu's trigger names itself after 350 ms, but not while its menu is open", () => {
    vi.useFakeTimers();
    render(<MorePopover items={[item("rename")]} />);
    const trigger = screen.getByRole("button", { name: "More actions" });
    rest(trigger);
    act(() => vi.advanceTimersByTime(349));
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("tooltip")).toHaveTextContent("More actions");
    fireEvent.click(trigger);
    expect(screen.getByRole("menuitem", { name: "Rename" })).toBeInTheDocument();
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
  });
});
