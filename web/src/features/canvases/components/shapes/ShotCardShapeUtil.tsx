// The shot card shape: a box that shows one shot of the shot list, a draft shot or the form that
// creates one. Its content is laid out 320 units wide and scaled to the card's width.
import { useEffect, useState, type MouseEvent } from "react";
import { BaseBoxShapeUtil, HTMLContainer, T, resizeBox, useEditor, useValue, type Atom, type RecordProps, type TLResizeInfo } from "tldraw";

import { SHOT_CARD_EMPTY_HEIGHT, SHOT_CARD_HEIGHT, SHOT_CARD_LAYOUT_WIDTH, SHOT_CARD_MIN, shotCardLayout } from "../../model/shotCard";
import { useCanvasContext } from "../CanvasContext";
import {
  shotCardCycleStatus,
  shotCardDropTarget,
  shotCardPickerOpen,
  shotCardPickerTarget,
  shotCardPickImage,
} from "../shotCard/canvasAtoms";
import { openStoryboardDrawFrame } from "../shotCard/shotCardActions";
import { readDraftShot, shotCardStoryboardUrl } from "../shotCard/shotCardMeta";
import { shotCardExport } from "../shotCard/ShotCardExport";
import { ShotCardWidget } from "../shotCard/ShotCardWidget";
import { rectanglePath } from "./rectanglePath";
import type { ShotCardShape } from "./reelmarkShapeTypes";

function ShotCardComponent({ shape }: { shape: ShotCardShape }) {
  const editor = useEditor();
  const isEditing = useValue("editing card", () => editor.getEditingShapeId() === shape.id, [editor, shape.id]);
  const isReadonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const isDropTarget = useValue("drop target", () => shotCardDropTarget.get() === shape.id, [shape.id]);
  const cycleCount = useRequestCounter(shotCardCycleStatus, shape.id);
  const chooseImageCount = useRequestCounter(shotCardPickImage, shape.id);
  const { scale, height } = shotCardLayout(shape.props.w, shape.props.h);
  const draft = readDraftShot(shape);
  // A draft made on a board without a project can be linked once its card sits on a project's board.
  const { projectId: boardProjectId } = useCanvasContext();
  const projectId = shape.props.projectId || (draft ? boardProjectId : "");
  const updateMeta = (meta: Record<string, unknown>) => {
    const current = editor.getShape(shape.id);
    if (current) editor.updateShape({ id: shape.id, type: shape.type, meta: { ...current.meta, ...meta } as never });
  };
  const onContextMenu = (event: MouseEvent) => {
    if (isReadonly || !shape.props.projectId) return;
    event.preventDefault();
    event.stopPropagation();
    shotCardPickerTarget.set(shape.id);
    shotCardPickerOpen.set(true);
  };
  return (
    <HTMLContainer style={{ pointerEvents: "all" }} onContextMenu={onContextMenu}>
      <div style={{ width: SHOT_CARD_LAYOUT_WIDTH, height, transform: `scale(${scale})`, transformOrigin: "top left" }}>
        <ShotCardWidget
          shapeId={shape.id}
          shotId={shape.props.shotId}
          projectId={projectId}
          draftShot={draft}
          shapeStoryboardUrl={shotCardStoryboardUrl(shape)}
          isEditing={isEditing}
          isReadonly={isReadonly}
          isDropTarget={isDropTarget}
          cycleRequest={cycleCount}
          chooseImageRequest={chooseImageCount}
          onExitEdit={() => editor.setEditingShape(null)}
          onShotCreated={(id) =>
            editor.updateShape({
              id: shape.id,
              type: shape.type,
              props: { shotId: id, projectId, h: SHOT_CARD_HEIGHT * (shape.props.w / SHOT_CARD_LAYOUT_WIDTH) },
              meta: { ...shape.meta, draftShot: null },
            })
          }
          onDraftCreated={(values) =>
            editor.updateShape({
              id: shape.id,
              type: shape.type,
              props: { h: SHOT_CARD_HEIGHT * (shape.props.w / SHOT_CARD_LAYOUT_WIDTH) },
              meta: { ...shape.meta, draftShot: values as never },
            })
          }
          onDraftChanged={(fields) => {
            const current = readDraftShot(editor.getShape(shape.id) as ShotCardShape);
            if (current) updateMeta({ draftShot: { ...current, ...fields } });
          }}
          onCreationCancelled={() => editor.deleteShape(shape.id)}
          onDrawStoryboard={(shotNumber) => {
            const card = editor.getShape(shape.id);
            if (card) openStoryboardDrawFrame(editor, card as ShotCardShape, shotNumber);
          }}
        />
      </div>
    </HTMLContainer>
  );
}

// A toolbar request naming this card (cycle its status, choose its picture) becomes one tick of
// a counter the widget watches; the request is cleared at once so the next one fires again.
function useRequestCounter(request: Atom<string | null>, id: string): number {
  const requested = useValue(request.name, () => request.get() === id, [request, id]);
  const [count, setCount] = useState(0);
  useEffect(() => {
    if (!requested) return;
    request.set(null);
    setCount((value) => value + 1);
  }, [requested, request]);
  return count;
}

export class ShotCardShapeUtil extends BaseBoxShapeUtil<ShotCardShape> {
  static override type = "reelmark-shot-card" as const;
  static override props: RecordProps<ShotCardShape> = {
    shotId: T.string.nullable(),
    projectId: T.string,
    w: T.nonZeroNumber,
    h: T.nonZeroNumber,
  };

  override getDefaultProps(): ShotCardShape["props"] {
    return { shotId: null, projectId: "", w: SHOT_CARD_LAYOUT_WIDTH, h: SHOT_CARD_EMPTY_HEIGHT };
  }
  override canEdit() {
    return true;
  }
  override canScroll() {
    return true;
  }
  override isAspectRatioLocked() {
    return true;
  }
  override canSnap() {
    return false;
  }
  override canBind() {
    return true;
  }
  override onResize(shape: ShotCardShape, info: TLResizeInfo<ShotCardShape>) {
    return resizeBox(shape, info, { minWidth: SHOT_CARD_MIN.w, minHeight: SHOT_CARD_MIN.h });
  }
  override component(shape: ShotCardShape) {
    return <ShotCardComponent shape={shape} />;
  }
  override toSvg(shape: ShotCardShape) {
    return shotCardExport(shape);
  }
  override getIndicatorPath(shape: ShotCardShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
