import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ICON_MODULES } from "@/lib/icons/iconModules";
import { ICON_PICKER_CATEGORIES } from "@/lib/icons/iconPickerCategories";
import { searchIcons } from "@/lib/icons/searchIcons";
import { BlockIconPicker, BlockIconPickerButton } from "../IconPicker";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("icon picker categories", () => {
  it("hold the listed counts, and every name renders", () => {
    expect(ICON_PICKER_CATEGORIES.map((category) => category.names.length)).toEqual([20, 20, 22, 17, 18, 17, 18, 26]);
    const missing = ICON_PICKER_CATEGORIES.flatMap((category) => category.names).filter((name) => !Object.hasOwn(ICON_MODULES, name));
    expect(missing).toEqual([]);
  });
});

describe("searchIcons", () => {
  const names = Array.from({ length: 100 }, (_, index) => `icon-${index}`);
  it.each([
    ["icon", 60, true],
    ["icon-1", 11, false],
    ["icon-99", 1, false],
    ["nothing", 0, false],
  ])("%s finds %i (truncated: %s)", (query, count, truncated) => {
    const result = searchIcons(query, names);
    expect(result.names).toHaveLength(count);
    expect(result.truncated).toBe(truncated);
  });

  it("stops scanning at the 61st match", () => {
    const seen: string[] = [];
    const watched = new Proxy(names, {
      get: (target, key, receiver) => {
        if (typeof key === "string" && /^\d+$/.test(key)) seen.push(key);
        return Reflect.get(target, key, receiver) as unknown;
      },
    });
    searchIcons("icon", watched);
    expect(seen).toHaveLength(61);
  });
});

// Each picker draws some 160 icons, most of them loaded on first use.
describe("BlockIconPicker", { timeout: 20_000 }, () => {
  const type = (text: string) => {
    fireEvent.change(screen.getByRole("searchbox", { name: "Search icons" }), { target: { value: text } });
    act(() => vi.advanceTimersByTime(120));
  };

  it("browses the categories until a query arrives, 120 ms after the last keystroke", () => {
    vi.useFakeTimers();
    render(<BlockIconPicker value="coffee" onChange={() => undefined} />);
    const list = screen.getByRole("listbox", { name: "Icons" });
    expect(within(list).getAllByRole("group")).toHaveLength(8);
    expect(within(list).getByRole("option", { name: "coffee" })).toHaveAttribute("aria-selected", "true");
    expect(screen.getByRole("searchbox")).toHaveFocus();

    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "  ROCK" } });
    act(() => vi.advanceTimersByTime(100));
    expect(within(list).getAllByRole("group")).toHaveLength(8);
    act(() => vi.advanceTimersByTime(20));
    expect(within(list).queryAllByRole("group")).toHaveLength(0);
    expect(within(list).getByRole("option", { name: "rocket" })).toBeInTheDocument();
  });

  it.each([
    ["a", 60, true],
    ["zzzz-nothing", 0, false],
  ])("typing %j shows %i icons (note: %s)", (query, count, note) => {
    vi.useFakeTimers();
    render(<BlockIconPicker onChange={() => undefined} autoFocus={false} />);
    type(query);
    expect(screen.queryAllByRole("option")).toHaveLength(count);
    expect(screen.queryByText("Showing first 60. Keep typing to narrow.") !== null).toBe(note);
    expect(screen.queryByText("No icons match. Try a different keyword.") !== null).toBe(count === 0);
  });

  it("hands the clicked icon to onChange", () => {
    const onChange = vi.fn();
    render(<BlockIconPicker onChange={onChange} />);
    fireEvent.click(screen.getByRole("option", { name: "pizza" }));
    expect(onChange).toHaveBeenCalledWith("pizza");
  });
});

describe("BlockIconPickerButton", { timeout: 20_000 }, () => {
  it("opens the picker, and closes it with the chosen icon", async () => {
    const user = userEvent.setup();
    const onChange = vi.fn();
    render(<BlockIconPickerButton value="flag" onChange={onChange} />);
    expect(screen.queryByRole("listbox")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Choose icon" }));
    await user.click(await screen.findByRole("option", { name: "timer" }));
    expect(onChange).toHaveBeenCalledWith("timer");
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});
