import { describe, expect, test } from "vitest";

import { nextShotStatus } from "@/features/shotlist/model/shotStatus";

import {
  castChips,
  pickedCardRow,
  sceneLabel,
  shotCardLayout,
  shotCardStatus,
  storyboardDraftFrameName,
  storyboardDraftFrameRect,
} from "../shotCard";

describe("shot card status", () => {
  test.each([
    { status: "planned", shown: "planned", next: "in-progress" },
    { status: "in-progress", shown: "in-progress", next: "completed" },
    { status: "completed", shown: "completed", next: "planned" },
    { status: "done", shown: "completed", next: "planned" },
    { status: null, shown: "planned", next: "in-progress" },
    { status: "on hold", shown: "planned", next: "in-progress" },
  ])("$status shows as $shown and cycles to $next", ({ status, shown, next }) => {
    expect(shotCardStatus(status)).toBe(shown);
    expect(nextShotStatus(status)).toBe(next);
  });
});

test.each([
  { cast: "Ann, Bob;Cy\n  \nDee", chips: ["Ann", "Bob", "Cy", "Dee"] },
  { cast: null, chips: [] },
])("cast chips of $cast", ({ cast, chips }) => expect(castChips(cast)).toEqual(chips));

test.each([
  { w: 320, h: 460, scale: 1, height: 460 },
  { w: 640, h: 920, scale: 2, height: 460 },
  { w: 160, h: 200, scale: 0.5, height: 400 },
])("a $w x $h card lays out 320 wide at scale $scale", ({ w, h, scale, height }) => {
  expect(shotCardLayout(w, h)).toEqual({ scale, height });
});

test.each([
  { setting: "INT", number: "3", name: "Kitchen", label: "INT. Scene 3" },
  { setting: "", number: "3", name: "Kitchen", label: "Scene 3" },
  { setting: "EXT", number: null, name: "Kitchen", label: "Kitchen" },
])("scene label $label", ({ setting, number, name, label }) => expect(sceneLabel(setting, number, name)).toBe(label));

test("five picked cards make one row 1696 wide centred on the view", () => {
  const row = pickedCardRow(5, { x: 0, y: 0 });
  expect(row[0]).toEqual({ x: -848, y: -230 });
  expect(row[4]!.x + 320).toBe(848);
});

test.each([
  { number: "4A", name: "Storyboard draft (4A)" },
  { number: "", name: "Storyboard draft (shot)" },
  { number: "  ", name: "Storyboard draft (shot)" },
])("the sketch frame for shot '$number' is named $name", ({ number, name }) => {
  expect(storyboardDraftFrameName(number)).toBe(name);
});

test("the sketch frame opens 40 right of the card, top-aligned, 480 x 270", () => {
  expect(storyboardDraftFrameRect({ maxX: 420, minY: -35 })).toEqual({ x: 460, y: -35, w: 480, h: 270 });
});
