// Every reader of a stored script text against the script page's own numbering: forced headings
// and action paragraphs over several lines count once each, and headings keep the page's numbers.
import { describe, expect, it } from "vitest";

import { headlessEditor } from "@/features/script/editor/__tests__/headlessEditor";
import { sceneNumbers } from "@/features/script/editor/pageLayout/sceneNumberDecoration";
import { characterSides, scriptCharacters } from "@/features/script/export/exportScope";
import { fountainToScreenplay } from "@/features/script/model/fountainReader";
import { textOutline } from "@/features/script/model/outline";
import { deriveScriptStats } from "../scriptStats";

const SCRIPT = [
  "INT. HOUSE - DAY",
  "She waits.\nThe kettle hums.\nNobody comes.",
  ".SNIPER SCOPE POV",
  "JOHN\nNow.",
  "EXT. ROAD - NIGHT #7A#",
  "He runs.\nHe falls.",
  ".ROOFTOP",
  "ANN\nGone.",
].join("\n\n");

function scriptPage() {
  const editor = headlessEditor(fountainToScreenplay(SCRIPT).content);
  const headings: { heading: string; number: string }[] = [];
  for (const { pos, number } of sceneNumbers(editor.state.doc)) {
    headings.push({ heading: editor.state.doc.nodeAt(pos)?.textContent ?? "", number });
  }
  let elements = 0;
  editor.state.doc.forEach((node) => {
    if (node.textContent.trim()) elements += 1;
  });
  editor.destroy();
  return { headings, elements };
}

describe("readers of the stored text", () => {
  const page = scriptPage();

  it("reads the page's scenes", () => {
    expect(page.headings.map(({ heading }) => heading)).toEqual(["INT. HOUSE - DAY", "SNIPER SCOPE POV", "EXT. ROAD - NIGHT", "ROOFTOP"]);
  });

  it("counts the widgets' scenes, numbers and elements as the page does", () => {
    const stats = deriveScriptStats(SCRIPT);
    expect(stats.scenes.map(({ heading, number }) => ({ heading, number }))).toEqual(page.headings);
    expect([stats.sceneCount, stats.blockCount]).toEqual([page.headings.length, page.elements]);
    expect(stats.locations).toEqual(["HOUSE", "SNIPER SCOPE POV", "ROAD", "ROOFTOP"]);
  });

  it("lists every heading of the page in the outline export", () => {
    expect(textOutline(SCRIPT)).toBe(page.headings.map(({ heading }, at) => `${at + 1}. ${heading}`).join("\n"));
  });

  it("prints a character's sides under the page's scene numbers", () => {
    const rooftop = page.headings[3]!;
    expect(characterSides(SCRIPT, "ANN")).toBe(`.${rooftop.heading} #${rooftop.number}#\n\nANN\nGone.`);
    const scope = page.headings[1]!;
    expect(characterSides(SCRIPT, "JOHN")).toBe(`.${scope.heading} #${scope.number}#\n\nJOHN\nNow.`);
    expect(scriptCharacters(SCRIPT)).toEqual(["ANN", "JOHN"]);
  });
});
