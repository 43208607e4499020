// The column: a container that stacks the cards dropped into it and sizes itself to them.
import { useEffect, useRef, useState } from "react";
import {
  BaseFrameLikeShapeUtil,
  Group2d,
  HTMLContainer,
  Rectangle2d,
  T,
  resizeBox,
  useEditor,
  useValue,
  type RecordProps,
  type TLDragShapesInInfo,
  type TLDragShapesOutInfo,
  type TLResizeInfo,
  type TLShape,
} from "tldraw";

import { readCardColor } from "../../model/colour";
import { clampColumnScale, COLUMN_MIN_HEIGHT, COLUMN_MIN_WIDTH, CONNECTOR_TYPES } from "../../model/columnLayout";
import { stopCanvasEvents } from "../cardEvents";
import { useCanvasTap } from "../canvasShapeHooks";
import { layoutColumn } from "../columns";
import { columnRenaming } from "../shotCard/canvasAtoms";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { cardInks, CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import type { ColumnShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

function ColumnTitle({ shape }: { shape: ColumnShape }) {
  const editor = useEditor();
  const renaming = useValue("column renaming", () => columnRenaming.get() === shape.id, [shape.id]);
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const [text, setText] = useState(shape.props.title);
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (!renaming) return;
    setText(shape.props.title);
    const frame = requestAnimationFrame(() => input.current?.select());
    return () => cancelAnimationFrame(frame);
  }, [renaming, shape.props.title]);
  // A tap, not a release: a drag of the column that ends over its title does not rename it.
  const tap = useCanvasTap(() => columnRenaming.set(shape.id));
  const finish = (save: boolean) => {
    const title = text.trim();
    if (save && title && title !== shape.props.title) editor.updateShape({ id: shape.id, type: shape.type, props: { title } });
    columnRenaming.set(null);
  };
  if (renaming && !readonly)
    return (
      <input
        ref={input}
        aria-label="Column title"
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") finish(true);
          if (event.key === "Escape") finish(false);
        }}
        style={{
          font: "inherit",
          fontSize: 20,
          fontWeight: 700,
          textAlign: "center",
          background: "transparent",
          color: theme.text,
          border: "none",
          outline: "none",
          width: "100%",
        }}
      />
    );
  return (
    <div
      style={{ fontSize: 20, fontWeight: 700, lineHeight: "25px", cursor: readonly ? "default" : "text", pointerEvents: "all" }}
      onPointerDown={readonly ? undefined : tap}
    >
      {shape.props.title}
    </div>
  );
}

function ColumnComponent({ shape }: { shape: ColumnShape }) {
  const editor = useEditor();
  const count = useValue(
    "column cards",
    () => editor.getSortedChildIdsForParent(shape.id).filter((id) => !CONNECTOR_TYPES.has(editor.getShape(id)?.type ?? "")).length,
    [editor, shape.id],
  );
  const s = clampColumnScale(shape.meta.cardScale);
  const colour = readCardColor(shape);
  const inks = cardInks(colour);
  return (
    <HTMLContainer>
      <div
        style={{
          width: shape.props.w / s,
          height: shape.props.h / s,
          transform: `scale(${s})`,
          transformOrigin: "top left",
          background: colour ?? CARD_SURFACE.bg,
          border: CARD_SURFACE.border,
          borderRadius: 16,
          boxShadow: CARD_SURFACE.shadow,
          padding: "18px 16px 16px",
          boxSizing: "border-box",
          color: inks.text,
          fontFamily: theme.font,
          textAlign: "center",
        }}
      >
        <ColumnTitle shape={shape} />
        <div style={{ fontSize: 12.5, color: inks.mute }}>{count === 1 ? "1 card" : `${count} cards`}</div>
        {count === 0 ? (
          <div
            style={{
              marginTop: 14,
              minHeight: 74,
              borderRadius: 12,
              border: CARD_SURFACE.dashed,
              display: "grid",
              placeItems: "center",
              fontSize: 12.5,
              color: inks.faint,
            }}
          >
            Drag &amp; Drop anything here
          </div>
        ) : null}
      </div>
    </HTMLContainer>
  );
}

export class ColumnShapeUtil extends BaseFrameLikeShapeUtil<ColumnShape> {
  static override type = "reelmark-column" as const;
  static override props: RecordProps<ColumnShape> = { title: T.string, w: T.nonZeroNumber, h: T.nonZeroNumber };

  override getDefaultProps(): ColumnShape["props"] {
    return { title: "New Column", w: COLUMN_MIN_WIDTH, h: COLUMN_MIN_HEIGHT };
  }
  override canEdit() {
    return false;
  }
  // An open rectangle, so its cards are hit before it, plus a label area as large as the column,
  // so that a press anywhere on it takes the column rather than starting a selection box.
  override getGeometry(shape: ColumnShape) {
    const { w, h } = shape.props;
    return new Group2d({
      children: [
        new Rectangle2d({ width: w, height: h, isFilled: false }),
        new Rectangle2d({ width: w, height: h, isFilled: true, isLabel: true }),
      ],
    });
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
  override shouldClipChild() {
    return false;
  }
  override getClipPath() {
    return undefined;
  }
  override canReceiveNewChildrenOfType(shape: ColumnShape, type: TLShape["type"]) {
    return !shape.isLocked && !CONNECTOR_TYPES.has(type);
  }
  override onDragShapesIn(shape: ColumnShape, dragging: TLShape[], info: TLDragShapesInInfo) {
    super.onDragShapesIn(
      shape,
      dragging.filter((child) => !CONNECTOR_TYPES.has(child.type)),
      info,
    );
    layoutColumn(this.editor, shape.id, { skipMove: dragging.map((child) => child.id), animate: true });
  }
  override onDragShapesOut(shape: ColumnShape, dragging: TLShape[], info: TLDragShapesOutInfo) {
    super.onDragShapesOut(shape, dragging, info);
    layoutColumn(this.editor, shape.id, { omit: dragging.map((child) => child.id) });
  }
  override onDragShapesOver(shape: ColumnShape, dragging: TLShape[]) {
    layoutColumn(this.editor, shape.id, { skipMove: dragging.map((child) => child.id), animate: true });
  }
  // Whatever lands on the column and is not in it yet (a card the drag did not hand over, say)
  // becomes one of its cards; a shape that holds the column cannot.
  override onDropShapesOver(shape: ColumnShape, dropped: TLShape[]) {
    const { editor } = this;
    const newcomers = dropped.filter(
      (child) => !CONNECTOR_TYPES.has(child.type) && child.parentId !== shape.id && !editor.hasAncestor(shape, child.id),
    );
    editor.run(() => {
      if (newcomers.length > 0) editor.reparentShapes(newcomers, shape.id);
      layoutColumn(editor, shape.id, { animate: true });
    });
  }
  override onResize(shape: ColumnShape, info: TLResizeInfo<ColumnShape>) {
    const resized = resizeBox(shape, info, { minWidth: 80, minHeight: 60 });
    const startScale = clampColumnScale(info.initialShape.meta.cardScale);
    const scale = clampColumnScale(startScale * (resized.props.w / info.initialShape.props.w));
    return { ...resized, meta: { ...shape.meta, cardScale: scale } };
  }
  override onResizeEnd(_initial: ColumnShape, shape: ColumnShape) {
    layoutColumn(this.editor, shape.id);
  }
  override component(shape: ColumnShape) {
    return <ColumnComponent shape={shape} />;
  }
  override getIndicatorPath(shape: ColumnShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
