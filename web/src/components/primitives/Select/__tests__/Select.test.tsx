import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../Select";

afterEach(cleanup);

// Opening panels and loading the calendar module take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

// The list primitive measures and scrolls; jsdom has neither.
beforeAll(() => {
  Element.prototype.hasPointerCapture ??= () => false;
  Element.prototype.releasePointerCapture ??= () => {};
  Element.prototype.scrollIntoView ??= () => {};
});

function StageSelect(props: { value?: string; defaultValue?: string; onValueChange?: (v: string) => void; disabled?: boolean }) {
  return (
    <Select {...props}>
      <SelectTrigger aria-label="Stage">
        <SelectValue placeholder="Pick a stage" />
      </SelectTrigger>
      <SelectContent>
        <SelectItem value="development">Development</SelectItem>
        <SelectItem value="prep">Pre-production</SelectItem>
        <SelectItem value="shoot" disabled>
          Production
        </SelectItem>
        <SelectItem value="post">Post</SelectItem>
      </SelectContent>
    </Select>
  );
}

describe("Select", { timeout: SLOW_UI_MS }, () => {
  it("opens from the keyboard, skips disabled items and picks with Enter", async () => {
    const onValueChange = vi.fn();
    render(<StageSelect defaultValue="prep" onValueChange={onValueChange} />);
    const trigger = screen.getByRole("combobox", { name: "Stage" });
    trigger.focus();
    await userEvent.keyboard("{Enter}");
    expect(await screen.findByRole("listbox")).toBeInTheDocument();
    await userEvent.keyboard("{ArrowDown}{Enter}");
    expect(onValueChange).toHaveBeenCalledWith("post");
    expect(trigger).toHaveTextContent("Post");
  });

  it("shows the placeholder without a value and follows a controlled value", () => {
    const { rerender } = render(<StageSelect value="" />);
    expect(screen.getByRole("combobox", { name: "Stage" })).toHaveTextContent("Pick a stage");
    rerender(<StageSelect value="development" />);
    expect(screen.getByRole("combobox", { name: "Stage" })).toHaveTextContent("Development");
  });

  it("does not open while disabled", async () => {
    render(<StageSelect disabled />);
    await userEvent.click(screen.getByRole("combobox", { name: "Stage" }));
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});
