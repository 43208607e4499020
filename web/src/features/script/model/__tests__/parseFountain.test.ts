import { describe, expect, it } from "vitest";

import { parseFountain } from "../parseFountain";
import { fountainToScreenplay } from "../fountainReader";
import { documentScenes, textElements } from "../scriptElements";

const textScenes = (text: string) => documentScenes(fountainToScreenplay(text));

const typed = (text: string) => parseFountain(text).map((block) => [block.type, block.content]);

describe("parseFountain", () => {
  it("gives blank text no blocks", () => {
    expect(parseFountain("")).toEqual([]);
    expect(parseFountain(" \n\t\n")).toEqual([]);
  });

  it("gives every block a fresh seven-character id", () => {
    const [first, second] = [parseFountain("INT. HOUSE")[0], parseFountain("INT. HOUSE")[0]];
    expect(first?.id).toMatch(/^[0-9a-z]{7}$/);
    expect(first?.id).not.toBe(second?.id);
  });

  it.each<[string, string, string[][]]>([
    [
      "a scene with speech",
      "INT. HOUSE - DAY\r\n\r\nJohn enters.\r\n\r\nJOHN\r\n(quietly)\r\nHello.\r\nStill me.",
      [
        ["scene-heading", "INT. HOUSE - DAY"],
        ["action", "John enters."],
        ["character", "JOHN"],
        ["parenthetical", "(quietly)"],
        ["dialogue", "Hello."],
        ["dialogue", "Still me."],
      ],
    ],
    [
      "upper-case lines before the first heading",
      "FADE IN\n\nJOHN\nHello.",
      [
        ["action", "FADE IN"],
        ["action", "JOHN"],
        ["action", "Hello."],
      ],
    ],
    ["a leading scene number", "12. INT. HOUSE - DAY", [["scene-heading", "INT. HOUSE - DAY"]]],
    ["a number that is part of the place", "EXT. ROUTE 66", [["scene-heading", "EXT. ROUTE 66"]]],
    ["a number in both margins", "12 INT. HOUSE - DAY 12", [["scene-heading", "INT. HOUSE - DAY"]]],
    ["a number across a column gap", "INT. HOUSE - DAY      14A", [["scene-heading", "INT. HOUSE - DAY"]]],
    ["a Fountain scene number", "INT. HOUSE #4A#", [["scene-heading", "INT. HOUSE #4A#"]]],
    [
      "'MR. SMITH' is not a cue",
      "INT. A\n\nMR. SMITH\nHi.",
      [
        ["scene-heading", "INT. A"],
        ["action", "MR. SMITH"],
        ["action", "Hi."],
      ],
    ],
    [
      "an extension with dots",
      "INT. A\n\nJOHN (V.O.)\nHi.",
      [
        ["scene-heading", "INT. A"],
        ["character", "JOHN (V.O.)"],
        ["dialogue", "Hi."],
      ],
    ],
    [
      "a speech that ends in 'to:'",
      "INT. A\n\nJOHN\nwe go back to:",
      [
        ["scene-heading", "INT. A"],
        ["character", "JOHN"],
        ["transition", "we go back to:"],
      ],
    ],
    [
      "a forced transition",
      "INT. A\n\n> FADE TO BLACK.",
      [
        ["scene-heading", "INT. A"],
        ["transition", "> FADE TO BLACK."],
      ],
    ],
    [
      "'(beat)' after an action",
      "INT. A\n\nHe waits.\n(beat)",
      [
        ["scene-heading", "INT. A"],
        ["action", "He waits."],
        ["action", "(beat)"],
      ],
    ],
    [
      "a blank line ends a speech",
      "INT. A\n\nJOHN\nHi.\n\nHe leaves.",
      [
        ["scene-heading", "INT. A"],
        ["character", "JOHN"],
        ["dialogue", "Hi."],
        ["action", "He leaves."],
      ],
    ],
    [
      "a cue typed straight under a speech",
      "INT. A\n\nJOHN\nHi.\nMARY\nHello there.",
      [
        ["scene-heading", "INT. A"],
        ["character", "JOHN"],
        ["dialogue", "Hi."],
        ["character", "MARY"],
        ["dialogue", "Hello there."],
      ],
    ],
    [
      "continuation lines",
      "HELLO +\n\nWORLD\nWELL-+\nCOME IN",
      [
        ["action", "HELLO WORLD"],
        ["action", "WELL-COME IN"],
      ],
    ],
    ["a last line that ends in '+'", "HELLO +\n\n", [["action", "HELLO"]]],
  ])("%s", (_name, text, expected) => {
    expect(typed(text)).toEqual(expected);
  });

  it.each(["(MORE)", "(CONT'D)", "( contd )", "CONTINUED", "(CONTINUED)", "12.", "Page 3", "3 of 120", "3 / 120"])(
    "drops the page furniture line %j and counts it as a blank line",
    (line) => {
      expect(typed(`INT. A\n\nJOHN\nHello.\n${line}\nHe leaves.`)).toEqual([
        ["scene-heading", "INT. A"],
        ["character", "JOHN"],
        ["dialogue", "Hello."],
        ["action", "He leaves."],
      ]);
    },
  );
});

describe("the scenes of a stored text", () => {
  it("splits the place from the time at the last ' - ' and keeps a leading number as the heading's own", () => {
    expect(textScenes("12. INT. HOUSE - DAY\n\nINT. HOUSE - NIGHT - LATER\n\nEXT. ROAD -\n\nEXT. FIELD")).toEqual([
      { heading: "INT. HOUSE - DAY", location: "INT. HOUSE", timeOfDay: "DAY", elementIndex: 0, number: "12" },
      { heading: "INT. HOUSE - NIGHT - LATER", location: "INT. HOUSE - NIGHT", timeOfDay: "LATER", elementIndex: 1, number: "2" },
      { heading: "EXT. ROAD -", location: "EXT. ROAD -", timeOfDay: null, elementIndex: 2, number: "3" },
      { heading: "EXT. FIELD", location: "EXT. FIELD", timeOfDay: null, elementIndex: 3, number: "4" },
    ]);
    expect(textScenes("  ")).toEqual([]);
  });

  it("points at the same element as textElements across paragraphs over several lines", () => {
    const text = "INT. A\n\nHe runs +\nfast.\n\n(MORE)\nPage 2\n\nEXT. B\n\nJOHN\nHi.\n\nINT. C";
    const blocks = textElements(text);
    const scenes = textScenes(text);
    expect(scenes.map((scene) => scene.elementIndex)).toEqual([0, 3, 6]);
    expect(scenes.map((scene) => blocks[scene.elementIndex]?.content)).toEqual(["INT. A", "EXT. B", "INT. C"]);
  });
});
