// Glides shapes from where they are to where a column's layout puts them, one editor tick at a
// time. The end places are written at once, in the change that asked for them, so an undo or redo
// always finds the laid-out places; the way there is drawn outside the undo history. Only position
// (and a column's size) is touched, so whatever else changes on the shapes meanwhile, here or from
// a collaborator, is kept; a shape that something else moves meanwhile (an undo, a drag, a
// collaborator) stays where that put it.
import type { Editor, TLShape, TLShapeId, TLShapePartial } from "tldraw";

import { COLUMN_GLIDE_MS, glideProgress, type RecentGlide } from "../model/columnMotion";

/** A card's position, or a column's size. */
type Place = { x: number; y: number } | { w: number; h: number };

export interface Glide {
  id: TLShapeId;
  from: Place;
  to: Place;
}

/** The glides started lately, per card, so that a layout repeated mid-glide does not start another. */
export const recentGlides = new Map<string, RecentGlide>();

// The glide that moves each shape now and where it ends; a newer glide or a placement at once
// takes a shape over.
const owners = new Map<TLShapeId, { token: symbol; editor: Editor; to: Place }>();

// True while a glide draws a step, so that rules reacting to shape changes can tell its frames
// from the changes that matter.
let drawing = false;
export const isGlideFrame = () => drawing;

const lerp = (from: number, to: number, t: number) => from + (to - from) * t;

function placeOf(shape: TLShape, like: Place): Place {
  if ("x" in like) return { x: shape.x, y: shape.y };
  const props = shape.props as { w: number; h: number };
  return { w: props.w, h: props.h };
}

const samePlace = (a: Place, b: Place) =>
  "x" in a && "x" in b ? a.x === b.x && a.y === b.y : "w" in a && "w" in b ? a.w === b.w && a.h === b.h : false;

function between(from: Place, to: Place, t: number): Place | null {
  if ("x" in to && "x" in from) return { x: lerp(from.x, to.x, t), y: lerp(from.y, to.y, t) };
  if ("w" in to && "w" in from) return { w: lerp(from.w, to.w, t), h: lerp(from.h, to.h, t) };
  return null;
}

const partialAt = (shape: TLShape, place: Place) =>
  ({ id: shape.id, type: shape.type, ...("x" in place ? place : { props: place }) }) as TLShapePartial;

/** Stops moving a shape that is put in its place at once, and forgets its glide; true when it was gliding. */
export function settleShape(id: TLShapeId): boolean {
  recentGlides.delete(id);
  return owners.delete(id);
}

export function glideShapes(editor: Editor, glides: readonly Glide[]): void {
  if (glides.length === 0) return;
  const token = Symbol("column glide");
  for (const glide of glides) owners.set(glide.id, { token, editor, to: glide.to });
  // The end places, as part of the caller's change and its undo step.
  editor.run(() => {
    for (const { id, to } of glides) {
      const shape = editor.getShape(id);
      if (shape) editor.updateShape(partialAt(shape, to));
    }
  });
  // What this glide last drew on each shape.
  const written = new Map<TLShapeId, Place>();
  let elapsed = 0;
  let done = false;
  const draw = (t: number) => {
    const mine = glides.filter((glide) => owners.get(glide.id)?.token === token);
    drawing = true;
    try {
      editor.run(
        () => {
          for (const { id, from, to } of mine) {
            const shape = editor.getShape(id);
            if (!shape) continue;
            const last = written.get(id);
            if (last && !samePlace(placeOf(shape, to), last)) {
              settleShape(id);
              continue;
            }
            const place = between(from, to, t);
            if (!place) continue;
            editor.updateShape(partialAt(shape, place));
            // Read back, so the next step compares with what the store holds.
            const moved = editor.getShape(id);
            if (moved) written.set(id, placeOf(moved, to));
          }
        },
        { history: "ignore" },
      );
    } finally {
      drawing = false;
    }
    return mine.length;
  };
  const step = (ms: number) => {
    if (done) return;
    elapsed += ms;
    const moving = draw(glideProgress(elapsed));
    if (elapsed < COLUMN_GLIDE_MS && moving > 0) return;
    done = true;
    editor.off("tick", step);
    // Arrived: a later layout that finds a card away from its place moves it again.
    for (const glide of glides) if (owners.get(glide.id)?.token === token) settleShape(glide.id);
  };
  // The glide starts from where the shapes were.
  draw(0);
  editor.on("tick", step);
  // A hidden page draws no frames: the shapes still reach their places, at once.
  setTimeout(() => step(COLUMN_GLIDE_MS), COLUMN_GLIDE_MS * 2);
}

/** Puts every shape this editor is gliding at its end place at once. */
function finishGlides(editor: Editor): void {
  const ending = [...owners].filter(([, glide]) => glide.editor === editor);
  if (ending.length === 0) return;
  drawing = true;
  try {
    editor.run(
      () => {
        for (const [id, { to }] of ending) {
          settleShape(id);
          const shape = editor.getShape(id);
          if (shape) editor.updateShape(partialAt(shape, to));
        }
      },
      { history: "ignore" },
    );
  } finally {
    drawing = false;
  }
}

/**
 * Before an undo or redo, every glide under way ends at its place, so the history finds the board
 * as it recorded it; otherwise a glide could carry a shape on past what the undo brought back.
 */
export function finishGlidesBeforeUndo(editor: Editor): () => void {
  const { undo, redo } = editor;
  editor.undo = () => {
    finishGlides(editor);
    return undo.call(editor);
  };
  editor.redo = () => {
    finishGlides(editor);
    return redo.call(editor);
  };
  return () => {
    finishGlides(editor);
    editor.undo = undo;
    editor.redo = redo;
  };
}
