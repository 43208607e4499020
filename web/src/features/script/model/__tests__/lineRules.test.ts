import { describe, expect, it } from "vitest";

import { CUE_FUNCTION_WORDS, NON_CUE_PHRASES, NON_CUE_PREFIXES } from "../cueWords";
import { autoTypeForActionLine, isCharacterCue, isNonCuePhrase, isTransitionLine } from "../lineRules";

describe("the editor's line rules", () => {
  it("keeps the word lists whole", () => {
    expect([CUE_FUNCTION_WORDS.length, NON_CUE_PHRASES.length, NON_CUE_PREFIXES.length]).toEqual([44, 27, 5]);
  });

  it.each([
    ["CUT TO:", true],
    ["  SMASH CUT TO:  ", true],
    ["INTERCUT WITH:", true],
    ["MATCH/DISSOLVE TO:", true],
    ["Cut to:", false],
    ["FADE OUT.", false],
    ["CUT TO", false],
  ])("%j is a transition line: %s", (line, expected) => {
    expect(isTransitionLine(line)).toBe(expected);
  });

  it.each([
    ["JOHN", true],
    ["MR. SMITH", true],
    ["JOHN (V.O.)", true],
    ["O'BRIEN", true],
    ["R2-D2", true],
    ["SARAH & TOM", true],
    ["THE DOOR OPENS", false],
    ["THE DOCTOR", true],
    ["MOMENTS LATER", false],
    ["CLOSE ON HER", false],
    ["BACK TO", false],
    ["John", false],
    ["INT. HOUSE", false],
    ["CUT TO:", false],
    ["ST.", false],
    ["ONE TWO THREE FOUR FIVE", false],
    ["HELLO!", false],
    ["(V.O.)", false],
    ["A".repeat(41), false],
    ["", false],
  ])("%j is a cue: %s", (line, expected) => {
    expect(isCharacterCue(line)).toBe(expected);
  });

  it.each([
    ["END OF", true],
    ["END OF DAY", true],
    ["ENDOFDAY", false],
    ["SAME", true],
  ])("%j is a non-cue phrase: %s", (text, expected) => {
    expect(isNonCuePhrase(text)).toBe(expected);
  });

  it.each([
    ["action", "CUT TO:", "transition"],
    ["action", "JOHN", "character"],
    ["action", "He runs.", null],
    ["dialogue", "JOHN", null],
  ])("an %s line %j becomes %s", (type, text, expected) => {
    expect(autoTypeForActionLine(type, text)).toBe(expected);
  });
});
