import { describe, expect, it } from "vitest";

import { groupShotsByScene, type Shot } from "../shotlistRows";

const shot = (id: string, sceneId: string | null, position: number) => ({ id, shotlist_scene_id: sceneId, position }) as Shot;

describe("groupShotsByScene", () => {
  const a1 = shot("a1", "a", 1);
  const a2 = shot("a2", "a", 2);
  const b1 = shot("b1", "b", 1);
  const loose = shot("u1", null, 1);
  const before = groupShotsByScene([a1, a2, b1, loose]);

  it("groups the shots by scene, shots without one under unassigned", () => {
    expect(before).toEqual({ a: [a1, a2], b: [b1], unassigned: [loose] });
  });

  it.each([
    ["a shot of scene b changed", [a1, a2, { ...b1, status: "completed" } as Shot, loose], ["a", "unassigned"]],
    ["a shot added to scene b", [a1, a2, b1, shot("b2", "b", 2), loose], ["a", "unassigned"]],
    ["two shots of scene a swapped", [a2, a1, b1, loose], ["b", "unassigned"]],
    ["a shot moved from a to b", [a1, { ...a2, shotlist_scene_id: "b" } as Shot, b1, loose], ["unassigned"]],
  ])("keeps the lists of the scenes a change did not touch: %s", (_case, shots, kept) => {
    const after = groupShotsByScene(shots, before);
    for (const sceneId of Object.keys(after)) {
      if (kept.includes(sceneId)) expect(after[sceneId]).toBe(before[sceneId]);
      else expect(after[sceneId]).not.toBe(before[sceneId]);
    }
    expect(Object.values(after).flat()).toHaveLength(shots.length);
  });
});
