import { renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import type { Shot } from "../../data/shotlistRows";
import { useProjectFieldValues } from "../useProjectFieldValues";

const shot = (id: string, fields: Partial<Shot>) =>
  ({ id, type: "Wide", angle: "Eye Level", movement: "Static", camera: "A", lens: "40mm", status: "planned", ...fields }) as Shot;

describe("the project's own field values", () => {
  it("stay the same object while a change brings no new value, and follow one that does", () => {
    const first = [shot("a", {}), shot("b", { lens: "65mm" })];
    const hook = renderHook(({ shots }) => useProjectFieldValues(shots), { initialProps: { shots: first } });
    const before = hook.result.current;
    expect(before.lens).toEqual(expect.arrayContaining(["40mm", "65mm"]));

    hook.rerender({ shots: [first[0] as Shot, { ...(first[1] as Shot), status: "completed" }] });
    expect(hook.result.current).toBe(before);

    hook.rerender({ shots: [first[0] as Shot, { ...(first[1] as Shot), lens: "75mm" }] });
    expect(hook.result.current).not.toBe(before);
    expect(hook.result.current.lens).toEqual(expect.arrayContaining(["40mm", "75mm"]));
  });
});
