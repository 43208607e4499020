import { describe, expect, it } from "vitest";

import { countWord, rowSceneKey, sceneKeys, shotFields, toReviewRows, type ReviewRow } from "../markupShots";

const row = (fields: Partial<ReviewRow>): ReviewRow => ({
  scene_number: "",
  shot_type: "",
  description: "",
  camera: "",
  lens: "",
  movement: "",
  notes: "",
  selected: true,
  ...fields,
});

describe("toReviewRows", () => {
  it("keeps text fields, makes every other value an empty text and selects each row", () => {
    expect(toReviewRows([{ scene_number: "12a", lens: 50, description: "Hands", notes: null }, "junk"])).toEqual([
      row({ scene_number: "12a", description: "Hands" }),
      row({}),
    ]);
  });

  it.each([[null], [{ shots: [] }], ["text"]])("gives no rows for %o", (answer) => {
    expect(toReviewRows(answer)).toEqual([]);
  });
});

describe("scene keys", () => {
  const scenes = [
    { id: "a", name: "INT. KITCHEN - NIGHT", position: 1000 },
    { id: "b", name: "12A INT. HOUSE - DAY", position: 2000 },
    { id: "c", name: "3 EXT. ROAD", position: 3000 },
    { id: "d", name: "3 EXT. ROAD (cont.)", position: 4000 },
  ];
  const keys = sceneKeys(scenes);

  it.each([
    ["12a", "b"],
    [" 12A ", "b"],
    ["", "a"],
    ["3", "d"],
    ["40", undefined],
  ])("scene number %o goes to scene %s", (sceneNumber, expected) => {
    expect(keys.get(rowSceneKey({ scene_number: sceneNumber }))?.id).toBe(expected);
  });

  it("a scene whose name starts with 1 takes key 1 over the first unnumbered scene", () => {
    const numbered = sceneKeys([scenes[0]!, { id: "one", name: "1 EXT. FIELD", position: 5000 }]);
    expect(numbered.get("1")?.id).toBe("one");
  });
});

describe("shotFields", () => {
  it.each([
    [row({}), { description: "", type: "Close Up", movement: "Static", camera: "", lens: "", notes: "" }],
    [
      row({ shot_type: " Wide ", movement: "Dolly", description: " A ", camera: " ARRI ", lens: "35mm ", notes: " n " }),
      { description: "A", type: "Wide", movement: "Dolly", camera: "ARRI", lens: "35mm", notes: "n" },
    ],
  ])("%o", (reviewed, expected) => {
    expect(shotFields(reviewed)).toEqual({ ...expected, angle: "Eye level", status: "planned" });
  });
});

it.each([
  [1, "1 shot"],
  [0, "0 shots"],
  [3, "3 shots"],
])("countWord %s", (count, expected) => {
  expect(countWord(count, "shot", "shots")).toBe(expected);
});
