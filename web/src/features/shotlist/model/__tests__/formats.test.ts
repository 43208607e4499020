import { describe, expect, it } from "vitest";

import { formatDuration, parseDuration } from "../durationUtils";
import { formatPageEighths, parsePageEighths, sumPageEighths } from "../pageEighths";
import { formatShotNumber, isStandardShotId, nextShotNumber, renumberedShotIds } from "../shotNumbering";
import { nextShotStatus, shotStatusBadge } from "../shotStatus";

describe("shot numbering", () => {
  it.each([
    ["usa", 2, 1, 9, "3B"],
    ["eu", 2, 1, 9, "3.2"],
    ["uk", 2, 1, 9, "10"],
    ["mystery", 2, 1, 9, "3B"],
    [null, 0, 0, 0, "1A"],
    ["usa", 0, 25, 25, "1Z"],
    ["usa", 0, 26, 26, "1AA"],
    ["usa", 0, 27, 27, "1AB"],
    ["usa", 0, 52, 52, "1BA"],
    ["usa", 0, 701, 701, "1ZZ"],
    ["usa", 0, 702, 702, "1AAA"],
  ])("%s: scene %i, shot %i, global %i gives %s", (style, scene, shot, global, id) => {
    expect(formatShotNumber(style, scene, shot, global)).toBe(id);
  });

  it.each([
    ["usa", 1, ["2A", "2B", "2D"], 0, "2C"],
    ["uk", 0, ["5", "6"], 4, "7"],
    ["eu", 0, ["", null, "1.1"], 0, "1.2"],
    ["usa", 0, Array.from({ length: 26 }, (_, i) => `1${String.fromCharCode(65 + i)}`), 0, "1AA"],
  ])("%s: the next free ID after %j", (style, scene, used, global, id) => {
    expect(nextShotNumber(style, scene as number, used as string[], global as number)).toBe(id);
  });

  it.each([
    ["", true],
    ["12C", true],
    ["4.10", true],
    ["17", true],
    ["12c", false],
    ["1AB", false],
    ["A1", false],
    ["Insert 3", false],
  ])("isStandardShotId(%j) is %s", (text, standard) => {
    expect(isStandardShotId(text)).toBe(standard);
  });
});

describe("page eighths", () => {
  it.each([
    ["1 4/8", 12],
    ["3", 24],
    ["7/8", 7],
    ["0", 0],
    ["  2  ", 16],
    ["2   3/8", 19],
    ["8/8", null],
    ["1.5", null],
    ["", null],
    ["abc", null],
  ])("parses %j as %j", (text, eighths) => {
    expect(parsePageEighths(text)).toBe(eighths);
  });

  it.each([
    [null, "—"],
    [0, "0"],
    [3, "3/8"],
    [12, "1 4/8"],
    [16, "2"],
  ])("formats %j as %j", (eighths, text) => {
    expect(formatPageEighths(eighths)).toBe(text);
  });

  it("sums only positive numbers", () => {
    expect(sumPageEighths([3, null, -2, "4", 5, 0, Number.NaN])).toBe(8);
  });
});

describe("durations", () => {
  it.each([
    ["1:30", 90],
    ["1:02:03", 3723],
    ["2 hours", 7200],
    ["1h 30m", 5400],
    ["1.5h", 5400],
    ["90s", 90],
    ["2m", 120],
    ["1m30s", 90],
    ["2 mins 5 secs", 125],
    ["45", 45],
    ["12.6", 13],
    ["  ", null],
    ["abc", null],
  ])("parses %j as %j seconds", (text, seconds) => {
    expect(parseDuration(text)).toBe(seconds);
  });

  it.each([
    ["abc", "abc"],
    [0, "0s"],
    [3661, "1h 1m"],
    [5400, "1h 30m"],
    [90, "1m 30s"],
    [3600, "1h"],
    ["1:30", "1m 30s"],
    ["0:00", "0:00"],
    [null, ""],
    ["", ""],
  ])("formats %j as %j", (value, text) => {
    expect(formatDuration(value)).toBe(text);
  });
});

describe("shot status", () => {
  it.each([
    ["done", "Completed", "planned"],
    ["", "Planned", "in-progress"],
    ["planned", "Planned", "in-progress"],
    ["in-progress", "In progress", "completed"],
    ["on hold", "On hold", "in-progress"],
  ])("%j reads %j and a click writes %j", (status, label, next) => {
    expect(shotStatusBadge(status).label).toBe(label);
    expect(nextShotStatus(status)).toBe(next);
  });
});

describe("renumberedShotIds", () => {
  const scenes = [
    { id: "s2", position: 2 },
    { id: "s1", position: 1 },
  ];
  const shot = (id: string, scene: string | null, position: number, shotNumber: string | null) => ({
    id,
    shotlist_scene_id: scene,
    position,
    shot_number: shotNumber,
  });
  const shots = [
    shot("a", "s1", 2, "1B"),
    shot("b", "s1", 1, "7"),
    shot("c", "s2", 1, "Insert 3"),
    shot("d", "s2", 2, null),
    shot("e", null, 0, "9Z"),
  ];

  // Only the changed IDs: "1B" already is the second shot of scene 1 in the USA style, and the
  // custom "Insert 3" keeps its ID when only generated ones change, yet still takes its place.
  it.each([
    ["usa", false, { b: "1A", c: "2A", d: "2B" }],
    ["uk", false, { b: "1", a: "2", c: "3", d: "4" }],
    ["eu", true, { b: "1.1", a: "1.2", d: "2.2" }],
  ] as const)("in style %s (only generated IDs: %s) gives %j", (style, onlyGenerated, expected) => {
    expect(Object.fromEntries(renumberedShotIds(scenes, shots, style, onlyGenerated))).toEqual(expected);
  });
});
