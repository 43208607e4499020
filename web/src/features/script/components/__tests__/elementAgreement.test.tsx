// The dock's rows and the contents' scene list against the script page's editor on real scripts:
// every element index they hand out names the same block of the editor, forced headings and
// action paragraphs over several lines included.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Node as PMNode } from "@tiptap/pm/model";
import { fireEvent, render } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { blockOfElementIndex } from "../../editor/tools/topLevelBlocks";
import { sceneNumbers } from "../../editor/pageLayout/sceneNumberDecoration";
import { headlessEditor } from "../../editor/__tests__/headlessEditor";
import { fountainToScreenplay } from "../../model/fountainReader";
import { ScriptEditorCore } from "../ScriptEditorCore";
import { ScriptSceneNavigator } from "../ScriptSceneNavigator";

const FIXTURES = join(__dirname, "../../model/__tests__/fixtures");
const SCRIPTS = ["brick_and_steel.fountain", "birthdayParty.fountain", "nightShift.fountain"].map((name) => ({
  name,
  text: readFileSync(join(FIXTURES, name), "utf8"),
}));

afterEach(() => document.body.replaceChildren());

function editorOf(text: string) {
  return headlessEditor(fountainToScreenplay(text).content);
}

const firstLine = (text: string) => text.trim().split("\n")[0]?.trim() ?? "";

// The first line of a block's text; a dual dialogue's is that of its first cue.
function leadingText(node: PMNode): string {
  if (node.isTextblock) return firstLine(node.textContent);
  let found = "";
  node.descendants((child) => {
    if (!found && child.isTextblock && child.textContent.trim()) found = firstLine(child.textContent);
    return !found;
  });
  return found;
}

describe.each(SCRIPTS)("element indexes on $name", ({ text }) => {
  it("lists every heading the page numbers, with the page's number, and jumps to that heading", () => {
    const editor = editorOf(text);
    const jump = vi.fn();
    const { getByRole } = render(<ScriptSceneNavigator screenplay={fountainToScreenplay(text)} onJumpToLine={jump} />);
    const buttons = [...getByRole("listbox", { name: "Scene list" }).querySelectorAll("button")];
    const gutter = sceneNumbers(editor.state.doc);
    expect(buttons.map((button) => button.querySelector("span")?.textContent)).toEqual(gutter.map(({ number }) => number));
    buttons.forEach((button, position) => {
      fireEvent.click(button);
      const target = blockOfElementIndex(editor.state.doc, jump.mock.lastCall?.[0] as number);
      expect(target?.node.type.name).toBe("sceneHeading");
      expect(target?.pos).toBe(gutter[position]?.pos);
    });
    editor.destroy();
  });

  it("shows one dock row per element of the page, each with that element's text", () => {
    const editor = editorOf(text);
    const { container } = render(<ScriptEditorCore value={text} />);
    const rows = [...container.querySelectorAll("[data-element-index]")];
    const pageTexts: string[] = [];
    editor.state.doc.forEach((node) => {
      if (node.textContent.trim()) pageTexts.push(leadingText(node));
    });
    expect(rows).toHaveLength(pageTexts.length);
    rows.forEach((row, index) => expect(row.textContent ?? "").toContain(pageTexts[index]));
    editor.destroy();
  });
});
