import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { DateRange } from "../calendarModel";
import { DatePicker } from "../DatePicker";
import { DateRangePicker } from "../DateRangePicker";

afterEach(cleanup);

// Opening panels and loading the calendar module take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

const march = (day: number) => new Date(2026, 2, day);

function Single({ initial, onValue }: { initial: Date | undefined; onValue: (d: Date | undefined) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <DatePicker
      label="Shoot date"
      dateFormat="yyyy-MM-dd"
      value={value}
      onChange={(next) => {
        setValue(next);
        onValue(next);
      }}
    />
  );
}

const dayButton = (day: number) =>
  screen.findByRole("button", { name: new RegExp(`March ${day}(st|nd|rd|th), 2026`) }, { timeout: 10_000 });

describe("DatePicker", { timeout: SLOW_UI_MS }, () => {
  it("sets the chosen day, closes, and clears when the same day is chosen again", async () => {
    const onValue = vi.fn();
    render(<Single initial={march(10)} onValue={onValue} />);
    const trigger = screen.getByRole("button", { name: "Shoot date" });
    expect(trigger).toHaveTextContent("2026-03-10");
    await userEvent.click(trigger);
    await userEvent.click(await dayButton(14));
    expect(onValue).toHaveBeenLastCalledWith(march(14));
    expect(screen.queryByRole("dialog")).toBeNull();
    await userEvent.click(trigger);
    await userEvent.click(await dayButton(14));
    expect(onValue).toHaveBeenLastCalledWith(undefined);
    expect(trigger).toHaveTextContent("Pick a date…");
  });

  it("puts back the value from before opening on Escape", async () => {
    const onValue = vi.fn();
    render(<Single initial={march(3)} onValue={onValue} />);
    await userEvent.click(screen.getByRole("button", { name: "Shoot date" }));
    await dayButton(3);
    await userEvent.keyboard("{Escape}");
    expect(onValue).toHaveBeenLastCalledWith(march(3));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("DateRangePicker", { timeout: SLOW_UI_MS }, () => {
  it("stays open until both ends are chosen, ordering them", async () => {
    const onValue = vi.fn();
    function Range() {
      const [value, setValue] = useState<DateRange | undefined>({ from: march(1), to: march(2) });
      return (
        <DateRangePicker
          label="Shoot window"
          value={value}
          onChange={(next) => {
            setValue(next);
            onValue(next);
          }}
        />
      );
    }
    render(<Range />);
    const trigger = screen.getByRole("button", { name: "Shoot window" });
    expect(trigger).toHaveTextContent("Mar 1 - Mar 2");
    await userEvent.click(trigger);
    await userEvent.click(await dayButton(10));
    expect(onValue).toHaveBeenLastCalledWith({ from: march(10), to: undefined });
    expect(trigger).toHaveTextContent("Mar 10 - …");
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    await userEvent.click(await dayButton(5));
    expect(onValue).toHaveBeenLastCalledWith({ from: march(5), to: march(10) });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("opens an empty field on the month it is given", async () => {
    const onChange = vi.fn();
    render(<DatePicker label="Return" value={undefined} defaultMonth={march(20)} onChange={onChange} />);
    await userEvent.click(screen.getByRole("button", { name: "Return" }));
    await userEvent.click(await dayButton(14));
    expect(onChange).toHaveBeenLastCalledWith(march(14));
  });
});
