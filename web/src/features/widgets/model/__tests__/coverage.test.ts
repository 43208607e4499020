import { describe, expect, it } from "vitest";

import { coverageBarWidth, coverageRows, coverageTotals, sceneCountText } from "../coverage";

const scenes = [
  { id: "s1", name: "KITCHEN" },
  { id: "s2", name: "HARBOUR" },
  { id: "s3", name: null },
];

describe("shot coverage per scene", () => {
  it("counts every scene in order, done and completed shots as covered, and skips shots of no scene", () => {
    const rows = coverageRows(scenes, [
      { shotlist_scene_id: "s2", status: "completed" },
      { shotlist_scene_id: "s1", status: "in-progress" },
      { shotlist_scene_id: "s2", status: "done" },
      { shotlist_scene_id: "s2", status: "planned" },
      { shotlist_scene_id: null, status: "completed" },
      { shotlist_scene_id: "gone", status: "completed" },
    ]);
    expect(rows).toEqual([
      { sceneId: "s1", sceneName: "KITCHEN", totalShots: 1, completedShots: 0 },
      { sceneId: "s2", sceneName: "HARBOUR", totalShots: 3, completedShots: 2 },
      { sceneId: "s3", sceneName: "", totalShots: 0, completedShots: 0 },
    ]);
    expect(coverageTotals(rows)).toEqual({ scenes: 3, shots: 4, completed: 2, percent: 50 });
  });

  it.each([
    [[], { scenes: 0, shots: 0, completed: 0, percent: 0 }],
    [[{ sceneId: "a", sceneName: "", totalShots: 0, completedShots: 0 }], { scenes: 1, shots: 0, completed: 0, percent: 0 }],
    [[{ sceneId: "a", sceneName: "", totalShots: 8, completedShots: 1 }], { scenes: 1, shots: 8, completed: 1, percent: 13 }],
  ])("totals of %j", (rows, totals) => {
    expect(coverageTotals(rows)).toEqual(totals);
  });

  it.each([
    [0, 16],
    [1, 28],
    [3, 84],
  ])("a scene of %i shots gets a %i px bar", (totalShots, width) => {
    expect(coverageBarWidth({ sceneId: "a", sceneName: "", totalShots, completedShots: 0 })).toBe(width);
  });

  it("names one scene in the singular", () => {
    expect([sceneCountText(1), sceneCountText(2)]).toEqual(["1 scene", "2 scenes"]);
  });
});
