// Typed patterns that retype the block: a heading prefix, FADE IN: and FADE OUT., a transition
// line, "> " for centred text, "===" for a page break and "(" for a parenthetical. Each is tested
// against the block's text up to the cursor, the typed character included.
import { Extension } from "@tiptap/core";
import type { Node as PMNode } from "@tiptap/pm/model";
import { Plugin, PluginKey, TextSelection, type Transaction } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";

import { isTransitionLine } from "../../model/lineRules";
import { SCENE_HEADING_PREFIX_ONLY_RE } from "../../model/sceneHeading";
import { retypeAt } from "./retype";

const LEADING_SCENE_NUMBER = /^(\d{1,4}[A-Za-z]{0,2})[.):]?[ \t]+/;

interface Typed {
  view: EditorView;
  tr: Transaction;
  block: PMNode;
  blockPos: number;
  /** Where the block's text starts. */
  start: number;
  line: string;
  previous: PMNode | null;
}

function retypeTo(typed: Typed, typeName: string, attrs?: Record<string, unknown>): boolean {
  const type = typed.view.state.schema.nodes[typeName];
  const node = typed.tr.doc.nodeAt(typed.blockPos);
  if (!type || !node) return false;
  if (!retypeAt(typed.tr, typed.blockPos, node, type)) return false;
  if (attrs) typed.tr.setNodeMarkup(typed.blockPos, undefined, { ...typed.tr.doc.nodeAt(typed.blockPos)?.attrs, ...attrs });
  return true;
}

function sceneHeading(typed: Typed): boolean {
  if (typed.block.type.name === "sceneHeading" || !SCENE_HEADING_PREFIX_ONLY_RE.test(typed.line)) return false;
  const number = LEADING_SCENE_NUMBER.exec(typed.line);
  if (number) typed.tr.delete(typed.start, typed.start + number[0].length);
  return retypeTo(typed, "sceneHeading", { sceneNumber: number?.[1] ?? null });
}

function exactly(line: string, typeName: string) {
  return (typed: Typed) => typed.line === line && retypeTo(typed, typeName);
}

function transition(typed: Typed): boolean {
  return typed.block.type.name !== "transition" && isTransitionLine(typed.line) && retypeTo(typed, "transition");
}

function centered(typed: Typed): boolean {
  if (typed.line !== "> ") return false;
  typed.tr.delete(typed.start, typed.start + 2);
  retypeTo(typed, "centered");
  return true;
}

function pageBreak(typed: Typed): boolean {
  if (typed.line !== "===") return false;
  const { schema } = typed.view.state;
  const { pageBreak: breakType, action } = schema.nodes;
  if (!breakType || !action) return false;
  const $block = typed.tr.doc.resolve(typed.blockPos);
  if (!$block.parent.canReplaceWith($block.index(), $block.index() + 1, breakType)) return false;
  typed.tr.delete(typed.start, typed.start + 3);
  retypeTo(typed, "action");
  const block = typed.tr.doc.nodeAt(typed.blockPos);
  if (!block) return false;
  const inserted = [breakType.create(), action.create()];
  if (block.content.size === 0) typed.tr.replaceWith(typed.blockPos, typed.blockPos + block.nodeSize, inserted);
  else typed.tr.insert(typed.blockPos, inserted);
  // Into the new action, right after the one-position page break.
  typed.tr.setSelection(TextSelection.create(typed.tr.doc, typed.blockPos + 2));
  return true;
}

function parenthetical(typed: Typed): boolean {
  if (typed.line !== "(") return false;
  if (typed.block.type.name !== "dialogue" && typed.previous?.type.name !== "character") return false;
  typed.tr.delete(typed.start, typed.start + 1);
  retypeTo(typed, "parenthetical");
  return true;
}

const RULES = [
  sceneHeading,
  exactly("FADE IN:", "centered"),
  exactly("FADE OUT.", "transition"),
  transition,
  centered,
  pageBreak,
  parenthetical,
];

function handleTextInput(view: EditorView, from: number, to: number, text: string): boolean {
  if (view.composing) return false;
  const $from = view.state.doc.resolve(from);
  if (!$from.parent.isTextblock || !$from.sameParent(view.state.doc.resolve(to))) return false;
  const tr = view.state.tr.insertText(text, from, to);
  const line = $from.parent.textBetween(0, $from.parentOffset, undefined, "\ufffc") + text;
  const index = $from.index($from.depth - 1);
  const typed: Typed = {
    view,
    tr,
    block: $from.parent,
    blockPos: $from.before(),
    start: $from.start(),
    line,
    previous: index > 0 ? $from.node($from.depth - 1).child(index - 1) : null,
  };
  if (!RULES.some((rule) => rule(typed))) return false;
  view.dispatch(tr.scrollIntoView());
  return true;
}

export const screenplayInputRules = Extension.create({
  name: "screenplayInputRules",
  addProseMirrorPlugins: () => [new Plugin({ key: new PluginKey("screenplayInputRules"), props: { handleTextInput } })],
});
