import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CustomColorPicker } from "../CustomColorPicker";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

function open(onChange = vi.fn(), onOpenChange = vi.fn()) {
  render(<CustomColorPicker open initialHex="#1971C2" onChange={onChange} onOpenChange={onOpenChange} />);
  return { onChange, onOpenChange };
}

describe("CustomColorPicker", { timeout: SLOW_UI_MS }, () => {
  it("renders nothing while closed", () => {
    render(<CustomColorPicker open={false} onChange={() => {}} onOpenChange={() => {}} />);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("starts from the initial colour with its preset marked", () => {
    open();
    expect(screen.getByRole("textbox", { name: "Hex value" })).toHaveValue("1971c2");
    expect(screen.getByRole("button", { name: "Blue" })).toHaveAttribute("aria-pressed", "true");
  });

  it("reports valid hex text in lower case and ignores invalid text", async () => {
    const { onChange } = open();
    const field = screen.getByRole("textbox", { name: "Hex value" });
    await userEvent.clear(field);
    await userEvent.type(field, "ABC12");
    expect(onChange).not.toHaveBeenCalled();
    await userEvent.type(field, "3");
    expect(onChange).toHaveBeenLastCalledWith("#abc123");
  });

  it("reports presets and hue changes", () => {
    const { onChange } = open();
    fireEvent.click(screen.getByRole("button", { name: "Red" }));
    expect(onChange).toHaveBeenLastCalledWith("#e03131");
    fireEvent.change(screen.getByRole("slider", { name: "Hue" }), { target: { value: "120" } });
    expect(onChange).toHaveBeenLastCalledWith(expect.stringMatching(/^#[0-9a-f]{6}$/));
    expect(screen.getByRole("button", { name: "Red" })).toHaveAttribute("aria-pressed", "false");
  });

  it("closes on Escape and on a press outside, not on the press that opened it", async () => {
    vi.useFakeTimers();
    const { onOpenChange } = open();
    fireEvent.mouseDown(document.body);
    expect(onOpenChange).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    fireEvent.mouseDown(screen.getByRole("slider", { name: "Hue" }));
    expect(onOpenChange).not.toHaveBeenCalled();
    fireEvent.mouseDown(document.body);
    expect(onOpenChange).toHaveBeenLastCalledWith(false);
    fireEvent.keyDown(document, { key: "Escape" });
    expect(onOpenChange).toHaveBeenCalledTimes(2);
    vi.useRealTimers();
  });
});
