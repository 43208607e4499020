// The reactive values through which the toolbar asks a to-do list to focus its add field or
// open its assignee field, and each editor's current mention candidates.
import { atom, type Atom, type Editor } from "tldraw";

import type { MentionCandidate } from "../../model/mentionCandidates";

export const todoFocusAdd = atom<string | null>("todoFocusAdd", null);
export const todoFocusAssignee = atom<string | null>("todoFocusAssignee", null);

const candidatesByEditor = new WeakMap<Editor, Atom<MentionCandidate[]>>();

/** The editor's mention candidates, one list per editor. */
export function mentionCandidatesAtom(editor: Editor) {
  let value = candidatesByEditor.get(editor);
  if (!value) {
    value = atom<MentionCandidate[]>("mentionCandidates", []);
    candidatesByEditor.set(editor, value);
  }
  return value;
}
