import { describe, expect, it } from "vitest";

import { screenplayToFountain } from "../../../model/fountainWriter";
import { documentPageText } from "../../../model/pageCount";
import type { ScreenplayDocument, ScreenplayNode } from "../../../model/screenplayDocument";
import { matchCueToCast } from "../cueMatch";
import { staleLinkIds } from "../linkCleanup";
import { scenesToGenerate, sceneSetting, sceneTimeOfDay } from "../sceneGeneration";
import { collectCues } from "../scriptCues";
import { suggestShotTag } from "../shotTag";
import { speakerAt } from "../speaker";

const cast = [
  { id: "smith", character_name: "SMITH" },
  { id: "john-smith", character_name: "John Smith" },
  { id: "john-doe", character_name: "JOHN DOE" },
  { id: "ana", character_name: "Ana" },
  { id: "blank", character_name: "  " },
];

describe("matching a cue to the cast", () => {
  it.each([
    ["DR. SMITH", [{ id: "smith", character_name: "SMITH" }], { status: "matched", castId: "smith" }],
    ["DR", cast, { status: "none" }],
    ["  ", cast, { status: "none" }],
    ["ANA", cast, { status: "matched", castId: "ana" }],
    ["ana,", cast, { status: "matched", castId: "ana" }],
    ["MARY", cast, { status: "none" }],
    ["DR. MARY", [{ id: "dr", character_name: "DR" }], { status: "none" }],
  ])("%s", (cue, rows, expected) => {
    expect(matchCueToCast(cue, rows)).toEqual(expected);
  });

  it("lists every candidate when the cue fits several", () => {
    const match = matchCueToCast("JOHN", cast);
    expect(match.status).toBe("ambiguous");
    expect(match.status === "ambiguous" && match.candidates.map((row) => row.id)).toEqual(["john-smith", "john-doe"]);
  });
});

describe("the suggested shot tag", () => {
  it.each([
    [3, ["3A", "3B", "4"], "3C"],
    [3, [], "3A"],
    [1, ["1a", "1D", null], "1E"],
    [2, ["2Z"], "2AA"],
    [2, ["2AZ", "B"], "2BA"],
    [4, ["4A-1", "wide", "4WIDE"], "4A"],
    [null, ["1A"], null],
  ])("scene %s with shots %j suggests %s", (place, numbers, expected) => {
    expect(suggestShotTag(place, numbers)).toBe(expected);
  });
});

describe("scenes generated from the parsed script", () => {
  it.each([
    ["EXT. BEACH – NIGHT", "EXT", "Night"],
    ["INT. OFFICE", "INT", "Day"],
    ["ext. road - dusk", "EXT", "Dusk"],
    ["INT./EXT. CAR -  MORNING", "INT", "Morning"],
    ["INT. DAYCARE - NIGHTFALL", "INT", "Day"],
  ])("%s gets %s and %s", (name, setting, time) => {
    expect([sceneSetting(name), sceneTimeOfDay(name)]).toEqual([setting, time]);
  });

  const parsed = [
    { id: "a", heading: "INT. KITCHEN - DAY", scene_number: "1" },
    { id: "b", heading: "", scene_number: "2" },
    { id: "c", heading: "INT. KITCHEN - DAY", scene_number: "3" },
  ];

  it("names a scene without a heading by its number and keeps the script order", () => {
    expect(scenesToGenerate(parsed, [])).toEqual([
      { name: "INT. KITCHEN - DAY", setting: "INT", time_of_day: "Day", position: 0, script_scene_id: "a" },
      { name: "Scene 2", setting: "INT", time_of_day: "Day", position: 1, script_scene_id: "b" },
      { name: "INT. KITCHEN - DAY", setting: "INT", time_of_day: "Day", position: 2, script_scene_id: "c" },
    ]);
  });

  it("adds nothing on a second run and only the missing occurrence of a repeated heading", () => {
    expect(scenesToGenerate(parsed, ["INT. KITCHEN - DAY", "scene 2", "int.  kitchen - day"])).toEqual([]);
    expect(scenesToGenerate(parsed, ["INT. KITCHEN - DAY", "Scene 2"]).map((scene) => scene.script_scene_id)).toEqual(["c"]);
  });
});

describe("collecting the cues of the script", () => {
  it.each([
    ["INT. HOUSE\n\nJOHN\nHello.\n\nMARY (V.O.)\nHi.\n\nJOHN\nBye.", ["JOHN", "MARY"]],
    ["JOHN\nFirst line is never a cue.", []],
    ["Action.\nJOHN\nNo blank line before.", []],
    ["\n\nEXT. ROAD\n\nCUT TO:\n\nFADE IN\n\nSMASH TO:\n\nlower case", []],
    ["\n\n(V.O.)\n\nBOB (CONT'D) (O.S.)\nHey", ["BOB (CONT'D)"]],
    [`\n\n${"A".repeat(39)}\n\n${"B".repeat(40)}`, ["A".repeat(39)]],
    ["\r\n\r\nANA\r\nHi", ["ANA"]],
  ])("%j", (text, cues) => {
    expect(collectCues(text)).toEqual(cues);
  });

  it("finds the cues of an editor's document through its Fountain text, which the page text hides", () => {
    const block = (type: string, text: string): ScreenplayNode => ({ type, content: [{ type: "text", text }] });
    const written: ScreenplayDocument = {
      type: "doc",
      content: [
        block("sceneHeading", "INT. HOUSE - DAY"),
        block("action", "Rain."),
        block("character", "JOHN"),
        block("dialogue", "HELP!"),
        block("character", "MARY (V.O.)"),
        block("dialogue", "Hi."),
      ],
    };
    expect(collectCues(documentPageText(written))).toEqual([]);
    expect(collectCues(screenplayToFountain(written))).toEqual(["JOHN", "MARY"]);
  });
});

describe("links past the end of the script", () => {
  const links = [
    { id: "in", start_char: 2 },
    { id: "last", start_char: 3 },
    { id: "past", start_char: 4 },
    { id: "unanchored", start_char: null },
  ];

  it.each([
    [{ isCanonicalScript: true, reportedElementCount: 3 }, ["last", "past"]],
    [{ isCanonicalScript: true, reportedElementCount: 10 }, []],
    [{ isCanonicalScript: true, reportedElementCount: null }, []],
    [{ isCanonicalScript: true, reportedElementCount: 0 }, []],
    [{ isCanonicalScript: false, reportedElementCount: 1 }, []],
  ])("%j removes %j", (scope, ids) => {
    expect(staleLinkIds(links, scope)).toEqual(ids);
  });
});

describe("the speaker of a selection", () => {
  const block = (type: string, text = ""): ScreenplayNode => (text ? { type, content: [{ type: "text", text }] } : { type });
  const doc: ScreenplayDocument = {
    type: "doc",
    content: [
      block("sceneHeading", "INT. HOUSE"),
      block("character", "JOHN (V.O.)"),
      block("dialogue", "Hello."),
      block("action"),
      block("parenthetical", "(quietly)"),
      block("dialogue", "Again."),
      block("action", "He leaves."),
      block("dialogue", "Orphan line."),
    ],
  };

  it.each([
    [2, "JOHN"],
    [3, "JOHN"],
    [4, "JOHN"],
    [1, null],
    [0, null],
    [5, null],
    [6, null],
    [9, null],
  ])("element %i is spoken by %s", (element, speaker) => {
    expect(speakerAt(doc, element)).toBe(speaker);
  });
});
