// Plain text pasted over several lines becomes one element per line: headings by their grammar,
// the rest of the current block's type. Screenplay HTML is left to the toolkit, which keeps types.
import { Extension } from "@tiptap/core";
import { Fragment, type Node as PMNode, type Schema } from "@tiptap/pm/model";
import { Plugin, PluginKey, TextSelection, type Transaction } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";

import { isSceneHeading, splitSceneNumber } from "../../model/sceneHeading";

const PASTE_KEEPS_TYPE: ReadonlySet<string> = new Set([
  "sceneHeading",
  "action",
  "character",
  "dialogue",
  "parenthetical",
  "transition",
  "shot",
  "centered",
  "note",
]);

export function pastedLines(text: string): string[] {
  return text
    .replace(/\r\n/g, "\n")
    .split("\n")
    .filter((line) => line.trim() !== "");
}

export function blocksForLines(schema: Schema, lines: string[], currentType: string): PMNode[] {
  const lineType = schema.nodes[PASTE_KEEPS_TYPE.has(currentType) ? currentType : "action"];
  const heading = schema.nodes.sceneHeading;
  if (!lineType || !heading) return [];
  return lines.map((line) => {
    const trimmed = line.trim();
    if (isSceneHeading(trimmed)) {
      const { sceneNumber, text } = splitSceneNumber(trimmed);
      return heading.create({ sceneNumber }, text ? schema.text(text) : null);
    }
    return lineType.create(null, schema.text(trimmed));
  });
}

// Blocks hold no line breaks (the script's text form has none), so a pasted break becomes a blank
// rather than vanishing between two words.
export function breaksAsBlanks(html: string): string {
  return html.replace(/<br\s*\/?>/gi, " ");
}

function hasHtmlContent(html: string): boolean {
  return new DOMParser().parseFromString(html, "text/html").body.textContent?.trim() !== "";
}

function handlePaste(view: EditorView, event: ClipboardEvent): boolean {
  const data = event.clipboardData;
  if (!data) return false;
  const html = data.getData("text/html");
  if (html && hasHtmlContent(html)) return false;
  const lines = pastedLines(data.getData("text/plain"));
  if (lines.length === 0) return false;
  const { state } = view;
  if (lines.length === 1) {
    view.dispatch(state.tr.insertText(lines[0] ?? "").scrollIntoView());
    return true;
  }
  const blocks = blocksForLines(state.schema, lines, state.selection.$from.parent.type.name);
  const tr = insertBlocks(state.tr.deleteSelection(), blocks);
  if (!tr) return false;
  view.dispatch(tr.scrollIntoView());
  return true;
}

// The blocks take the place of an empty block, or go before, after or into (splitting it) the
// block at the cursor; the cursor ends after the last of them.
function insertBlocks(tr: Transaction, blocks: PMNode[]): Transaction | null {
  const { $from } = tr.selection;
  if (!$from.parent.isTextblock) return null;
  const parent = $from.node(-1);
  const index = $from.index(-1);
  const fragment = Fragment.from(blocks);
  if (!parent.canReplace(index, index + 1, fragment)) return null;
  const blockStart = $from.before();
  const blockEnd = $from.after();
  let end: number;
  if ($from.parent.content.size === 0) {
    tr.replaceWith(blockStart, blockEnd, fragment);
    end = blockStart + fragment.size;
  } else if ($from.parentOffset === 0) {
    tr.insert(blockStart, fragment);
    end = blockStart + fragment.size;
  } else if ($from.parentOffset === $from.parent.content.size) {
    tr.insert(blockEnd, fragment);
    end = blockEnd + fragment.size;
  } else {
    const at = $from.pos;
    tr.split(at);
    tr.insert(at + 1, fragment);
    end = at + 1 + fragment.size;
  }
  return tr.setSelection(TextSelection.near(tr.doc.resolve(end - 1), -1));
}

export const screenplayPlainTextPaste = Extension.create({
  name: "screenplayPlainTextPaste",
  addProseMirrorPlugins: () => [
    new Plugin({ key: new PluginKey("screenplayPlainTextPaste"), props: { handlePaste, transformPastedHTML: breaksAsBlanks } }),
  ],
});
