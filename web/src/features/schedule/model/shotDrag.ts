// The drag-and-drop ids and payloads the shot views share, so the page can read any drop the same way.
import type { DropTarget } from "./shotBoard";

export type ShotDragData = { kind: "shot"; column: string; shotId: string } | { kind: "column"; column: string };

export const columnDropId = (column: string) => `column:${column}`;
export const cardDragId = (column: string, shotId: string) => `card:${column}:${shotId}`;
export const barDragId = (shotId: string) => `bar:${shotId}`;
export const cellDropId = (shotId: string, dayId: string) => `cell:${shotId}:${dayId}`;

/** The drop target a drag payload names, or null for anything else. */
export function dropTargetOf(data: unknown): DropTarget | null {
  if (!data || typeof data !== "object") return null;
  const value = data as Partial<ShotDragData>;
  if (typeof value.column !== "string") return null;
  if (value.kind === "column") return { kind: "column", column: value.column };
  if (value.kind === "shot" && typeof value.shotId === "string") return { kind: "shot", column: value.column, shotId: value.shotId };
  return null;
}
