import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { GearDateCell, GearQuantityCell, GearTextCell, QUANTITY_SAVE_DELAY_MS } from "../gearInlineCells";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

// The stepper's popover measures itself.
beforeAll(() => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
});

describe("GearTextCell", () => {
  it.each([
    ["Enter", "Dolly Kit", ["Dolly Kit"]],
    ["Escape", "Dolly Kit", []],
    ["Enter", "Dolly", []],
  ])("%s after typing %j saves %j", (key, text, saves) => {
    const onSave = vi.fn();
    render(<GearTextCell value="Dolly" ariaLabel="Name" onSave={onSave} />);
    fireEvent.click(screen.getByRole("button", { name: "Name" }));
    fireEvent.change(screen.getByRole("textbox", { name: "Name" }), { target: { value: text } });
    fireEvent.keyDown(screen.getByRole("textbox", { name: "Name" }), { key });
    expect(onSave.mock.calls.map(([saved]) => saved)).toEqual(saves);
    expect(screen.getByRole("button", { name: "Name" }).textContent).toBe("Dolly");
  });

  it("shows a changed stored value while not editing", () => {
    const { rerender } = render(<GearTextCell value="Dolly" ariaLabel="Name" onSave={vi.fn()} />);
    rerender(<GearTextCell value="Dana Dolly" ariaLabel="Name" onSave={vi.fn()} />);
    fireEvent.click(screen.getByRole("button", { name: "Name" }));
    expect((screen.getByRole("textbox", { name: "Name" }) as HTMLInputElement).value).toBe("Dana Dolly");
  });
});

describe("GearDateCell", () => {
  it("saves an emptied day as null when leaving the field", () => {
    const onSave = vi.fn();
    const { container } = render(<GearDateCell value="2026-05-01" display="May 1, 2026" ariaLabel="Pickup" onSave={onSave} />);
    fireEvent.click(screen.getByRole("button", { name: "Pickup" }));
    const input = container.querySelector("input[type=date]") as HTMLInputElement;
    fireEvent.change(input, { target: { value: "" } });
    fireEvent.blur(input);
    expect(onSave).toHaveBeenCalledWith(null);
  });
});

describe("GearQuantityCell", () => {
  it("saves once, after the last change settles, and not when back at the saved value", () => {
    vi.useFakeTimers();
    const onSave = vi.fn();
    render(<GearQuantityCell value={1} onSave={onSave} />);
    fireEvent.click(screen.getByRole("button", { name: "Quantity" }));
    const increment = screen.getByRole("button", { name: "Increment" });
    fireEvent.click(increment);
    fireEvent.click(increment);
    act(() => vi.advanceTimersByTime(QUANTITY_SAVE_DELAY_MS - 1));
    expect(onSave).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onSave.mock.calls).toEqual([[3]]);
    fireEvent.click(screen.getByRole("button", { name: "Decrement" }));
    fireEvent.click(screen.getByRole("button", { name: "Decrement" }));
    fireEvent.click(increment);
    fireEvent.click(increment);
    act(() => vi.advanceTimersByTime(QUANTITY_SAVE_DELAY_MS));
    expect(onSave.mock.calls).toEqual([[3]]);
  });
});
