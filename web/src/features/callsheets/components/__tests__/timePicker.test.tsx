import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import { TimePicker } from "../TimePicker";

function renderPicker(value: string, format: "12h" | "24h" = "24h") {
  const onChange = vi.fn();
  render(
    <TimeFormatContext.Provider value={format}>
      <TimePicker aria-label="Call" value={value} onChange={onChange} placeholder="Set time" dataTour="call-time" />
    </TimeFormatContext.Provider>,
  );
  return { onChange, trigger: screen.getByRole("button", { name: "Call" }) };
}

const openPicker = async (trigger: HTMLElement) => {
  fireEvent.click(trigger);
  // The tick after opening, when the wheels have settled.
  await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
};

describe("TimePicker", () => {
  it("shows the placeholder without a value and carries its tour anchor", () => {
    const { trigger } = renderPicker("");
    expect(trigger.textContent).toBe("Set time");
    expect(trigger.getAttribute("data-tour")).toBe("call-time");
  });

  it("writes nothing when opened and closed without a turn", async () => {
    const { onChange, trigger } = renderPicker("");
    await openPicker(trigger);
    expect(screen.getByRole("group", { name: "Minute" })).toBeTruthy();
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    expect(screen.queryByRole("group", { name: "Minute" })).toBeNull();
    expect(onChange).not.toHaveBeenCalled();
  });

  it("writes both wheels' time at the first turn after opening", async () => {
    const { onChange, trigger } = renderPicker("");
    await openPicker(trigger);
    const wheel = screen.getByRole("group", { name: "Minute" }).querySelector("[data-rwp]") as HTMLElement;
    fireEvent.keyDown(wheel, { key: "ArrowDown" });
    await vi.waitFor(() => expect(onChange).toHaveBeenCalledWith("07:01"));
  });

  it("labels the hour wheel in the 12-hour clock and keeps the trigger in it", async () => {
    const { trigger } = renderPicker("13:05", "12h");
    expect(trigger.textContent).toBe("1:05 pm");
    await openPicker(trigger);
    const hours = screen.getByRole("group", { name: "Hour" }).textContent ?? "";
    for (const label of ["12 am", "1 am", "11 am", "12 pm", "11 pm"]) expect(hours).toContain(label);
  });

  it("clears to an empty value", async () => {
    const { onChange, trigger } = renderPicker("06:30");
    await openPicker(trigger);
    fireEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(onChange).toHaveBeenCalledWith("");
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("group", { name: "Minute" })).toBeNull();
  });
});
