// Puts a chosen template on the current page without covering what is already there: the new
// shapes move right of the existing ones when the two overlap, and end up selected and in view.
import { toast } from "sonner";
import { Box, createShapeId, toRichText, type Editor, type TLContent, type TLShape, type TLShapeId, type TLShapePartial } from "tldraw";

import { builtInTemplateShapes, type BuiltInTemplateId } from "../../model/builtInTemplates";
import { roomShift, type CustomTemplate } from "../../model/customTemplates";

export const SHOTLIST_NEEDS_PROJECT = "Shotlists need a project. This document isn't in one yet.";
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

function pageBox(editor: Editor, ids: readonly TLShapeId[]): Box | null {
  const boxes = ids.map((id) => editor.getShapePageBounds(id)).filter((box): box is Box => !!box);
  return boxes.length ? Box.Common(boxes) : null;
}

function createBuiltIn(editor: Editor, id: BuiltInTemplateId, projectId: string): void {
  const { center } = editor.getViewportPageBounds();
  const partials = builtInTemplateShapes(id, center.x, center.y, projectId)
    // A layout part whose shape this page does not know yet is left out rather than failing the rest.
    .filter((shape) => editor.hasShapeUtil(shape.type as TLShape["type"]))
    .map(
      ({ type, x, y, props, text }) =>
        ({
          id: createShapeId(),
          type,
          x,
          y,
          props: text === undefined ? props : { ...props, richText: toRichText(text) },
        }) as TLShapePartial,
    );
  if (partials.length) editor.createShapes(partials);
}

function makeRoom(editor: Editor, added: readonly TLShapeId[], others: readonly TLShapeId[]): TLShapeId[] {
  const pageId = editor.getCurrentPageId();
  const topLevel = added.filter((id) => editor.getShape(id)?.parentId === pageId);
  const shift = roomShift(pageBox(editor, added), pageBox(editor, others));
  if (shift !== 0)
    editor.updateShapes(
      topLevel.map((id) => {
        const shape = editor.getShape(id)!;
        return { id, type: shape.type, x: shape.x + shift };
      }),
    );
  return topLevel;
}

/** Inserts the chosen entry ("empty", a built-in id or "custom:<id>"); false keeps the chooser open. */
export function insertTemplate(editor: Editor, choice: string, projectId: string, templates: readonly CustomTemplate[]): boolean {
  if (choice === "shotlist" && !projectId) {
    toast.info(SHOTLIST_NEEDS_PROJECT);
    return false;
  }
  const before = new Set(editor.getCurrentPageShapeIds());
  editor.markHistoryStoppingPoint("insert-template");
  if (choice.startsWith("custom:")) {
    const template = templates.find((entry) => `custom:${entry.id}` === choice);
    if (!template) return true;
    try {
      editor.putContentOntoCurrentPage(template.content as unknown as TLContent, {
        point: editor.getViewportPageBounds().center,
        select: true,
      });
    } catch (failure) {
      toast.error(messageOf(failure, "Could not insert this template."));
      return false;
    }
  } else {
    createBuiltIn(editor, choice as BuiltInTemplateId, projectId);
  }
  const added = [...editor.getCurrentPageShapeIds()].filter((id) => !before.has(id));
  if (added.length === 0) return true;
  const placed = makeRoom(editor, added, [...before]);
  editor.setCurrentTool("select");
  editor.select(...placed);
  editor.zoomToSelection({ animation: { duration: 320 } });
  return true;
}

/** The selection, else the whole page, as content a template can hold; null when there is nothing. */
export function boardContent(editor: Editor): TLContent | null | undefined {
  const selected = editor.getSelectedShapeIds();
  const ids = selected.length ? selected : [...editor.getCurrentPageShapeIds()];
  if (ids.length === 0) return null;
  return editor.getContentFromCurrentPage(ids);
}
