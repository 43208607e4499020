import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import { InlineTextField } from "../document/InlineTextField";
import { SectionTitleInput } from "../document/SectionTitleInput";
import { TimeCell } from "../document/TimeCell";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("InlineTextField", () => {
  const field = () => screen.getByPlaceholderText("Driver") as HTMLInputElement;

  it("commits once typing has paused for 400 ms, not on every keystroke", () => {
    const onCommit = vi.fn();
    render(<InlineTextField editable value="" placeholder="Driver" onCommit={onCommit} />);
    fireEvent.focus(field());
    for (const text of ["S", "Sa", "Sam"]) {
      fireEvent.change(field(), { target: { value: text } });
      act(() => vi.advanceTimersByTime(399));
    }
    expect(onCommit).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onCommit).toHaveBeenCalledTimes(1);
    expect(onCommit).toHaveBeenCalledWith("Sam");
  });

  it("commits at once on leaving when the text differs, and not at all when it does not", () => {
    const onCommit = vi.fn();
    render(<InlineTextField editable value="Sam" placeholder="Driver" onCommit={onCommit} />);
    fireEvent.focus(field());
    fireEvent.blur(field());
    expect(onCommit).not.toHaveBeenCalled();
    fireEvent.focus(field());
    fireEvent.change(field(), { target: { value: "Sami" } });
    fireEvent.blur(field());
    expect(onCommit).toHaveBeenCalledWith("Sami");
    act(() => vi.advanceTimersByTime(1000));
    expect(onCommit).toHaveBeenCalledTimes(1);
  });

  it("commits text still waiting for its timer when the field goes away", () => {
    const onCommit = vi.fn();
    const { unmount } = render(<InlineTextField editable value="" placeholder="Driver" onCommit={onCommit} />);
    fireEvent.focus(field());
    fireEvent.change(field(), { target: { value: "Typed then closed" } });
    unmount();
    expect(onCommit).toHaveBeenCalledWith("Typed then closed");
  });

  it("shows the value as text when read-only", () => {
    const { container } = render(<InlineTextField editable={false} value="Van 2" placeholder="Vehicle" onCommit={vi.fn()} />);
    expect(container.textContent).toBe("Van 2");
    expect(container.querySelector("input")).toBeNull();
  });
});

describe("SectionTitleInput", () => {
  it("writes the title after a pause in typing and keeps what was typed when it goes away", () => {
    const onRename = vi.fn();
    const { unmount } = render(<SectionTitleInput title="Notes" onRename={onRename} />);
    const input = screen.getByLabelText("Section title");
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: "Notes f" } });
    fireEvent.change(input, { target: { value: "Notes for art" } });
    expect(onRename).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(400));
    expect(onRename).toHaveBeenCalledTimes(1);
    expect(onRename).toHaveBeenLastCalledWith("Notes for art");
    fireEvent.change(input, { target: { value: "Notes for grip" } });
    unmount();
    expect(onRename).toHaveBeenLastCalledWith("Notes for grip");
  });
});

describe("TimeCell", () => {
  const open = (format: "12h" | "24h" = "24h", value = "07:00") => {
    const onCommit = vi.fn();
    render(
      <TimeFormatContext.Provider value={format}>
        <TimeCell editable value={value} label="Call time" onCommit={onCommit} />
      </TimeFormatContext.Provider>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Call time" }));
    return { onCommit, input: screen.getByLabelText("Call time") as HTMLInputElement };
  };

  it.each([
    ["25", null],
    ["7:75", null],
    ["13pm", null],
    ["12am", "00:00"],
    ["930p", "21:30"],
    ["14.05", "14:05"],
    ["", ""],
  ])("typing %j commits %j", (typed, expected) => {
    const { onCommit, input } = open();
    fireEvent.change(input, { target: { value: typed } });
    act(() => vi.advanceTimersByTime(400));
    if (expected === null) expect(onCommit).not.toHaveBeenCalled();
    else expect(onCommit).toHaveBeenCalledWith(expected);
  });

  it("commits a time once, shows it formatted after leaving, and Escape restores the stored time", () => {
    const { onCommit, input } = open("12h");
    expect(input.value).toBe("7:00 am");
    fireEvent.change(input, { target: { value: "6p" } });
    act(() => vi.advanceTimersByTime(400));
    fireEvent.blur(input);
    expect(onCommit).toHaveBeenCalledTimes(1);
    expect(onCommit).toHaveBeenCalledWith("18:00");
    expect(screen.getByRole("button", { name: "Call time" }).textContent).toBe("6:00 pm");

    fireEvent.click(screen.getByRole("button", { name: "Call time" }));
    const again = screen.getByLabelText("Call time");
    fireEvent.change(again, { target: { value: "9a" } });
    fireEvent.keyDown(again, { key: "Escape" });
    act(() => vi.advanceTimersByTime(1000));
    expect(onCommit).toHaveBeenCalledTimes(1);
    expect(screen.getByRole("button", { name: "Call time" }).textContent).toBe("7:00 am");
  });

  it("reads a dash without a time when read-only", () => {
    render(<TimeCell editable={false} value="" onCommit={vi.fn()} />);
    expect(screen.getByText("—")).toBeTruthy();
  });
});
