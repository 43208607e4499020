import { act, fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { TilePicker } = await import("../TilePicker");
const { popoverBusyAtom, resetPopoverState } = await import("../popoverState");

const OPTIONS = ["none", "tripod", "tripod-small"].map((value) => ({ value, label: value, art: <span>{value}</span> }));

function picker(value = "none") {
  const onChoose = vi.fn();
  const onRest = vi.fn();
  const view = render(<TilePicker label="Support" options={OPTIONS} value={value} onChoose={onChoose} onRest={onRest} />);
  const tile = (v: string) => view.container.querySelector<HTMLButtonElement>(`[data-dg-tile="${v}"]`)!;
  const strip = view.getByRole("radiogroup").firstElementChild as HTMLDivElement;
  return { onChoose, onRest, tile, strip };
}

describe("TilePicker", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetPopoverState();
  });
  afterEach(() => vi.useRealTimers());

  it("chooses a clicked tile and moves with the keys, the selected tile holding the tab stop", () => {
    const { onChoose, onRest, tile } = picker("tripod");
    expect(onRest).toHaveBeenCalledWith("tripod");
    expect([tile("none").tabIndex, tile("tripod").tabIndex]).toEqual([-1, 0]);
    fireEvent.click(tile("tripod"));
    fireEvent.click(tile("none"));
    fireEvent.keyDown(tile("tripod"), { key: "ArrowRight" });
    fireEvent.keyDown(tile("tripod"), { key: "Home" });
    fireEvent.keyDown(tile("tripod"), { key: "End" });
    expect(onChoose.mock.calls.map(([v]) => v)).toEqual(["none", "tripod-small", "none", "tripod-small"]);
  });

  it("chooses the centred tile once the strip has been still for 120 ms, busy meanwhile", () => {
    const { onChoose, onRest, strip } = picker();
    strip.scrollLeft = 190;
    fireEvent.scroll(strip);
    expect(popoverBusyAtom.get()).toBe(1);
    act(() => {
      vi.advanceTimersByTime(119);
    });
    expect(onChoose).not.toHaveBeenCalled();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(onChoose).toHaveBeenCalledWith("tripod-small");
    expect(onRest).toHaveBeenLastCalledWith("tripod-small");
    expect(popoverBusyAtom.get()).toBe(0);
  });
});
