import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SearchField } from "../SearchField";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

afterEach(() => vi.useRealTimers());

describe("SearchField", { timeout: SLOW_UI_MS }, () => {
  it("shows the key hint while empty and the clear button, not the hint, with text", async () => {
    const onChange = vi.fn();
    render(<SearchField onChange={onChange} />);
    expect(screen.getByText("⌘K")).toBeInTheDocument();
    await userEvent.type(screen.getByRole("searchbox"), "gaffer");
    expect(onChange).toHaveBeenLastCalledWith("gaffer");
    expect(screen.queryByText("⌘K")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Clear search" }));
    expect(onChange).toHaveBeenLastCalledWith("");
    expect(screen.getByRole("searchbox")).toHaveValue("");
    expect(screen.getByRole("searchbox")).toHaveFocus();
  });

  it("empties on Escape, drops the focus and then runs the caller's key handler", async () => {
    const onChange = vi.fn();
    const onKeyDown = vi.fn();
    render(<SearchField value="dolly" onChange={onChange} onKeyDown={onKeyDown} />);
    const input = screen.getByRole("searchbox");
    input.focus();
    await userEvent.keyboard("{Escape}");
    expect(onChange).toHaveBeenLastCalledWith("");
    expect(input).toHaveValue("");
    expect(input).not.toHaveFocus();
    expect(onKeyDown).toHaveBeenCalledTimes(1);
  });

  it("follows the value it is given", () => {
    const { rerender } = render(<SearchField value="a" />);
    rerender(<SearchField value="b" />);
    expect(screen.getByRole("searchbox")).toHaveValue("b");
  });

  it.each([
    ["Ctrl", { ctrlKey: true }],
    ["Cmd", { metaKey: true }],
  ])("%s+K focuses the field", (_name, modifier) => {
    render(<SearchField />);
    const event = fireEvent.keyDown(document, { key: "k", ...modifier });
    expect(event).toBe(false);
    expect(screen.getByRole("searchbox")).toHaveFocus();
  });

  it.each([
    ["narrower than collapseBelow", { collapseBelow: 1000 }],
    ["compact", { compact: true }],
  ])("%s: expands from the icon, focuses 30 ms later and folds again when left empty", (_name, props) => {
    vi.useFakeTimers();
    vi.stubGlobal("innerWidth", 800);
    render(<SearchField {...props} iconLabel="Open search" />);
    fireEvent.click(screen.getByRole("button", { name: "Open search" }));
    const input = screen.getByRole("searchbox");
    expect(input).not.toHaveFocus();
    act(() => vi.advanceTimersByTime(30));
    expect(input).toHaveFocus();
    fireEvent.blur(input);
    expect(screen.getByRole("button", { name: "Open search" })).toBeInTheDocument();
    vi.unstubAllGlobals();
  });
});
