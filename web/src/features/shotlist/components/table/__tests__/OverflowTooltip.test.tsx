import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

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
