// Two adjacent speeches side by side, and back. The cursor stands in the first speaker's run.
import { Extension, type CommandProps } from "@tiptap/core";
import { Fragment, type Node as PMNode } from "@tiptap/pm/model";
import { TextSelection, type EditorState, type Transaction } from "@tiptap/pm/state";

const CONTINUES_SPEECH: ReadonlySet<string> = new Set(["parenthetical", "dialogue"]);

interface Run {
  start: number;
  end: number;
}

// The speech run around the block at index: its character and what follows up to the next one.
export function speechRun(doc: PMNode, index: number): Run | null {
  const typeAt = (i: number) => doc.maybeChild(i)?.type.name ?? "";
  if (typeAt(index) !== "character" && !CONTINUES_SPEECH.has(typeAt(index))) return null;
  let start = index;
  while (start >= 0 && CONTINUES_SPEECH.has(typeAt(start))) start -= 1;
  if (start < 0 || typeAt(start) !== "character") return null;
  let end = start + 1;
  while (end < doc.childCount && CONTINUES_SPEECH.has(typeAt(end))) end += 1;
  return { start, end };
}

function children(doc: PMNode, run: Run): PMNode[] {
  return Array.from({ length: run.end - run.start }, (_, i) => doc.child(run.start + i));
}

function unwrap(state: EditorState, tr: Transaction): boolean | null {
  const { $from } = state.selection;
  for (let depth = $from.depth; depth > 0; depth -= 1) {
    const node = $from.node(depth);
    if (node.type.name !== "dualDialogue") continue;
    if (node.childCount !== 2) return false;
    const blocks = node.child(0).content.append(node.child(1).content);
    tr.replaceWith($from.before(depth), $from.after(depth), blocks);
    return true;
  }
  return null;
}

export function toggleDualDialogueIn(state: EditorState, tr: Transaction): boolean {
  const unwrapped = unwrap(state, tr);
  if (unwrapped !== null) return unwrapped;
  const { doc, schema } = state;
  const { dualDialogue, dualDialogueColumn } = schema.nodes;
  if (!dualDialogue || !dualDialogueColumn) return false;
  const first = speechRun(doc, state.selection.$from.index(0));
  if (!first) return false;
  const second = speechRun(doc, first.end);
  if (!second || second.start !== first.end) return false;
  const dual = dualDialogue.create(null, [
    dualDialogueColumn.create(null, children(doc, first)),
    dualDialogueColumn.create(null, children(doc, second)),
  ]);
  const from = doc.resolve(0).posAtIndex(first.start, 0);
  const to = doc.resolve(0).posAtIndex(second.end, 0);
  tr.replaceWith(from, to, Fragment.from(dual));
  // The cursor stays where it was, now inside the left column (two positions deeper).
  tr.setSelection(TextSelection.create(tr.doc, state.selection.from + 2));
  return true;
}

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    screenplayDualDialogue: {
      toggleDualDialogue: () => ReturnType;
    };
  }
}

export const screenplayDualDialogue = Extension.create({
  name: "screenplayDualDialogue",
  addCommands: () => ({
    toggleDualDialogue:
      () =>
      ({ state, tr, dispatch }: CommandProps) => {
        if (!dispatch) return toggleDualDialogueIn(state, state.tr);
        return toggleDualDialogueIn(state, tr);
      },
  }),
  addKeyboardShortcuts() {
    return { "Mod-Shift-d": () => this.editor.commands.toggleDualDialogue() };
  },
});
