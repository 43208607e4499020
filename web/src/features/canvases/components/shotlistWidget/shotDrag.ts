// The drag data of a shot row, and its drop on a board: a shot card of the standard size centred
// on the drop point. A shot dragged from another project's board keeps that project.
import { createShapeId, type Editor } from "tldraw";

import { SHOT_CARD_HEIGHT, SHOT_CARD_LAYOUT_WIDTH } from "../../model/shotCard";

export const SHOT_DRAG_TYPE = "application/reelmark-shot-id";
export const SHOT_PROJECT_DRAG_TYPE = "application/reelmark-project-id";

export function startShotDrag(event: { dataTransfer: DataTransfer }, shotId: string, projectId: string): void {
  event.dataTransfer.setData(SHOT_DRAG_TYPE, shotId);
  event.dataTransfer.setData(SHOT_PROJECT_DRAG_TYPE, projectId);
  event.dataTransfer.effectAllowed = "copy";
}

/** Takes shot drops on the editor's container before the kit sees them; returns the remover. */
export function acceptShotDrops(editor: Editor, boardProjectId: () => string): () => void {
  const container = editor.getContainer();
  const carriesShot = (event: DragEvent) => !!event.dataTransfer?.types.includes(SHOT_DRAG_TYPE);
  const onDragOver = (event: DragEvent) => {
    if (!carriesShot(event)) return;
    event.preventDefault();
    event.dataTransfer!.dropEffect = "copy";
  };
  const onDrop = (event: DragEvent) => {
    if (!carriesShot(event)) return;
    event.preventDefault();
    event.stopPropagation();
    const shotId = event.dataTransfer!.getData(SHOT_DRAG_TYPE);
    if (!shotId || editor.getIsReadonly()) return;
    const projectId = event.dataTransfer!.getData(SHOT_PROJECT_DRAG_TYPE) || boardProjectId();
    const at = editor.screenToPage({ x: event.clientX, y: event.clientY });
    const id = createShapeId();
    editor.run(() => {
      editor.createShape({
        id,
        type: "reelmark-shot-card",
        x: at.x - SHOT_CARD_LAYOUT_WIDTH / 2,
        y: at.y - SHOT_CARD_HEIGHT / 2,
        props: { shotId, projectId, w: SHOT_CARD_LAYOUT_WIDTH, h: SHOT_CARD_HEIGHT },
      });
      editor.setCurrentTool("select");
      editor.select(id);
    });
  };
  container.addEventListener("dragover", onDragOver, true);
  container.addEventListener("drop", onDrop, true);
  return () => {
    container.removeEventListener("dragover", onDragOver, true);
    container.removeEventListener("drop", onDrop, true);
  };
}
