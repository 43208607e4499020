// Completions in a character cue: cue extensions after an opening parenthesis, otherwise the
// names already used in the script, latest first and the previous speaker last.
import type { Node as PMNode } from "@tiptap/pm/model";
import type { EditorState } from "@tiptap/pm/state";

import type { ComputedMenu, Suggestion } from "./suggestion";

export const CUE_EXTENSIONS: readonly { token: string; hint: string }[] = [
  { token: "V.O.", hint: "voice-over" },
  { token: "O.S.", hint: "off-screen" },
  { token: "CONT'D", hint: "continued" },
  { token: "O.C.", hint: "off-camera" },
  { token: "PRE-LAP", hint: "audio leads picture" },
  { token: "FILTERED", hint: "phone / radio" },
];

const MAX_NAMES = 8;
const TRAILING_PARENTHETICAL = /\s*\([^()]*\)\s*$/;

export function lettersOf(text: string): string {
  return text.replace(/[^a-z]/gi, "").toLowerCase();
}

function extensionMenu(text: string, blockStart: number): ComputedMenu | null {
  const open = text.indexOf("(");
  const typed = lettersOf(
    text
      .slice(open + 1)
      .replace(/\)\s*$/, "")
      .trim()
      .toLowerCase(),
  );
  const suggestions = CUE_EXTENSIONS.filter(({ token }) => lettersOf(token).startsWith(typed) && lettersOf(token) !== typed).map(
    ({ token, hint }): Suggestion => ({ insert: `(${token})`, label: `(${token})`, hint }),
  );
  return suggestions.length ? { suggestions, from: blockStart + open, to: blockStart + text.length } : null;
}

export function cueName(text: string): string {
  return text.replace(TRAILING_PARENTHETICAL, "").trim().toUpperCase();
}

interface CueBlock {
  node: PMNode;
  pos: number;
}

function characterBlocks(doc: PMNode): CueBlock[] {
  const blocks: CueBlock[] = [];
  doc.descendants((node, pos) => {
    if (node.type.name === "character") blocks.push({ node, pos });
    return !node.isTextblock;
  });
  return blocks;
}

// Known names, latest use first, the speaker before the cursor's block moved to the end.
export function knownNames(doc: PMNode, blockPos: number): string[] {
  const cues = characterBlocks(doc);
  const latest = new Map<string, number>();
  let previousSpeaker: string | null = null;
  cues.forEach((cue, order) => {
    if (cue.pos === blockPos) return;
    const name = cueName(cue.node.textContent);
    if (!name) return;
    latest.set(name, order);
    if (cue.pos < blockPos) previousSpeaker = name;
  });
  const names = [...latest.entries()].sort((a, b) => b[1] - a[1]).map(([name]) => name);
  if (previousSpeaker === null) return names;
  return [...names.filter((name) => name !== previousSpeaker), previousSpeaker];
}

export function characterMenu(state: EditorState, _pos: number, block: PMNode): ComputedMenu | null {
  const { $from } = state.selection;
  const blockPos = $from.before();
  const blockStart = $from.start();
  const text = block.textContent;
  if (text.includes("(")) return extensionMenu(text, blockStart);
  const typed = text.trim().toUpperCase();
  const names = knownNames(state.doc, blockPos).filter((name) => !typed || (name.startsWith(typed) && name !== typed));
  if (names.length === 0) return null;
  return {
    suggestions: names.slice(0, MAX_NAMES).map((name) => ({ insert: name })),
    from: blockStart,
    to: blockStart + block.content.size,
    preselect: typed !== "",
  };
}
