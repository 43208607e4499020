import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { QuickCapture, SUCCESS_FLASH_MS } from "../QuickCapture";

const area = () => screen.getByRole("textbox", { name: "Quick Canvas" });
const open = () => fireEvent.click(screen.getByTestId("quick-capture"));
const isOpen = () => screen.getByTestId("quick-capture").hasAttribute("data-open");

describe("QuickCapture", () => {
  it("keeps blank text open, and on submit hands the trimmed text over, closes, empties and flashes green", () => {
    vi.useFakeTimers();
    const onSubmit = vi.fn();
    render(<QuickCapture onSubmit={onSubmit} />);
    open();
    fireEvent.change(area(), { target: { value: "   " } });
    fireEvent.keyDown(area(), { key: "Enter", metaKey: true });
    expect(onSubmit).not.toHaveBeenCalled();
    expect(isOpen()).toBe(true);
    fireEvent.change(area(), { target: { value: "  wide of the pier  " } });
    fireEvent.keyDown(area(), { key: "Enter", ctrlKey: true });
    expect(onSubmit).toHaveBeenCalledWith("wide of the pier");
    expect(isOpen()).toBe(false);
    expect(screen.getByTestId("quick-capture-plus")).toHaveAttribute("data-flash", "true");
    act(() => void vi.advanceTimersByTime(SUCCESS_FLASH_MS));
    expect(screen.getByTestId("quick-capture-plus")).not.toHaveAttribute("data-flash");
    open();
    expect(area()).toHaveValue("");
    vi.useRealTimers();
  });

  it.each([
    ["Escape", () => fireEvent.keyDown(area(), { key: "Escape" })],
    ["a press outside", () => fireEvent.mouseDown(document.body)],
  ])("closes and discards the text on %s", (_, close) => {
    render(<QuickCapture />);
    open();
    fireEvent.change(area(), { target: { value: "idea" } });
    close();
    expect(isOpen()).toBe(false);
    open();
    expect(area()).toHaveValue("");
  });

  it("held open by its prop, only reports the wish to close and empties the text", () => {
    const onOpenChange = vi.fn();
    render(<QuickCapture open onOpenChange={onOpenChange} />);
    fireEvent.change(area(), { target: { value: "idea" } });
    fireEvent.keyDown(area(), { key: "Escape" });
    expect(onOpenChange).toHaveBeenLastCalledWith(false);
    expect(isOpen()).toBe(true);
    expect(area()).toHaveValue("");
  });

  it("without a handler logs the stub message", () => {
    const info = vi.spyOn(console, "info").mockImplementation(() => {});
    render(<QuickCapture />);
    open();
    fireEvent.change(area(), { target: { value: "idea" } });
    fireEvent.keyDown(area(), { key: "Enter", metaKey: true });
    expect(info).toHaveBeenCalledWith("[QuickCapture] stub submit — Phase 6 will wire this.", "idea");
  });
});
