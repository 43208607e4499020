import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { defaultCallsheetLayout } from "../../model/layout";
import { useTemplateOffer, type TemplateOfferInput } from "../useTemplateOffer";

function offer(input: Partial<TemplateOfferInput> = {}) {
  const updateLayout = vi.fn();
  const onApplied = vi.fn();
  const initialProps: TemplateOfferInput = {
    callsheetId: "a",
    isLoading: false,
    isLayoutEmpty: true,
    hasLayout: true,
    updateLayout,
    onApplied,
    ...input,
  };
  const hook = renderHook((props: TemplateOfferInput) => useTemplateOffer(props), { initialProps });
  return { ...hook, initialProps, updateLayout, onApplied };
}

describe("the starter-template offer", () => {
  it.each([
    ["a sheet not laid out yet", {}, true],
    ["a laid-out sheet", { isLayoutEmpty: false }, false],
    ["a layout still loading", { isLoading: true, hasLayout: false }, false],
  ])("opens by itself for %s: %s", (_, input, open) => {
    expect(offer(input).result.current.pickerOpen).toBe(open);
  });

  it("does not come back by itself after Decide later, but opens from the library", () => {
    const { result, rerender, initialProps } = offer();
    act(() => result.current.onPreview(defaultCallsheetLayout()));
    expect(result.current.preview).not.toBeNull();
    act(() => result.current.onDismiss());
    rerender({ ...initialProps });
    expect([result.current.pickerOpen, result.current.preview]).toEqual([false, null]);
    act(() => result.current.openPicker());
    expect(result.current.pickerOpen).toBe(true);
  });

  it("stores the used layout whole and offers again for another sheet not laid out yet", () => {
    const { result, rerender, initialProps, updateLayout, onApplied } = offer();
    const chosen = defaultCallsheetLayout();
    act(() => result.current.onCommit(chosen));
    expect(updateLayout).toHaveBeenCalledWith(chosen);
    expect(onApplied).toHaveBeenCalled();
    expect(result.current.pickerOpen).toBe(false);
    rerender({ ...initialProps, callsheetId: "b" });
    expect(result.current.pickerOpen).toBe(true);
  });
});
