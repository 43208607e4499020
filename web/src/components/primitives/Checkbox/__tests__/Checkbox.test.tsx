import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Checkbox } from "../Checkbox";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("Checkbox", { timeout: SLOW_UI_MS }, () => {
  it.each([
    [true, "true"],
    [false, "false"],
    ["indeterminate", "mixed"],
  ] as const)("checked=%s is announced as %s", (checked, aria) => {
    render(<Checkbox aria-label="Select all" checked={checked} />);
    expect(screen.getByRole("checkbox", { name: "Select all" })).toHaveAttribute("aria-checked", aria);
  });

  it("toggles on its own when uncontrolled and runs the caller's click handler", async () => {
    const onClick = vi.fn();
    const onCheckedChange = vi.fn();
    render(<Checkbox aria-label="Wrapped" onClick={onClick} onCheckedChange={onCheckedChange} />);
    const box = screen.getByRole("checkbox", { name: "Wrapped" });
    await userEvent.click(box);
    expect(box).toHaveAttribute("aria-checked", "true");
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(onCheckedChange).toHaveBeenCalledWith(true);
  });

  it("ignores a disabled box", async () => {
    const onCheckedChange = vi.fn();
    render(<Checkbox aria-label="Locked" disabled onCheckedChange={onCheckedChange} />);
    await userEvent.click(screen.getByRole("checkbox", { name: "Locked" }));
    expect(onCheckedChange).not.toHaveBeenCalled();
  });

  it("draws its tick without reading the page's computed style", () => {
    const { rerender } = render(<Checkbox aria-label="Row" checked={false} />);
    const reads = vi.spyOn(window, "getComputedStyle");
    rerender(<Checkbox aria-label="Row" checked />);
    rerender(<Checkbox aria-label="Row" checked="indeterminate" />);
    expect(reads).not.toHaveBeenCalled();
    expect(screen.getByRole("checkbox", { name: "Row" })).toHaveAttribute("data-state", "indeterminate");
    reads.mockRestore();
  });
});
