import { act, fireEvent, render } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import type { SliderScale } from "../../model/beamSteps";

// The canvas kit asks the browser which style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { BeamSlider } = await import("../BeamSlider");
const { popoverBusyAtom } = await import("../popoverState");

const INTENSITY: SliderScale = { min: 0, max: 1, coarseStep: 0.05, fineStep: 0.01 };

function Harness({ start, onChange }: { start: number; onChange: (value: number) => void }) {
  const [value, setValue] = useState(start);
  return (
    <BeamSlider
      label="Intensity"
      testId="intensity"
      scale={INTENSITY}
      value={value}
      track={["#000", "#fff"]}
      format={(v) => `${Math.round(v * 100)} %`}
      onChange={(next) => {
        setValue(next);
        onChange(next);
      }}
    />
  );
}

function slider(start: number) {
  const onChange = vi.fn();
  const view = render(<Harness start={start} onChange={onChange} />);
  const input = view.getByRole("slider", { name: "Intensity" }) as HTMLInputElement;
  return { input, onChange, view };
}

describe("BeamSlider", () => {
  it("steps with the arrow keys onto the coarse grid: 0.52, 0.55, 0.6, then back", () => {
    const { input, onChange } = slider(0.52);
    fireEvent.keyDown(input, { key: "ArrowUp" });
    fireEvent.keyDown(input, { key: "ArrowRight" });
    fireEvent.keyDown(input, { key: "ArrowDown" });
    fireEvent.keyDown(input, { key: "ArrowLeft", altKey: true });
    expect(onChange.mock.calls.map(([v]) => v)).toEqual([0.55, 0.6, 0.55]);
    expect(input.getAttribute("aria-valuetext")).toBe("55 %");
  });

  it("snaps dragged values to the coarse grid, and to the fine one while Shift is held", () => {
    const { input, onChange } = slider(0.5);
    fireEvent.change(input, { target: { value: "0.537" } });
    fireEvent.keyDown(window, { key: "Shift", shiftKey: true });
    fireEvent.change(input, { target: { value: "0.537" } });
    fireEvent.keyUp(window, { key: "Shift", shiftKey: false });
    fireEvent.change(input, { target: { value: "0.512" } });
    expect(onChange.mock.calls.map(([v]) => v)).toEqual([0.55, 0.54, 0.5]);
  });

  it("counts a drag as busy until the pointer is released anywhere, and shows its value meanwhile", () => {
    const { input, view } = slider(0.3);
    fireEvent.pointerDown(input);
    expect(popoverBusyAtom.get()).toBe(1);
    expect(view.getByRole("status").textContent).toBe("30 %");
    act(() => {
      window.dispatchEvent(new Event("pointerup"));
    });
    expect(popoverBusyAtom.get()).toBe(0);
    expect(view.queryByRole("status")).toBeNull();
  });
});
