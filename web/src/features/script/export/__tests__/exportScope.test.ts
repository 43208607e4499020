import { describe, expect, it } from "vitest";

import { characterSides, scriptCharacters } from "../exportScope";

const script = [
  "INT. HOUSE - DAY",
  "",
  "JOHN (V.O.)",
  "Morning.",
  "",
  "12A. EXT. ROAD - DAY",
  "",
  "ANN",
  "Go.",
  "",
  "INT. CAR - NIGHT #30#",
  "",
  "JOHN",
  "Stop.",
].join("\n");

describe("the dialog's character list", () => {
  it("lists each speaker once, without extensions, sorted", () => {
    expect(scriptCharacters(script)).toEqual(["ANN", "JOHN"]);
  });
});

describe("characterSides", () => {
  it("keeps the scenes the character speaks in, under the numbers they print with in the script", () => {
    expect(characterSides(script, "JOHN")).toBe("INT. HOUSE - DAY #1#\n\nJOHN (V.O.)\nMorning.\n\nINT. CAR - NIGHT #30#\n\nJOHN\nStop.");
    expect(characterSides(script, "ANN")).toBe("EXT. ROAD - DAY #12A#\n\nANN\nGo.");
  });
});
