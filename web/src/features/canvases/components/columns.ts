// Columns on the editor: laying out a column's cards, placing a new card (inside the selected
// column or at the view's centre), arranging cards that sit in columns, and creating columns and
// colour cards.
import { createShapeId, type Editor, type TLParentId, type TLShape, type TLShapeId } from "tldraw";

import {
  clampColumnScale,
  COLUMN_MIN_HEIGHT,
  COLUMN_MIN_WIDTH,
  COLUMN_SIDE_PADDING,
  COLUMN_WRAP_HEIGHT,
  CONNECTOR_TYPES,
  layoutColumnCards,
  neighbourMove,
  newCardCentre,
  orderColumnCards,
  readWrapHeight,
  wrapColumnOrigin,
  type ColumnCard,
} from "../model/columnLayout";
import { planColumnMoves, type CardPlace } from "../model/columnMotion";
import { nearestColourName } from "../model/colour";
import { glideShapes, recentGlides, settleShape, type Glide } from "./columnGlide";
import { columnRenaming } from "./shotCard/canvasAtoms";
import type { ColumnShape } from "./shapes/reelmarkShapeTypes";

const MOVE_EPSILON = 0.5;

const isColumn = (shape: TLShape | undefined): shape is ColumnShape => shape?.type === "reelmark-column";

function columnCards(editor: Editor, column: ColumnShape, omit: readonly TLShapeId[], dragging: readonly TLShapeId[]): ColumnCard[] {
  return editor
    .getSortedChildIdsForParent(column.id)
    .map((id) => editor.getShape(id))
    .filter((shape): shape is TLShape => !!shape && !CONNECTOR_TYPES.has(shape.type) && !omit.includes(shape.id))
    .map((shape) => {
      const bounds = editor.getShapeGeometry(shape).bounds;
      const lane = shape.meta.columnLane;
      return {
        id: shape.id,
        w: bounds.w,
        h: bounds.h,
        left: bounds.x,
        top: bounds.y,
        x: shape.x,
        y: shape.y,
        lane: typeof lane === "number" && Number.isInteger(lane) && lane >= 0 ? lane : null,
        dragging: dragging.includes(shape.id),
      };
    });
}

export interface LayoutColumnOptions {
  order?: readonly string[];
  skipMove?: readonly TLShapeId[];
  omit?: readonly TLShapeId[];
  /** Glide the cards (and the column's size) to their places rather than putting them there at once. */
  animate?: boolean;
}

export function layoutColumn(editor: Editor, columnId: TLShapeId, options: LayoutColumnOptions = {}): void {
  const column = editor.getShape(columnId);
  if (!isColumn(column)) return;
  const skip = options.skipMove ?? [];
  const wrapHeight = readWrapHeight(column.meta.columnWrapHeight);
  const cards = columnCards(editor, column, options.omit ?? [], skip);
  const layout = layoutColumnCards({ scale: clampColumnScale(column.meta.cardScale), wrapHeight, cards, order: options.order });
  const byId = new Map(cards.map((card) => [card.id, card]));
  const now = performance.now();
  editor.run(() => {
    const moves: CardPlace[] = [];
    for (const target of layout.targets) {
      const card = byId.get(target.id)!;
      if (card.dragging) continue;
      const shape = editor.getShape(card.id as TLShapeId)!;
      // The lane a card is given is kept at once, whether or not the card glides there.
      if (wrapHeight !== null && card.lane !== target.lane)
        editor.updateShape({ id: shape.id, type: shape.type, meta: { ...shape.meta, columnLane: target.lane } });
      if (Math.abs(card.x - target.x) > MOVE_EPSILON || Math.abs(card.y - target.y) > MOVE_EPSILON) moves.push(target);
      // Close enough, but still gliding somewhere: it ends exactly here instead.
      else if (settleShape(shape.id)) editor.updateShape({ id: shape.id, type: shape.type, x: target.x, y: target.y });
    }
    const resize = Math.abs(column.props.w - layout.w) > MOVE_EPSILON || Math.abs(column.props.h - layout.h) > MOVE_EPSILON;
    const plan = planColumnMoves(moves, resize, options.animate ?? false, recentGlides, now);
    for (const move of plan.jump) {
      const shape = editor.getShape(move.id as TLShapeId)!;
      settleShape(shape.id);
      editor.updateShape({ id: shape.id, type: shape.type, x: move.x, y: move.y });
    }
    const glides: Glide[] = plan.glide.map((move) => {
      const card = byId.get(move.id)!;
      recentGlides.set(move.id, { x: Math.round(move.x), y: Math.round(move.y), startedAt: now });
      return { id: move.id as TLShapeId, from: { x: card.x, y: card.y }, to: { x: move.x, y: move.y } };
    });
    if (plan.glideResize) {
      glides.push({ id: column.id, from: { w: column.props.w, h: column.props.h }, to: { w: layout.w, h: layout.h } });
    } else if (settleShape(column.id) || resize) {
      editor.updateShape({ id: column.id, type: column.type, props: { w: layout.w, h: layout.h } });
    }
    glideShapes(editor, glides);
  });
}

/** The column's wrap height when it wraps into lanes, else null. */
export const readColumnWrapHeight = (column: ColumnShape) => readWrapHeight(column.meta.columnWrapHeight);

/** Switches lanes on or off, keeping the order the cards had, as one undoable step. */
export function setColumnWrap(editor: Editor, columnId: TLShapeId, on: boolean): void {
  const column = editor.getShape(columnId);
  if (!isColumn(column)) return;
  const order = orderColumnCards(columnCards(editor, column, [], []), readColumnWrapHeight(column) !== null).map((card) => card.id);
  editor.markHistoryStoppingPoint("column wrap");
  editor.run(() => {
    editor.updateShape({ id: column.id, type: column.type, meta: { ...column.meta, columnWrapHeight: on ? COLUMN_WRAP_HEIGHT : null } });
    if (!on)
      for (const id of order) {
        const shape = editor.getShape(id as TLShapeId)!;
        editor.updateShape({ id: shape.id, type: shape.type, meta: { ...shape.meta, columnLane: null } });
      }
    layoutColumn(editor, column.id, { order });
  });
}

/** Moves a card one place up (-1) or down (+1) in its column; false when it has no neighbour there. */
export function moveColumnChild(editor: Editor, columnId: TLShapeId, childId: TLShapeId, direction: -1 | 1): boolean {
  const column = editor.getShape(columnId);
  if (!isColumn(column)) return false;
  const cards = columnCards(editor, column, [], []);
  const moves = neighbourMove(cards, readColumnWrapHeight(column) !== null, childId, direction);
  if (!moves) return false;
  const byId = new Map(cards.map((card) => [card.id, card]));
  editor.markHistoryStoppingPoint("move card in column");
  editor.run(() => {
    for (const move of moves) {
      const card = byId.get(move.id)!;
      const shape = editor.getShape(card.id as TLShapeId)!;
      editor.updateShape({
        id: shape.id,
        type: shape.type,
        y: move.centreY - card.top - card.h / 2,
        ...(move.lane === undefined ? {} : { meta: { ...shape.meta, columnLane: move.lane } }),
      });
    }
    layoutColumn(editor, column.id, { animate: true });
  });
  return true;
}

/** The column a card sits in, if any. */
export function parentColumnId(editor: Editor, shapeId: TLShapeId): TLShapeId | null {
  const parent = editor.getShape(shapeId)?.parentId;
  const shape = parent ? editor.getShape(parent as TLShapeId) : undefined;
  return isColumn(shape) ? shape.id : null;
}

export type CardPlacement = { x: number; y: number; parentId?: TLParentId; columnId?: TLShapeId };

export function placeNewCard(editor: Editor, width: number, height: number): CardPlacement {
  const selected = editor.getOnlySelectedShape() ?? undefined;
  const columnId = isColumn(selected) ? selected.id : selected ? parentColumnId(editor, selected.id) : null;
  const column = columnId ? (editor.getShape(columnId) as ColumnShape) : null;
  if (column) {
    const cards = columnCards(editor, column, [], []);
    const centre = newCardCentre(cards, selected && selected.id !== column.id ? selected.id : null);
    return { x: COLUMN_SIDE_PADDING, y: centre - height / 2, parentId: column.id, columnId: column.id };
  }
  const middle = editor.getViewportPageBounds().center;
  return { x: middle.x - width / 2, y: middle.y - height / 2 };
}

/** Creates a card where `placeNewCard` puts it, lays out its column and selects it. */
export function createPlacedCard(editor: Editor, type: TLShape["type"], w: number, h: number, props: Record<string, unknown>): TLShapeId {
  const id = createShapeId();
  const place = placeNewCard(editor, w, h);
  editor.run(() => {
    editor.createShape({
      id,
      type,
      x: place.x,
      y: place.y,
      ...(place.parentId ? { parentId: place.parentId } : {}),
      props: { w, h, ...props },
    } as never);
    if (place.columnId) layoutColumn(editor, place.columnId);
  });
  editor.setCurrentTool("select");
  editor.select(id);
  return id;
}

/**
 * Runs an align, distribute, pack or stack of the selected shapes as one change in which every
 * column holding one of them lays its cards out again, so the cards stay where their column keeps
 * them. The caller marks the undo step.
 */
export function arrangeSelection(editor: Editor, arrange: (ids: TLShapeId[]) => void): void {
  const ids = editor.getSelectedShapeIds();
  const columns = new Set(ids.map((id) => parentColumnId(editor, id)).filter((column) => column !== null));
  editor.run(() => {
    arrange([...ids]);
    for (const column of columns) layoutColumn(editor, column, { animate: true });
  });
}

/** Shapes a new column can take in: no columns, no connectors, nothing locked. */
export const canWrapInColumn = (shape: TLShape) => !isColumn(shape) && !CONNECTOR_TYPES.has(shape.type) && !shape.isLocked;

/** Puts the selected cards into a new column at their top-left corner, as one undoable step. */
export function wrapSelectionInColumn(editor: Editor): TLShapeId | null {
  const shapes = editor.getSelectedShapes().filter(canWrapInColumn);
  const origin = wrapColumnOrigin(shapes.map((shape) => editor.getShapePageBounds(shape)).filter((box) => !!box));
  if (!origin) return null;
  const id = createShapeId();
  const formerColumns = new Set(shapes.map((shape) => parentColumnId(editor, shape.id)).filter((column) => column !== null));
  editor.markHistoryStoppingPoint("wrap in column");
  editor.run(() => {
    editor.createShape({
      id,
      type: "reelmark-column",
      x: origin.x,
      y: origin.y,
      props: { title: "New Column", w: COLUMN_MIN_WIDTH, h: COLUMN_MIN_HEIGHT },
    });
    editor.reparentShapes(
      shapes.map((shape) => shape.id),
      id,
    );
    layoutColumn(editor, id);
    for (const column of formerColumns) layoutColumn(editor, column);
  });
  editor.setCurrentTool("select");
  editor.select(id);
  columnRenaming.set(id);
  return id;
}

export function createColumn(editor: Editor): TLShapeId {
  const id = createShapeId();
  const columns = editor.getCurrentPageShapes().filter(isColumn);
  let x: number;
  let y: number;
  if (columns.length > 0) {
    const right = columns.reduce((best, column) => {
      const bounds = editor.getShapePageBounds(column)!;
      return bounds.maxX > best.maxX ? bounds : best;
    }, editor.getShapePageBounds(columns[0]!)!);
    x = right.maxX + 24;
    y = right.minY;
  } else {
    const middle = editor.getViewportPageBounds().center;
    x = middle.x - COLUMN_MIN_WIDTH / 2;
    y = middle.y - COLUMN_MIN_HEIGHT / 2;
  }
  editor.createShape({ id, type: "reelmark-column", x, y, props: { title: "New Column", w: COLUMN_MIN_WIDTH, h: COLUMN_MIN_HEIGHT } });
  editor.setCurrentTool("select");
  editor.select(id);
  columnRenaming.set(id);
  return id;
}

export function createColourCard(editor: Editor, colour = ""): TLShapeId {
  return createPlacedCard(editor, "reelmark-colour", 200, 205, { color: colour, name: colour ? nearestColourName(colour) : "" });
}
