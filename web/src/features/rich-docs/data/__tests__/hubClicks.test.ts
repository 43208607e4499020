import { act, renderHook } from "@testing-library/react";
import type { MouseEvent } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { DocumentRow } from "../../model/documentRecords";
import { OPEN_DELAY_MS, useHubClicks } from "../useHubClicks";

const doc = { id: "d1", title: "Alpha" } as DocumentRow;
const click = (keys: Partial<Pick<MouseEvent, "shiftKey" | "metaKey" | "ctrlKey">> = {}) =>
  ({ shiftKey: false, metaKey: false, ctrlKey: false, ...keys }) as MouseEvent;

function setup(options: { canEdit?: boolean; selectionMode?: boolean; renamingId?: string | null } = {}) {
  const calls = { open: vi.fn(), toggle: vi.fn(), startRename: vi.fn() };
  const { result } = renderHook(() =>
    useHubClicks({
      canEdit: options.canEdit ?? true,
      selectionMode: options.selectionMode ?? false,
      renamingId: options.renamingId ?? null,
      toggle: calls.toggle,
      open: calls.open,
      startRename: calls.startRename,
      finishRename: vi.fn(),
    }),
  );
  return { handlers: result.current, ...calls };
}

describe("hub clicks", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("opens a card after the pause, and a double click within it renames instead", () => {
    const first = setup();
    first.handlers.click(doc, click(), "cards");
    act(() => vi.advanceTimersByTime(OPEN_DELAY_MS - 1));
    expect(first.open).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(first.open).toHaveBeenCalledWith(doc);

    const second = setup();
    second.handlers.click(doc, click(), "table");
    second.handlers.doubleClick(doc);
    act(() => vi.advanceTimersByTime(OPEN_DELAY_MS * 2));
    expect(second.open).not.toHaveBeenCalled();
    expect(second.startRename).toHaveBeenCalledWith(doc);
  });

  it.each([
    ["a read-only card", { canEdit: false }, "cards"],
    ["a row", {}, "rows"],
  ] as const)("opens %s at once", (_name, options, view) => {
    const { handlers, open } = setup(options);
    handlers.click(doc, click(), view);
    expect(open).toHaveBeenCalledWith(doc);
  });

  it.each([
    ["shift", { shiftKey: true }, true],
    ["cmd", { metaKey: true }, false],
    ["ctrl", { ctrlKey: true }, false],
  ] as const)("selects on a %s click instead of opening", (_name, keys, shift) => {
    const { handlers, open, toggle } = setup();
    handlers.click(doc, click(keys), "table");
    act(() => vi.advanceTimersByTime(OPEN_DELAY_MS));
    expect(toggle).toHaveBeenCalledWith("d1", shift);
    expect(open).not.toHaveBeenCalled();
  });

  it("toggles on a plain card click in selection mode, opens a table row, and ignores clicks while renaming", () => {
    const selecting = setup({ selectionMode: true });
    selecting.handlers.click(doc, click(), "cards");
    expect(selecting.toggle).toHaveBeenCalledWith("d1", false);
    selecting.handlers.click(doc, click(), "table");
    act(() => vi.advanceTimersByTime(OPEN_DELAY_MS));
    expect(selecting.open).toHaveBeenCalledTimes(1);

    const renaming = setup({ renamingId: "d2" });
    renaming.handlers.click(doc, click(), "rows");
    expect(renaming.open).not.toHaveBeenCalled();
    expect(renaming.toggle).not.toHaveBeenCalled();
  });

  it("leaves a viewer's double click alone", () => {
    const { handlers, startRename } = setup({ canEdit: false });
    handlers.doubleClick(doc);
    expect(startRename).not.toHaveBeenCalled();
  });
});
