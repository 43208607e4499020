// How the toolbar's islands come and go: each slides in from the left while it widens and fades
// in, on one soft spring; the context island and the cluster follow a beat later, and leave
// towards a shorter offset than they came from.

export const ISLAND_SPRING = { type: "spring", duration: 0.45, bounce: 0.16 } as const;

export interface IslandEntrance {
  /** Horizontal offset it enters from (negative: from the left). */
  x: number;
  scaleX: number;
  /** Horizontal offset it leaves towards; the entrance offset when absent. */
  exitX?: number;
  delay?: number;
}

export const ISLAND_ENTRANCES = {
  pill: { x: -20, scaleX: 0.85 },
  squashed: { x: -64, scaleX: 0.35 },
  context: { x: -36, scaleX: 0.85, exitX: -28, delay: 0.05 },
  cluster: { x: -44, scaleX: 0.85, exitX: -32, delay: 0.09 },
} as const satisfies Record<string, IslandEntrance>;

/** The motion properties of an island that enters and leaves this way. */
export function islandMotion(entrance: IslandEntrance) {
  const transition = { ...ISLAND_SPRING, delay: entrance.delay ?? 0 };
  return {
    initial: { opacity: 0, x: entrance.x, scaleX: entrance.scaleX },
    animate: { opacity: 1, x: 0, scaleX: 1, transition },
    exit: { opacity: 0, x: entrance.exitX ?? entrance.x, scaleX: entrance.scaleX, transition: ISLAND_SPRING },
    transition: ISLAND_SPRING,
  };
}
