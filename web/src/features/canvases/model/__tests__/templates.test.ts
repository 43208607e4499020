import { describe, expect, it } from "vitest";

import { builtInTemplateShapes } from "../builtInTemplates";
import { parseCustomTemplates, roomShift, templateName } from "../customTemplates";

describe("parseCustomTemplates", () => {
  const good = { id: "a", name: "Pitch", savedAt: "2026-01-01T00:00:00.000Z", content: { shapes: [] } };
  it.each([
    ["a missing key", null, []],
    ["invalid JSON", "{not json", []],
    ["a value that is not a list", JSON.stringify({ id: "a" }), []],
    [
      "entries without an id or content",
      JSON.stringify([good, { name: "x", content: { shapes: [] } }, { id: "b" }, { id: "c", content: {} }, null]),
      [good],
    ],
  ])("reads %s", (_case, raw, expected) => {
    expect(parseCustomTemplates(raw)).toEqual(expected);
  });
});

it("a blank name saves as an untitled template", () => {
  expect(templateName("  ")).toBe("Untitled template");
  expect(templateName(" Pitch deck ")).toBe("Pitch deck");
});

describe("roomShift", () => {
  const box = (minX: number, minY: number, maxX: number, maxY: number) => ({ minX, minY, maxX, maxY });
  it.each([
    ["overlapping boxes move 80 right of the others", box(0, 0, 100, 100), box(50, 50, 300, 200), 380],
    ["boxes that only touch stay", box(0, 0, 100, 100), box(100, 0, 200, 100), 0],
    ["apart boxes stay", box(0, 0, 100, 100), box(500, 500, 600, 600), 0],
    ["an empty page leaves them", box(0, 0, 100, 100), null, 0],
  ])("%s", (_case, added, existing, shift) => {
    expect(roomShift(added, existing)).toBe(shift);
  });
});

describe("builtInTemplateShapes", () => {
  it("lays the project plan's columns 286 apart with the checklist under the first", () => {
    const shapes = builtInTemplateShapes("project-plan", 1000, 500, "p");
    expect(shapes.map(({ type, x, y }) => [type, x, y])).toEqual([
      ["reelmark-column", 583, 280],
      ["reelmark-column", 869, 280],
      ["reelmark-column", 1155, 280],
      ["reelmark-todo", 583, 632],
    ]);
  });

  it("puts each brief heading's note 320 right and 30 higher", () => {
    const shapes = builtInTemplateShapes("creative-brief", 0, 0, "");
    expect(shapes).toHaveLength(9);
    expect(shapes.slice(1, 3).map(({ x, y, text }) => [x, y, text])).toEqual([
      [-420, -150, "Logline"],
      [-100, -180, "…"],
    ]);
  });

  it("centres the shot list widget on the view and shows all scenes", () => {
    expect(builtInTemplateShapes("shotlist", 100, 100, "p")).toEqual([
      { type: "reelmark-shotlist", x: -140, y: -80, props: { projectId: "p", sceneId: null, w: 480, h: 360 } },
    ]);
    expect(builtInTemplateShapes("empty", 0, 0, "p")).toEqual([]);
  });
});
