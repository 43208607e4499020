import { describe, expect, it } from "vitest";

import { newTakeDraft, nextClipNumber, takeUpdates, toggleFlag } from "../takeDraft";
import { take } from "./fixtures";

describe("nextClipNumber", () => {
  it.each([
    ["A001C009", "A001C010"],
    ["A001C001", "A001C002"],
    ["C099", "C100"],
    ["99", "100"],
    ["CLIP", "CLIP"],
    ["A001C001_b", "A001C001_b"],
    ["", ""],
  ])("follows %j with %j", (clip, expected) => {
    expect(nextClipNumber(clip)).toBe(expected);
  });
});

describe("a new take's form", () => {
  it("is empty for the first take", () => {
    expect(newTakeDraft(undefined)).toEqual({
      clipNumber: "",
      isGood: false,
      isPreferred: false,
      notes: "",
      issueFlags: [],
      lens: "",
      aperture: "",
      shutter_angle: "",
      frame_rate: "",
      iso: "",
    });
  });

  it("starts from the previous take's next clip and its technical values, never its marks or notes", () => {
    const previous = take(1, {
      clip_number: "A001C009",
      lens: "35mm",
      iso: "800",
      is_good: true,
      notes: "NG",
      issue_flags: ["lens_flare"],
    });
    expect(newTakeDraft(previous)).toMatchObject({
      clipNumber: "A001C010",
      lens: "35mm",
      iso: "800",
      isGood: false,
      notes: "",
      issueFlags: [],
    });
  });

  it("writes empty texts as null", () => {
    const updates = takeUpdates({ ...newTakeDraft(undefined), clipNumber: " ", lens: "50mm" });
    expect([updates.clip_number, updates.lens, updates.notes]).toEqual([null, "50mm", null]);
  });
});

it("keeps flags in their listed order whatever order they are tapped in", () => {
  const order = ["boom_in_shot", "lens_flare", "sound_issue"] as const;
  const tapped = toggleFlag(toggleFlag([], "sound_issue", order), "boom_in_shot", order);
  expect(tapped).toEqual(["boom_in_shot", "sound_issue"]);
  expect(toggleFlag(tapped, "sound_issue", order)).toEqual(["boom_in_shot"]);
});
