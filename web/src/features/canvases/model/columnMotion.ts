// How a column's cards travel to the places its layout gives them: a few moves glide there, many
// jump at once, and a card already gliding to the same place is left to finish, so a drag that
// lays a column out on every pointer move never queues glides.

export const COLUMN_GLIDE_MS = 160;
export const COLUMN_MAX_GLIDES = 12;
export const COLUMN_REGLIDE_MS = 320;

export interface CardPlace {
  id: string;
  x: number;
  y: number;
}

/** A glide started for a card: its rounded target and when it started. */
export interface RecentGlide {
  x: number;
  y: number;
  startedAt: number;
}

export interface MovePlan {
  /** Moves that glide. */
  glide: CardPlace[];
  /** Moves applied at once. */
  jump: CardPlace[];
  /** Whether the column's own resize glides too. */
  glideResize: boolean;
}

/**
 * Splits a layout's moves into glides and jumps. Nothing glides unless asked, or when the moves
 * (the column's resize counting as one) are more than `COLUMN_MAX_GLIDES`; a move to the rounded
 * target of a glide started less than `COLUMN_REGLIDE_MS` ago is dropped.
 */
export function planColumnMoves(
  moves: readonly CardPlace[],
  resize: boolean,
  animate: boolean,
  recent: ReadonlyMap<string, RecentGlide>,
  now: number,
): MovePlan {
  if (!animate || moves.length + (resize ? 1 : 0) > COLUMN_MAX_GLIDES) return { glide: [], jump: [...moves], glideResize: false };
  const glide = moves.filter((move) => {
    const last = recent.get(move.id);
    return !last || last.x !== Math.round(move.x) || last.y !== Math.round(move.y) || now - last.startedAt >= COLUMN_REGLIDE_MS;
  });
  return { glide, jump: [], glideResize: resize };
}

/** The quartic ease-out of a glide, from 0 at its start to 1 at its end. */
export const glideProgress = (elapsed: number) => 1 - (1 - Math.min(1, Math.max(0, elapsed / COLUMN_GLIDE_MS))) ** 4;
