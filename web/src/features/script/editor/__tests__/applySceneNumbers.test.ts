import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";

import { screenplayToFountain } from "../../model/fountainWriter";
import { planRenumber } from "../../model/renumber";
import type { ScreenplayDocument } from "../../model/screenplayDocument";
import { applySceneNumbers } from "../applySceneNumbers";
import { block, headlessEditor } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => editor?.destroy());

const documentOf = (from: Editor) => from.getJSON() as ScreenplayDocument;

describe("renumbering the editor's document", () => {
  it("numbers the headings in the document, so the script's text keeps them and a second run finds them in order", () => {
    editor = headlessEditor([
      block("sceneHeading", "4. INT. HOUSE - DAY", { sceneNumber: "9" }),
      block("action", "Rain on the glass."),
      block("sceneHeading", "EXT. ROAD - NIGHT"),
      block("sceneHeading", "INT. CAR - NIGHT", { sceneNumber: "2" }),
    ]);
    applySceneNumbers(editor, planRenumber(documentOf(editor)).changes);

    const fountain = screenplayToFountain(documentOf(editor));
    expect(fountain).toContain("INT. HOUSE - DAY #1#");
    expect(fountain).toContain("EXT. ROAD - NIGHT #2#");
    expect(fountain).toContain("INT. CAR - NIGHT #3#");
    expect(fountain).not.toContain("4. INT");
    expect(planRenumber(documentOf(editor)).changes).toEqual([]);
  });

  it("keeps the gutter numbers on screen when the renumbering leaves them as they were", () => {
    editor = headlessEditor([
      block("sceneHeading", "INT. A"),
      block("action", "Wind."),
      block("sceneHeading", "3. EXT. B"),
      block("sceneHeading", "INT. C"),
    ]);
    const gutters = () => Array.from(editor!.view.dom.querySelectorAll(".scene-number-gutter")).map((gutter) => gutter.textContent);
    expect(gutters()).toEqual(["1.", "2.", "3."]);

    applySceneNumbers(editor, planRenumber(documentOf(editor)).changes);

    expect(gutters()).toEqual(["1.", "2.", "3."]);
    expect(Array.from(editor.view.dom.querySelectorAll(".scene-heading")).map((heading) => heading.textContent)).toEqual([
      "1.INT. A",
      "2.EXT. B",
      "3.INT. C",
    ]);
  });

  it("leaves a document already in order untouched", () => {
    editor = headlessEditor([block("sceneHeading", "INT. HOUSE", { sceneNumber: "1" }), block("action", "Still.")]);
    const before = editor.state.doc;
    applySceneNumbers(editor, planRenumber(documentOf(editor)).changes);
    expect(editor.state.doc).toBe(before);
  });
});
