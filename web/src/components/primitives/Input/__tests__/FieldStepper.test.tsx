import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { FieldStepper } from "../FieldStepper";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

function Controlled({ initial, max, onValue }: { initial: number; max: number; onValue: (n: number) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <FieldStepper
      label="Copies"
      value={value}
      max={max}
      min={0}
      onChange={(next) => {
        setValue(next);
        onValue(next);
      }}
    />
  );
}

describe("FieldStepper", { timeout: SLOW_UI_MS }, () => {
  it("disables Increment at its maximum and Decrement at its minimum", () => {
    const { rerender } = render(<FieldStepper value={5} max={5} onChange={() => {}} />);
    expect(screen.getByRole("button", { name: "Increment" })).toBeDisabled();
    expect(screen.getByRole("button", { name: "Decrement" })).toBeEnabled();
    rerender(<FieldStepper value={0} min={0} onChange={() => {}} />);
    expect(screen.getByRole("button", { name: "Decrement" })).toBeDisabled();
  });

  it("stores the maximum when a larger number is typed, and ignores letters", async () => {
    const onValue = vi.fn();
    render(<Controlled initial={2} max={10} onValue={onValue} />);
    const input = screen.getByRole("spinbutton", { name: "Value" });
    await userEvent.clear(input);
    await userEvent.type(input, "50");
    expect(onValue).toHaveBeenLastCalledWith(10);
    onValue.mockClear();
    await userEvent.type(input, "abc");
    expect(onValue).not.toHaveBeenCalled();
    expect(input).toHaveValue(10);
  });

  it("shows nothing for a value that is not a finite number", () => {
    render(<FieldStepper value={Number.NaN} onChange={() => {}} />);
    expect(screen.getByRole("spinbutton", { name: "Value" })).toHaveValue(null);
  });
});
