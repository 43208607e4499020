import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { OverflowTooltip } from "../OverflowTooltip";

// jsdom lays nothing out, so each case gives the cell the content and box widths it would have.
function renderCell({ text, disabled, contentWidth }: { text: string; disabled?: boolean; contentWidth: number }) {
  render(
    <OverflowTooltip text={text} disabled={disabled}>
      <span data-testid="cell">{text}</span>
    </OverflowTooltip>,
  );
  const cell = screen.getByTestId("cell");
  Object.defineProperty(cell, "scrollWidth", { value: contentWidth });
  Object.defineProperty(cell, "clientWidth", { value: 100 });
  fireEvent.focus(cell);
}

describe("OverflowTooltip", () => {
  it.each([
    { case: "cut off", text: "A long slow push in", contentWidth: 180, shows: true },
    { case: "fits its box", text: "Wide", contentWidth: 60, shows: false },
    { case: "cut off but disabled", text: "A long slow push in", disabled: true, contentWidth: 180, shows: false },
    { case: "empty", text: "", contentWidth: 180, shows: false },
  ])("a cell whose text is $case shows the tooltip: $shows", ({ text, disabled, contentWidth, shows }) => {
    renderCell({ text, disabled, contentWidth });
    if (shows) expect(screen.getByRole("tooltip")).toHaveTextContent(text);
    else expect(screen.queryByRole("tooltip")).toBeNull();
  });
});

describe("OverflowTooltip on a long list", () => {
  it("mounts its tooltip only once the pointer reaches the cell, then opens on hover", async () => {
    vi.useFakeTimers();
    try {
      render(
        <OverflowTooltip text="A long slow push in">
          <span data-testid="cell">A long slow push in</span>
        </OverflowTooltip>,
      );
      // No tooltip trigger yet: the trigger marks its element with its state.
      expect(screen.getByTestId("cell")).not.toHaveAttribute("data-state");
      fireEvent.pointerEnter(screen.getByTestId("cell"), { pointerType: "mouse" });
      const cell = screen.getByTestId("cell");
      expect(cell).toHaveAttribute("data-state", "closed");
      Object.defineProperty(cell, "scrollWidth", { value: 180 });
      Object.defineProperty(cell, "clientWidth", { value: 100 });
      fireEvent.pointerMove(cell, { pointerType: "mouse" });
      await act(() => vi.advanceTimersByTimeAsync(300));
      expect(screen.getByRole("tooltip")).toHaveTextContent("A long slow push in");
    } finally {
      vi.useRealTimers();
    }
  });
});
