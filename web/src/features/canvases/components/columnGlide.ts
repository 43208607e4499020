// Glides shapes from where they are to where a column's layout puts them, one editor tick at a
// time. Only their position (and a column's size) is touched, so whatever else changes on them
// meanwhile, here or from a collaborator, is kept; a shape that something else moves meanwhile (an
// undo, a drag, a collaborator) stays where that put it.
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

// The glide that moves each shape now; a newer glide or a placement at once takes a shape over.
const owners = new Map<TLShapeId, symbol>();

const lerp = (from: number, to: number, t: number) => from + (to - from) * t;

function placeOf(shape: TLShape, like: Place): Place {
  if ("x" in like) return { x: shape.x, y: shape.y };
  const props = shape.props as { w: number; h: number };
  return { w: props.w, h: props.h };
}

const samePlace = (a: Place, b: Place) =>
  "x" in a && "x" in b ? a.x === b.x && a.y === b.y : "w" in a && "w" in b ? a.w === b.w && a.h === b.h : false;

/** Stops moving a shape that is put in its place at once, and forgets its glide; true when it was gliding. */
export function settleShape(id: TLShapeId): boolean {
  recentGlides.delete(id);
  return owners.delete(id);
}

export function glideShapes(editor: Editor, glides: readonly Glide[]): void {
  if (glides.length === 0) return;
  const token = Symbol("column glide");
  for (const glide of glides) owners.set(glide.id, token);
  // What this glide last wrote to each shape.
  const written = new Map<TLShapeId, Place>();
  let elapsed = 0;
  let done = false;
  const step = (ms: number) => {
    if (done) return;
    elapsed += ms;
    const t = glideProgress(elapsed);
    const mine = glides.filter((glide) => owners.get(glide.id) === token);
    editor.run(() => {
      for (const { id, from, to } of mine) {
        const shape = editor.getShape(id);
        if (!shape) continue;
        const last = written.get(id);
        if (last && !samePlace(placeOf(shape, to), last)) {
          settleShape(id);
          continue;
        }
        const place: Place =
          "x" in to && "x" in from
            ? { x: lerp(from.x, to.x, t), y: lerp(from.y, to.y, t) }
            : "w" in to && "w" in from
              ? { w: lerp(from.w, to.w, t), h: lerp(from.h, to.h, t) }
              : placeOf(shape, to);
        editor.updateShape({ id, type: shape.type, ...("x" in place ? place : { props: place }) } as TLShapePartial);
        // Read back, so the next tick compares with what the store holds.
        const moved = editor.getShape(id);
        if (moved) written.set(id, placeOf(moved, to));
      }
    });
    if (elapsed < COLUMN_GLIDE_MS && mine.length > 0) return;
    done = true;
    editor.off("tick", step);
    // Arrived: a later layout that finds a card away from its place (undone, say) moves it again.
    for (const glide of mine) settleShape(glide.id);
  };
  editor.on("tick", step);
  // A hidden page draws no frames: the shapes still reach their places, at once.
  setTimeout(() => step(COLUMN_GLIDE_MS), COLUMN_GLIDE_MS * 2);
}
