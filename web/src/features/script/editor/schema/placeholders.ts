// What an empty element invites the writer to type, shown only while the script has no text and
// only in the block that holds the cursor.
import type { Node as PMNode } from "@tiptap/pm/model";
import { Placeholder } from "@tiptap/extensions";

export const PLACEHOLDERS: Readonly<Record<string, string>> = {
  sceneHeading: "INT./EXT. LOCATION - DAY",
  action: "Start writing your screenplay…",
  character: "CHARACTER",
  dialogue: "What do they say?",
  parenthetical: "parenthetical",
  transition: "CUT TO:",
  shot: "ANGLE ON …",
  centered: "Centered text",
  note: "Note…",
  synopsis: "Synopsis",
  section: "Section",
};

export function placeholderFor(doc: PMNode, node: PMNode): string {
  if (doc.textContent.trim() !== "") return "";
  return PLACEHOLDERS[node.type.name] ?? "";
}

export const screenplayPlaceholders = Placeholder.configure({
  emptyEditorClass: "is-editor-empty",
  showOnlyCurrent: true,
  placeholder: ({ editor, node }) => placeholderFor(editor.state.doc, node),
});
