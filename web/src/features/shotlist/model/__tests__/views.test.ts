import { describe, expect, it } from "vitest";

import type { ScriptBlock } from "@/features/script/model/parseFountain";
import type { Scene, Shot } from "../../data/shotlistRows";
import { bulkSummary } from "../bulkSummary";
import { headingAt, linkExcerpt, linkLinesLabel, resolveLinkRange } from "../scriptLinkRange";
import { exportedScenes, sceneNumberOf, shotlistExportData } from "../shotlistExport";
import { placeShotInScene, sceneOfDropTarget } from "../shotPlacement";
import { storyboardExtension, storyboardPath } from "../storyboardPath";
import { normaliseShotlistView } from "../viewMode";
import { sceneColumnsOf } from "../sceneForm";
import { isSceneSelected, selectAllStep, toggleScene } from "../shotSelection";
import { activeFilterCount, lensesOf, sceneShown, shotShown } from "../shotFilters";
import { stepIndex, swipeStep } from "../lightboxSteps";

const scene = (id: string, setting: string, time: string, extra: Partial<Scene> = {}): Scene =>
  ({ id, name: id.toUpperCase(), setting, time_of_day: time, script_scene: null, location_name: null, ...extra }) as Scene;

describe("placing a dropped shot in another scene", () => {
  it("goes after the last shot with the next free ID of that scene", () => {
    const placed = placeShotInScene(
      { sceneId: "s3", sceneIndex: 2 },
      [
        { position: 2000, shot_number: "3B" },
        { position: 1000, shot_number: "3A" },
      ],
      2,
      "usa",
      7,
    );
    expect(placed).toEqual({ shotlist_scene_id: "s3", position: 3000, shot_number: "3C" });
  });

  it("lands between its neighbours and skips IDs in use", () => {
    const placed = placeShotInScene(
      { sceneId: "s1", sceneIndex: 0 },
      [
        { position: 1000, shot_number: "1.1" },
        { position: 2000, shot_number: "1.3" },
      ],
      1,
      "eu",
      2,
    );
    expect(placed.position).toBe(1500);
    expect(placed.shot_number).toBe("1.2");
  });

  it("reads a scene's list from its drop target id only", () => {
    expect(sceneOfDropTarget("scene-shots:abc")).toBe("abc");
    expect(sceneOfDropTarget("abc")).toBeNull();
  });
});

describe("script link ranges", () => {
  const blocks = (...contents: string[]): ScriptBlock[] =>
    contents.map((content, index) => ({ id: String(index), type: content.startsWith("INT.") ? "scene-heading" : "action", content }));

  it("labels lines from one", () => {
    expect(linkLinesLabel(7, 12)).toBe("Lines 8-13");
    expect(linkLinesLabel(4, 4)).toBe("Line 5");
  });

  it("stores a trimmed excerpt of at most 200 characters, null when empty", () => {
    expect(linkExcerpt("   ")).toBeNull();
    expect(linkExcerpt(` ${"x".repeat(250)} `)).toHaveLength(200);
  });

  it("follows its text when lines were added above it", () => {
    const now = blocks("INT. HALL - DAY", "New line", "Another", "She runs.", "He follows.");
    expect(resolveLinkRange(now, { start_char: 1, end_char: 2, beat_label: "She runs.\nHe follows." })).toEqual({ start: 3, end: 4 });
  });

  it("finds a link made on a line of a paragraph at the paragraph that now starts with that line", () => {
    // Made when each line of a paragraph was an element of its own.
    const now = blocks("INT. HALL - DAY", "Rain falls.\nThe roof leaks.", "She runs.\nHe follows.");
    expect(resolveLinkRange(now, { start_char: 3, end_char: 3, beat_label: "She runs." })).toEqual({ start: 2, end: 2 });
  });

  it("keeps its stored place when the text still starts there or is gone", () => {
    const now = blocks("INT. HALL - DAY", "She runs.");
    expect(resolveLinkRange(now, { start_char: 1, end_char: 1, beat_label: "She runs." })).toEqual({ start: 1, end: 1 });
    expect(resolveLinkRange(now, { start_char: 1, end_char: 1, beat_label: "Deleted line" })).toEqual({ start: 1, end: 1 });
    expect(resolveLinkRange(now, { start_char: null, end_char: null, beat_label: null })).toBeNull();
  });

  it("finds the scene heading a line lies under", () => {
    const text = blocks("Cold open", "INT. HALL - DAY", "She runs.", "INT. ROOF - NIGHT", "Wind.");
    expect(headingAt(text, 0)).toBeNull();
    expect(headingAt(text, 2)).toEqual({ heading: "INT. HALL - DAY", ordinal: 0 });
    expect(headingAt(text, 4)).toEqual({ heading: "INT. ROOF - NIGHT", ordinal: 1 });
  });
});

describe("the shot list export", () => {
  const scenes = [
    scene("a", "INT", "Day"),
    scene("b", "EXT", "Night"),
    scene("c", "INT/EXT", "Day", { script_scene: { scene_number: "12A" } }),
  ];

  it.each([
    ["all", undefined, ["a", "b", "c"]],
    ["int", undefined, ["a"]],
    ["ext", undefined, ["b"]],
    ["time_of_day", undefined, ["a", "c"]],
    ["custom", ["c", "a"], ["a", "c"]],
  ] as const)("keeps the scenes of %s", (filterMode, selectedSceneIds, expected) => {
    expect(exportedScenes(scenes, { filterMode, selectedSceneIds }).map((entry) => entry.id)).toEqual(expected);
  });

  it("numbers scenes from the screenplay, else by place", () => {
    expect(sceneNumberOf(scenes[2] as Scene, scenes)).toBe("12A");
    expect(sceneNumberOf(scenes[1] as Scene, scenes)).toBe("2");
  });

  it("sends the kept scenes' shots with labelled custom values", () => {
    const shot = {
      id: "x",
      shot_number: "1A",
      description: "Kettle",
      duration: 90,
      storyboard_url: "p/x.png",
      status: "planned",
    } as unknown as Shot;
    const data = shotlistExportData(
      {
        projectTitle: "",
        aspectRatio: null,
        scenes,
        shotsByScene: { a: [shot], b: [{ ...shot, id: "y" }] },
        castLabelOf: () => null,
        fields: [
          {
            id: "f",
            key: "mood",
            label: "Mood",
            field_type: "select",
            options: [{ key: "k", label: "Calm" }],
            is_archived: false,
          } as never,
          { id: "g", key: "old", label: "Old", field_type: "text", options: [], is_archived: true } as never,
        ],
        valuesOf: () => ({ f: { value_text: null, value_option: "k" }, g: { value_text: "gone", value_option: null } }),
        exportedBy: "Ann",
        exportDate: "today",
      },
      { filterMode: "int" },
    );
    expect(data.project.name).toBe("Untitled Project");
    expect(data.shots).toHaveLength(1);
    expect(data.shots[0]).toMatchObject({
      sceneId: "a",
      shotNumber: "1A",
      duration: "1m 30s",
      storyboardUrl: "p/x.png",
      customFields: { cf_f: "Calm" },
    });
    expect(data.customFields.map((field) => field.id)).toEqual(["f"]);
  });
});

describe("storyboard paths", () => {
  it.each([
    [{ name: "board.PNG", type: "image/png" }, "png"],
    [{ name: "board.png", type: "image/webp" }, "webp"],
    [{ name: "board", type: "image/jpeg" }, "jpg"],
    [{ name: "x.png/../../other", type: "image/png" }, "jpg"],
    [{ name: "x.averyverylongext", type: "image/png" }, "jpg"],
  ])("cleans the extension of %o", (file, extension) => {
    expect(storyboardExtension(file)).toBe(extension);
  });

  it("keeps a storyboard under its project and shot", () => {
    expect(storyboardPath("p", "s", "png")).toBe("p/s.png");
  });
});

describe("bulk actions", () => {
  it("say what failed in one message", () => {
    expect(bulkSummary("Deleted", [{ label: "1A", ok: true }])).toEqual({ ok: true, message: "Deleted 1 shot" });
    expect(
      bulkSummary("Updated", [
        { label: "1A", ok: true },
        { label: "1B", ok: false },
        { label: "2A", ok: false },
      ]),
    ).toEqual({
      ok: false,
      message: "Updated 1 of 3 shots; failed: 1B, 2A",
    });
  });
});

describe("view modes", () => {
  it.each([
    ["card", "cards"],
    ["cards", "cards"],
    ["rows", "rows"],
    ["board", "table"],
    [null, "table"],
  ] as const)("reads %s as %s", (stored, view) => {
    expect(normaliseShotlistView(stored)).toBe(view);
  });
});

describe("the scene editor's submit", () => {
  const blank = {
    name: "  ",
    setting: "EXT",
    timeOfDay: "Night",
    pageEighths: 9,
    storyDay: " ",
    locationName: "",
    address: " ",
    lat: 1,
    lon: 2,
  };

  it("names a blank scene after the count and leaves out blank places when adding", () => {
    expect(sceneColumnsOf(blank, 4, false)).toEqual({
      name: "SCENE 5",
      setting: "EXT",
      time_of_day: "Night",
      page_eighths: 9,
      story_day: null,
    });
  });

  it("clears a blanked story day, location and address when editing", () => {
    expect(sceneColumnsOf({ ...blank, name: " Pier ", storyDay: " 2A " }, 4, true)).toEqual({
      name: "Pier",
      setting: "EXT",
      time_of_day: "Night",
      page_eighths: 9,
      story_day: "2A",
      location_name: null,
      address: null,
      lat: null,
      lon: null,
    });
  });

  it("writes an address together with the coordinates of the place picked for it", () => {
    const picked = sceneColumnsOf({ ...blank, address: " 1 Pier Rd ", lat: 51.5, lon: -0.1 }, 0, false);
    expect(picked).toMatchObject({ address: "1 Pier Rd", lat: 51.5, lon: -0.1 });
    expect(sceneColumnsOf({ ...blank, address: "Typed only", lat: null, lon: null }, 0, true)).toMatchObject({
      address: "Typed only",
      lat: null,
      lon: null,
    });
  });
});

describe("selecting shots", () => {
  const shown = [
    { sceneId: "a", shotIds: ["a1", "a2"] },
    { sceneId: "b", shotIds: ["b1"] },
    { sceneId: "c", shotIds: [] },
  ];
  const ids = (set: Set<string>) => [...set].sort();

  it("grows one shot to its scene, then to everything shown", () => {
    const once = selectAllStep(shown, new Set(["a1"]));
    expect(ids(once)).toEqual(["a1", "a2"]);
    expect(ids(selectAllStep(shown, once))).toEqual(["a1", "a2", "b1"]);
    expect(ids(selectAllStep(shown, new Set()))).toEqual(["a1", "a2", "b1"]);
  });

  it("toggles a whole scene from its header", () => {
    const on = toggleScene(shown[0]!, new Set(["a1", "b1"]));
    expect(ids(on)).toEqual(["a1", "a2", "b1"]);
    expect(isSceneSelected(shown[0]!, on)).toBe(true);
    expect(ids(toggleScene(shown[0]!, on))).toEqual(["b1"]);
    expect(isSceneSelected(shown[2]!, on)).toBe(false);
  });
});

describe("filters", () => {
  const shot = (status: string, lens: string | null) => ({ status, lens }) as Shot;

  it("keeps incomplete shots of any status but completed", () => {
    const incomplete = { status: "incomplete" } as const;
    expect(["planned", "in-progress", "", "completed"].map((status) => shotShown(shot(status, null), incomplete, []))).toEqual([
      true,
      true,
      true,
      false,
    ]);
  });

  it("hides scenes by time of day and setting but keeps scenes a shot filter empties", () => {
    expect(sceneShown(scene("a", "INT", "Day"), { timeOfDay: "Night" })).toBe(false);
    expect(sceneShown(scene("a", "INT", "Night"), { timeOfDay: "Night", lens: "50mm" })).toBe(true);
    expect(shotShown(shot("planned", "35mm"), { lens: "50mm" }, [])).toBe(false);
    expect(shotShown(shot("planned", null), { cast: "m1" }, ["m1"])).toBe(true);
    expect(activeFilterCount({ lens: "50mm", setting: undefined })).toBe(1);
  });

  it("lists each lens once, in order of first appearance", () => {
    expect(lensesOf([shot("", "50mm"), shot("", " "), shot("", "24mm"), shot("", "50mm")])).toEqual(["50mm", "24mm"]);
  });
});

describe("the storyboard viewer", () => {
  it("wraps around at both ends", () => {
    expect(stepIndex(2, 3, 1)).toBe(0);
    expect(stepIndex(0, 3, -1)).toBe(2);
    expect(stepIndex(0, 0, 1)).toBe(0);
  });

  it.each([
    [60, 10, -1],
    [-60, 10, 1],
    [40, 0, 0],
    [60, 80, 0],
  ] as const)("reads a swipe of %d by %d px as %d", (dx, dy, step) => {
    expect(swipeStep(dx, dy)).toBe(step);
  });
});
