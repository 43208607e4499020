import { describe, expect, it } from "vitest";

import { blocksToFountain } from "../blocksToFountain";
import { buildExportFileName } from "../exportFileName";
import { screenplayOutline } from "../outline";
import { parseFountain, type ScriptBlock } from "../parseFountain";
import { textElement, textRun } from "../screenplayDocument";

describe("buildExportFileName", () => {
  it.each<[string | null, string | null, string, string]>([
    ['Act 1: "Pilot"?', null, "pdf", "Act 1 Pilot.pdf"],
    ["", null, "pdf", "script.pdf"],
    [null, null, "fdx", "script.fdx"],
    ["   ", " Brand  Name ", "fountain", "Brand Name.fountain"],
    ["a\\b/c*d<e>f|g", "x", "fdx", "abcdefg.fdx"],
    ["???", "x", "pdf", "script.pdf"],
    ["two\t\nlines", null, "pdf", "two lines.pdf"],
    ["Café Noir – Draft 2", null, "pdf", "Café Noir – Draft 2.pdf"],
  ])("%j with fallback %j gives %j", (title, fallback, extension, expected) => {
    expect(buildExportFileName(title, fallback, extension)).toBe(expected);
  });
});

describe("screenplayOutline", () => {
  const heading = (text: string) => textElement("sceneHeading", text ? [textRun(text)] : []);

  it("numbers every heading by position, empty ones in the middle included", () => {
    const outline = screenplayOutline({
      type: "doc",
      content: [
        heading("int. house"),
        textElement("action", [textRun("x")]),
        heading(""),
        textElement("action", [textRun("y")]),
        heading("ext. road"),
      ],
    });
    expect(outline).toBe("1. INT. HOUSE\n2. \n3. EXT. ROAD");
  });

  it("gives a heading just begun at the end of the script no line", () => {
    const outline = screenplayOutline({
      type: "doc",
      content: [heading("INT. HOUSE"), textElement("action", [textRun("x")]), heading(""), textElement("action", [])],
    });
    expect(outline).toBe("1. INT. HOUSE");
    expect(screenplayOutline({ type: "doc", content: [heading("")] })).toBe("No scenes found.");
    expect(screenplayOutline({ type: "doc", content: [] })).toBe("No scenes found.");
  });
});

describe("blocksToFountain", () => {
  const block = (type: ScriptBlock["type"], content: string): ScriptBlock => ({ id: "b", type, content });

  it("spaces elements, keeps speech together and shapes transitions and parentheticals", () => {
    const text = blocksToFountain([
      block("scene-heading", "int. house"),
      block("action", "He waits."),
      block("character", "ann"),
      block("parenthetical", "beat)"),
      block("dialogue", "Go."),
      block("transition", "cut to"),
      block("transition", "Smash cut:"),
      block("transition", "fade out."),
      block("action", "Gone."),
    ]);
    expect(text).toBe("INT. HOUSE\n\nHe waits.\n\nANN\n(beat)\nGo.\n\nCUT TO:\n\nSMASH CUT:\n\n> FADE OUT.\n\nGone.");
  });

  it("gives back the blocks it was made of", () => {
    const source = "INT. HOUSE\n\nHe waits.\n\nANN\n(beat)\nGo.\n\nCUT TO:\n\n> FADE OUT.";
    const blocks = parseFountain(source);
    expect(parseFountain(blocksToFountain(blocks)).map((b) => [b.type, b.content])).toEqual(blocks.map((b) => [b.type, b.content]));
  });
});
