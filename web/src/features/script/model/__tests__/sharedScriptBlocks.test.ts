import { describe, expect, it } from "vitest";

import { sharedScriptBlocks } from "../sharedScriptBlocks";

const shown = (text: string) => sharedScriptBlocks(text).map(({ type, text: body, sceneNumber }) => [type, body, sceneNumber]);

describe("the public script page's blocks", () => {
  it("numbers scene headings by their position, ignoring numbers written into the script", () => {
    const text = "INT. HOUSE #12#\n\nShe waits.\n\nEXT. ROAD #14#\n\nHe drives.";
    expect(shown(text)).toEqual([
      ["scene-heading", "INT. HOUSE #12#", 1],
      ["action", "She waits.", null],
      ["scene-heading", "EXT. ROAD #14#", 2],
      ["action", "He drives.", null],
    ]);
  });

  it.each<[string, string | null | undefined, unknown[][]]>([
    ["an empty text", "", []],
    ["a missing text", null, []],
    ["markup as its plain text", "<b>Rain</b> on the <i>window</i>.", [["action", "Rain on the window.", null]]],
    [
      "speech with its cue",
      "INT. KITCHEN - DAY\n\nMARA\n(quietly)\nWe leave tonight.",
      [
        ["scene-heading", "INT. KITCHEN - DAY", 1],
        ["character", "MARA", null],
        ["parenthetical", "(quietly)", null],
        ["dialogue", "We leave tonight.", null],
      ],
    ],
  ])("shows %s", (_name, text, expected) => {
    expect(shown(text as string)).toEqual(expected);
  });
});
