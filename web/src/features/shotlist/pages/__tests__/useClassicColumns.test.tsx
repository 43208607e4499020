import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { DEFAULT_DISPLAY_PREFS, type ShotlistDisplayPrefs } from "../../model/displayPreferences";
import { CLASSIC_SAVE_DELAY_MS, useClassicColumns } from "../useClassicColumns";

vi.mock("sonner", () => ({ toast: Object.assign(vi.fn(), { info: vi.fn() }) }));

const stored: ShotlistDisplayPrefs = {
  ...DEFAULT_DISPLAY_PREFS,
  visibleColumns: ["shot", "lens", "actions"],
  columnOrder: ["shot", "lens"],
};

function setup(answers: boolean[]) {
  const save = vi.fn(async () => answers.shift() ?? true);
  const hook = renderHook(() => useClassicColumns({ prefs: stored, isLoaded: true, save, fieldIds: [], inSandbox: false }));
  return { hook, save };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the classic columns on the page", () => {
  it("applies the stored lists with the missing built-in columns put back, and saves that repair once", async () => {
    const { hook, save } = setup([]);
    expect(hook.result.current.columns.visibleColumns).toEqual(["shot", "lens", "actions"]);
    expect(hook.result.current.columns.columnOrder.slice(0, 4)).toEqual(["shot", "status", "description", "type"]);
    await act(() => vi.advanceTimersByTimeAsync(CLASSIC_SAVE_DELAY_MS));
    expect(save).toHaveBeenCalledTimes(1);
  });

  it("saves widths, visible list and order together a moment after the last change, and retries a failed save on the next change", async () => {
    const { hook, save } = setup([true, false, true]);
    await act(() => vi.advanceTimersByTimeAsync(CLASSIC_SAVE_DELAY_MS));
    save.mockClear();

    act(() => hook.result.current.handlers.onWidthChange("lens", 150));
    await act(() => vi.advanceTimersByTimeAsync(CLASSIC_SAVE_DELAY_MS / 2));
    act(() => hook.result.current.handlers.onHide("lens"));
    await act(() => vi.advanceTimersByTimeAsync(CLASSIC_SAVE_DELAY_MS - 1));
    expect(save).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(save).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenLastCalledWith(expect.objectContaining({ columnWidths: { lens: 150 }, visibleColumns: ["shot", "actions"] }));

    // That save failed: the next change sends both changes again.
    act(() => hook.result.current.handlers.onResetWidth("shot"));
    await act(() => vi.advanceTimersByTimeAsync(CLASSIC_SAVE_DELAY_MS));
    expect(save).toHaveBeenCalledTimes(2);
    expect(save).toHaveBeenLastCalledWith(expect.objectContaining({ columnWidths: { lens: 150 }, visibleColumns: ["shot", "actions"] }));
  });

  it("resets to the default columns and the scroll layout at once", async () => {
    const { hook, save } = setup([]);
    act(() => hook.result.current.handlers.onReset());
    expect(save).toHaveBeenCalledWith(expect.objectContaining({ tableLayoutMode: "scroll", columnWidths: {} }));
    expect(hook.result.current.columns.visibleColumns).toContain("description");
  });
});
