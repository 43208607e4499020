// Sets scene headings' numbers on the live document in one step: the scene-number attribute of
// each heading named by its top-level block index, and the typed number taken off its text.
import type { Editor } from "@tiptap/core";

import type { SceneNumberChange } from "../model/renumber";

export function applySceneNumbers(editor: Editor, changes: readonly SceneNumberChange[]): void {
  const { doc } = editor.state;
  const tr = editor.state.tr;
  const starts: number[] = [];
  doc.forEach((_node, offset) => starts.push(offset));
  // Later blocks first, so the positions of earlier ones stay where they were.
  for (const change of [...changes].sort((a, b) => b.blockIndex - a.blockIndex)) {
    const pos = starts[change.blockIndex];
    const node = doc.maybeChild(change.blockIndex);
    if (pos === undefined || !node || node.type.name !== "sceneHeading") continue;
    tr.setNodeMarkup(pos, undefined, { ...node.attrs, sceneNumber: change.sceneNumber });
    if (change.stripLength > 0) tr.delete(pos + 1, pos + 1 + Math.min(change.stripLength, node.content.size));
  }
  if (tr.docChanged) editor.view.dispatch(tr);
}
