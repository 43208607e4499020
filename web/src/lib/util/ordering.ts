// Fractional positions for rows the user orders by hand: moving a row writes that row alone,
// placed between its new neighbours. Lists sort ascending by position; a list starts at 1000,
// grows by 1000 at the end and halves toward zero at the start.

export const POSITION_GAP = 1000;

// Below this gap two neighbours can no longer be split reliably: repeated halving runs into the
// precision of a double and two rows would end up on the same position.
export const MIN_POSITION_GAP = 1e-6;

export interface PositionedRow {
  id: string;
  position: number;
}

export interface PositionUpdate {
  id: string;
  position: number;
}

export function positionBetween(previous: number | null, next: number | null): number {
  if (previous === null && next === null) return POSITION_GAP;
  if (previous === null) return (next as number) / 2;
  if (next === null) return previous + POSITION_GAP;
  return (previous + next) / 2;
}

// A fresh, evenly spaced position for each id in order: 1000, 2000, ...
export function respacePositions(orderedIds: readonly string[]): PositionUpdate[] {
  return orderedIds.map((id, index) => ({ id, position: (index + 1) * POSITION_GAP }));
}

function tooTight(previous: number | null, next: number | null, placed: number): boolean {
  const lower = previous ?? 0;
  if (placed - lower < MIN_POSITION_GAP) return true;
  return next !== null && next - placed < MIN_POSITION_GAP;
}

/**
 * The position writes for a new order of ids, given the rows as stored. Normally one update:
 * the row that moved furthest, placed between its new neighbours. When those neighbours sit too
 * close to split, every known row of the new order is respaced instead.
 */
export function planReorder(orderedIds: readonly string[], rows: readonly PositionedRow[]): PositionUpdate[] {
  const stored = new Map(rows.map((row) => [row.id, row.position]));
  const known = orderedIds.filter((id) => stored.has(id));
  const current = [...known].sort((a, b) => (stored.get(a) as number) - (stored.get(b) as number));
  const currentIndex = new Map(current.map((id, index) => [id, index]));

  let moved: string | null = null;
  let largest = 0;
  known.forEach((id, index) => {
    const displacement = Math.abs(index - (currentIndex.get(id) as number));
    if (displacement > largest) {
      largest = displacement;
      moved = id;
    }
  });
  if (moved === null) return [];

  const at = orderedIds.indexOf(moved);
  const neighbour = (index: number): number | null => {
    const id = orderedIds[index];
    return id === undefined ? null : (stored.get(id) ?? null);
  };
  const previous = neighbour(at - 1);
  const next = neighbour(at + 1);
  const position = positionBetween(previous, next);
  if (tooTight(previous, next, position)) return respacePositions(known);
  return [{ id: moved, position }];
}
