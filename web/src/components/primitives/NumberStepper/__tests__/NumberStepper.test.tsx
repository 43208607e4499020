import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { NumberStepper, type NumberStepperProps } from "../NumberStepper";

afterEach(cleanup);

// Opening panels and loading the calendar module take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

function Controlled({ initial, onValue, ...props }: { initial: number; onValue: (n: number) => void } & Partial<NumberStepperProps>) {
  const [value, setValue] = useState(initial);
  return (
    <NumberStepper
      {...props}
      value={value}
      onChange={(next) => {
        setValue(next);
        onValue(next);
      }}
    />
  );
}

// The popover's arrow measures itself.
beforeAll(() => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
});

describe("NumberStepper", { timeout: SLOW_UI_MS }, () => {
  it("steps with the buttons and the arrow keys, clamped to its bounds", async () => {
    const onValue = vi.fn();
    render(<Controlled initial={8} min={0} max={10} step={2} onValue={onValue} label="Takes" />);
    const input = screen.getByRole("spinbutton", { name: "Value" });
    await userEvent.click(screen.getByRole("button", { name: "Increment" }));
    expect(onValue).toHaveBeenLastCalledWith(10);
    expect(screen.getByRole("button", { name: "Increment" })).toBeDisabled();
    input.focus();
    await userEvent.keyboard("{ArrowUp}");
    expect(onValue).toHaveBeenCalledTimes(1);
    await userEvent.keyboard("{ArrowDown}{ArrowDown}");
    expect(onValue).toHaveBeenLastCalledWith(6);
    expect(input).toHaveValue(6);
  });

  it("clamps typed numbers and ignores text that is not a number", async () => {
    const onValue = vi.fn();
    render(<Controlled initial={3} min={1} max={20} onValue={onValue} />);
    const input = screen.getByRole("spinbutton", { name: "Value" });
    await userEvent.clear(input);
    await userEvent.type(input, "99");
    expect(onValue).toHaveBeenLastCalledWith(20);
    expect(input).toHaveValue(20);
    onValue.mockClear();
    await userEvent.type(input, "abc");
    expect(onValue).not.toHaveBeenCalled();
  });

  it("in a cell, Escape puts back the value from before the popover opened", async () => {
    const onValue = vi.fn();
    render(<Controlled initial={4} cell label="takes" onValue={onValue} />);
    await userEvent.click(screen.getByRole("button", { name: "Edit takes" }));
    const input = await screen.findByRole("spinbutton", { name: "Value" });
    expect(input).toHaveFocus();
    await userEvent.click(screen.getByRole("button", { name: "Increment" }));
    await userEvent.click(screen.getByRole("button", { name: "Increment" }));
    expect(onValue).toHaveBeenLastCalledWith(6);
    await userEvent.keyboard("{Escape}");
    expect(onValue).toHaveBeenLastCalledWith(4);
    expect(screen.queryByRole("spinbutton")).toBeNull();
  });

  it("in a cell, Enter closes the popover and keeps the value", async () => {
    const onValue = vi.fn();
    render(<Controlled initial={1} cell onValue={onValue} />);
    await userEvent.click(screen.getByRole("button", { name: "Edit value" }));
    await screen.findByRole("spinbutton", { name: "Value" });
    await userEvent.keyboard("{ArrowUp}{Enter}");
    expect(screen.queryByRole("spinbutton")).toBeNull();
    expect(onValue).toHaveBeenCalledTimes(1);
    expect(onValue).toHaveBeenLastCalledWith(2);
  });
});
