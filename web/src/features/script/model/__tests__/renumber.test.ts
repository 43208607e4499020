import { describe, expect, it } from "vitest";

import { screenplayToFountain } from "../fountainWriter";
import { planRenumber } from "../renumber";
import { textElement, textRun, type ScreenplayDocument, type ScreenplayNode } from "../screenplayDocument";

const heading = (text: string, sceneNumber: string | null = null) => textElement("sceneHeading", [textRun(text)], { sceneNumber });
const action = (text: string) => textElement("action", [textRun(text)]);
const doc = (...content: ScreenplayNode[]): ScreenplayDocument => ({ type: "doc", content });

describe("renumbering the document's scenes", () => {
  it.each([
    [
      "unnumbered headings",
      doc(heading("INT. HOUSE - DAY"), action("Rain."), heading("EXT. ROAD - NIGHT")),
      [
        { blockIndex: 0, sceneNumber: "1", stripLength: 0 },
        { blockIndex: 2, sceneNumber: "2", stripLength: 0 },
      ],
    ],
    [
      "numbers out of order",
      doc(heading("INT. HOUSE", "4"), heading("EXT. ROAD", "3")),
      [
        { blockIndex: 0, sceneNumber: "1", stripLength: 0 },
        { blockIndex: 1, sceneNumber: "2", stripLength: 0 },
      ],
    ],
    [
      "numbers typed into the text",
      doc(heading("3. INT. HOUSE"), heading("7) EXT. ROAD", "2")),
      [
        { blockIndex: 0, sceneNumber: "1", stripLength: 3 },
        { blockIndex: 1, sceneNumber: "2", stripLength: 3 },
      ],
    ],
    [
      "a blank heading, which is not counted",
      doc(heading("  "), heading("INT. HOUSE", "1"), heading("EXT. ROAD", "3")),
      [{ blockIndex: 2, sceneNumber: "2", stripLength: 0 }],
    ],
  ])("changes only what is out of order: %s", (_name, document, changes) => {
    expect(planRenumber(document).changes).toEqual(changes);
  });

  it("finds a script already in order, so nothing is written", () => {
    const plan = planRenumber(doc(heading("INT. HOUSE", "1"), action("12. Not a heading."), heading("EXT. ROAD", " 2 ")));
    expect(plan).toEqual({ headings: 2, changes: [] });
  });

  it("keeps the numbers in the script's text once they are set on the document", () => {
    const document = doc(heading("INT. HOUSE", "1"), heading("EXT. ROAD", "2"));
    expect(screenplayToFountain(document)).toContain("EXT. ROAD #2#");
    expect(planRenumber(document).changes).toEqual([]);
  });
});
