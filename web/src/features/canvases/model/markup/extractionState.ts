// Where a markup's shot extraction stands, and the line its progress dialog shows.
import type { ReviewRow } from "./markupShots";

export type ExtractionState =
  | { kind: "idle" }
  | { kind: "rendering"; current: number; total: number }
  | { kind: "calling" }
  | { kind: "review"; shots: ReviewRow[] }
  | { kind: "creating"; current: number; total: number };

export const IDLE: ExtractionState = { kind: "idle" };

/** The progress dialog's line; null while nothing runs (idle or reviewing). */
export function progressLine(state: ExtractionState): string | null {
  switch (state.kind) {
    case "rendering":
      return `Analysing markup… page ${state.current} of ${state.total}`;
    case "calling":
      return "Asking Claude to extract shots…";
    case "creating":
      return `Creating shot ${state.current} of ${state.total}…`;
    default:
      return null;
  }
}
