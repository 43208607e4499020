import { afterEach, describe, expect, it } from "vitest";

import type { PageBand } from "../../layout/pageBands";
import { classifyMutations } from "../pageLayout/pageMutations";
import { sceneNumbers } from "../pageLayout/sceneNumberDecoration";
import { spacersFromBands } from "../pageLayout/spacersFromBands";
import { wheelZoom } from "../zoom/wheelZoom";
import { block, cursorIn, headlessEditor, type } from "./headlessEditor";

afterEach(() => document.body.replaceChildren());

const SCRIPT = [
  block("sceneHeading", "INT. HOUSE - DAY"),
  block("action", "Rain."),
  block("character", "JOHN"),
  block("dialogue", "Hello."),
  block("action", "A long paragraph that a page breaks through."),
];

describe("page breaks in the editor", () => {
  it("puts a band before the block that starts a page and a fold inside a block that a page breaks through", () => {
    const editor = headlessEditor(SCRIPT);
    const elements = Array.from(editor.view.dom.children);
    const bands: PageBand[] = [
      { top: 0, height: 1056, pageNumber: 1, element: elements[0]! },
      { top: 1056, height: 1056, pageNumber: 2, element: elements[2]! },
      { top: 2112, height: 1056, pageNumber: 3, element: null, splitAt: { element: elements[4]!, lineTop: 32 } },
    ];
    const spacers = spacersFromBands(editor.view, bands);
    const character = editor.state.doc.child(0).nodeSize + editor.state.doc.child(1).nodeSize;
    const lastAction = character + editor.state.doc.child(2).nodeSize + editor.state.doc.child(3).nodeSize;
    expect(spacers).toEqual([
      { kind: "block", pos: character, pageNumber: 2 },
      { kind: "split", pos: lastAction + 1, pageNumber: 3, lineTop: 32 },
    ]);

    editor.commands.setPageBreakSpacers(spacers);
    const spacer = editor.view.dom.querySelector(".screenplay-page-break-spacer");
    expect(spacer?.classList.contains("character")).toBe(true);
    expect(spacer?.getAttribute("data-page-number")).toBe("2");
    expect(spacer?.querySelector(".screenplay-page-band")).not.toBeNull();
    const fold = editor.view.dom.querySelector<HTMLElement>(".screenplay-page-fold");
    expect(fold?.parentElement?.textContent).toContain("A long paragraph");
    expect(fold?.dataset.pageNumber).toBe("3");
    expect(fold?.style.getPropertyValue("--fold-top")).toBe("32px");
    // The marks are the page's, not the script's.
    expect(editor.getText()).not.toContain("Page");

    // Until the next list the marks follow the edits.
    cursorIn(editor, 1);
    type(editor, " Thunder.");
    expect(editor.view.dom.querySelector(".screenplay-page-break-spacer")?.textContent).toContain("JOHN");
    expect(editor.view.dom.querySelector(".screenplay-page-fold")?.parentElement?.textContent).toContain("A long paragraph");

    editor.commands.setPageBreakSpacers([]);
    expect(editor.view.dom.querySelectorAll(".screenplay-page-break-spacer, .screenplay-page-fold")).toHaveLength(0);
    editor.destroy();
  });

  it("numbers the scene headings with text in the gutter, keeping a heading's own number", () => {
    const editor = headlessEditor([
      block("sceneHeading", "INT. HOUSE - DAY"),
      block("action", "Rain."),
      block("sceneHeading", ""),
      block("sceneHeading", "EXT. GARDEN - NIGHT", { sceneNumber: "12A" }),
      block("sceneHeading", "INT. HALL - NIGHT"),
    ]);
    expect(sceneNumbers(editor.state.doc).map((scene) => scene.number)).toEqual(["1", "12A", "3"]);
    const gutters = Array.from(editor.view.dom.querySelectorAll(".scene-number-gutter"));
    expect(gutters.map((gutter) => gutter.textContent)).toEqual(["1.", "12A.", "3."]);
    expect(gutters.every((gutter) => gutter.getAttribute("aria-hidden") === "true")).toBe(true);
    expect(
      Array.from(editor.view.dom.querySelectorAll("[data-scene-number]")).map((heading) => heading.getAttribute("data-scene-number")),
    ).toEqual(["1", "12A", "3"]);

    // A new scene before the others renumbers them.
    cursorIn(editor, 2);
    type(editor, "EXT. ROAD - DAY");
    expect(Array.from(editor.view.dom.querySelectorAll(".scene-number-gutter")).map((gutter) => gutter.textContent)).toEqual([
      "1.",
      "2.",
      "12A.",
      "4.",
    ]);
    expect(editor.getText()).not.toMatch(/1\./);
    editor.destroy();
  });

  it("lays the pages out again for new blocks at once, for typing later, and never for its own marks", () => {
    const root = document.createElement("div");
    root.className = "ProseMirror";
    const action = document.createElement("div");
    action.className = "action";
    action.textContent = "Rain.";
    root.append(action);
    document.body.append(root);
    const observer = new MutationObserver(() => {});
    observer.observe(root, { childList: true, subtree: true, characterData: true });
    const change = (act: () => void) => {
      act();
      return classifyMutations(observer.takeRecords());
    };
    const widget = (className: string) => Object.assign(document.createElement("span"), { className });
    expect(change(() => action.prepend(widget("scene-number-gutter")))).toBe("none");
    expect(change(() => action.querySelector(".scene-number-gutter")?.append(widget("icon")))).toBe("none");
    expect(change(() => action.prepend(widget("screenplay-page-fold")))).toBe("none");
    expect(change(() => ((action.lastChild as Text).data = "Rain falls."))).toBe("text");
    expect(change(() => root.append(Object.assign(document.createElement("div"), { className: "dialogue" })))).toBe("structure");
    observer.disconnect();
  });

  it.each([
    [1, -100, Math.exp(0.5)],
    [1, 100, Math.exp(-0.5)],
    [1.5, -200, 2],
    [0.6, 100, 0.5],
    [1.2, 0, 1.2],
  ])("zooms %d by a wheel delta of %d to %d", (latest, delta, expected) => {
    expect(wheelZoom(latest, delta)).toBeCloseTo(expected, 6);
  });
});
