import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it } from "vitest";

import { breaksAsBlanks, pastedLines } from "../keys/screenplayPlainTextPaste";
import { block, cursorIn, headlessEditor, outline } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

function paste(target: Editor, text: string, html = ""): boolean {
  // The test DOM has no clipboard transfer; the paste reads only these two kinds.
  const kinds: Record<string, string> = { "text/plain": text, "text/html": html };
  const event = { clipboardData: { getData: (kind: string) => kinds[kind] ?? "" } } as unknown as ClipboardEvent;
  return target.view.someProp("handlePaste", (handler) => handler(target.view, event, target.state.doc.slice(0))) ?? false;
}

const THREE_LINES = "INT. HOUSE - DAY\r\n\r\n  John enters.\nHe sits.\n";

describe("plain-text paste", () => {
  it("drops blank lines and normalises line ends", () => {
    expect(pastedLines(THREE_LINES)).toEqual(["INT. HOUSE - DAY", "  John enters.", "He sits."]);
  });

  it.each([
    ["action", ["sceneHeading:INT. HOUSE - DAY", "action:John enters.", "action:He sits."]],
    ["dialogue", ["sceneHeading:INT. HOUSE - DAY", "dialogue:John enters.", "dialogue:He sits."]],
    ["synopsis", ["sceneHeading:INT. HOUSE - DAY", "action:John enters.", "action:He sits."]],
  ])("makes one block per line in an empty %s", (current, expected) => {
    editor = headlessEditor([block("action", "Top."), block(current, "")]);
    cursorIn(editor, 1);
    expect(paste(editor, THREE_LINES)).toBe(true);
    expect(outline(editor).slice(0, 4)).toEqual(["action:Top.", ...expected]);
  });

  it("takes a numbered heading's number into its attribute", () => {
    editor = headlessEditor([block("action", "")]);
    cursorIn(editor, 0);
    paste(editor, "12 EXT. ROAD - NIGHT\nCars pass.");
    expect(outline(editor).slice(0, 2)).toEqual(["sceneHeading:EXT. ROAD - NIGHT", "action:Cars pass."]);
    expect(editor.state.doc.child(0).attrs.sceneNumber).toBe("12");
  });

  it("splits the block at the cursor around the pasted lines", () => {
    editor = headlessEditor([block("action", "Left right")]);
    cursorIn(editor, 0, 4);
    paste(editor, "one\ntwo");
    expect(outline(editor).slice(0, 4)).toEqual(["action:Left", "action:one", "action:two", "action: right"]);
  });

  it("inserts a single line as text", () => {
    editor = headlessEditor([block("dialogue", "Hi ")]);
    cursorIn(editor, 0);
    paste(editor, "\nthere\n");
    expect(outline(editor)[0]).toBe("dialogue:Hi there");
  });

  it("turns line breaks in pasted HTML into blanks, since blocks hold none", () => {
    expect(breaksAsBlanks('<div class="action">One<br>two<BR/>three</div>')).toBe('<div class="action">One two three</div>');
  });

  it("leaves screenplay HTML and empty clipboards to the toolkit", () => {
    editor = headlessEditor([block("action", "")]);
    cursorIn(editor, 0);
    expect(paste(editor, "a\nb", '<div class="character">JOHN</div>')).toBe(false);
    expect(paste(editor, "\n \n")).toBe(false);
  });
});
