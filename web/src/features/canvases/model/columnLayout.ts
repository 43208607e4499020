// Where a column puts its cards: one lane stacked top to bottom, or several lanes when the
// column wraps. All sizes are in the column's own units multiplied by its scale.

export const COLUMN_MIN_WIDTH = 262;
export const COLUMN_MIN_HEIGHT = 167;
export const COLUMN_HEADER = 61;
export const COLUMN_FIRST_CARD = 71;
export const COLUMN_CARD_GAP = 10;
export const COLUMN_SIDE_PADDING = 14;
export const COLUMN_BOTTOM_PADDING = 16;
export const COLUMN_LANE_GAP = 14;
export const COLUMN_WRAP_HEIGHT = 640;
export const COLUMN_MIN_SCALE = 0.25;
export const COLUMN_MAX_SCALE = 4;
const LANE_CLUSTER = 2;

/** Shapes that connect cards rather than being cards: a column never takes them in or counts them. */
export const CONNECTOR_TYPES: ReadonlySet<string> = new Set(["arrow", "line", "draw", "highlight"]);

export interface ColumnCard {
  id: string;
  w: number;
  h: number;
  /** Offsets of the card's geometry bounds from its origin. */
  left: number;
  top: number;
  x: number;
  y: number;
  lane: number | null;
  dragging: boolean;
}

export interface ColumnLayoutInput {
  scale: number;
  wrapHeight: number | null;
  cards: readonly ColumnCard[];
  order?: readonly string[];
}

export interface CardTarget {
  id: string;
  x: number;
  y: number;
  lane: number;
}

export interface ColumnLayout {
  targets: CardTarget[];
  w: number;
  h: number;
}

export const clampColumnScale = (scale: unknown) =>
  typeof scale === "number" && Number.isFinite(scale) ? Math.min(COLUMN_MAX_SCALE, Math.max(COLUMN_MIN_SCALE, scale)) : 1;

/** The wrap height stored in a column's meta, or null when the column does not wrap. */
export function readWrapHeight(value: unknown): number | null {
  return typeof value === "number" && value > 0 ? Math.max(COLUMN_MIN_HEIGHT, value) : null;
}

const centreX = (card: ColumnCard) => card.x + card.left + card.w / 2;
const centreY = (card: ColumnCard) => card.y + card.top + card.h / 2;

/** Each card's lane: its stored one, else the rank of its horizontal centre among the cards'. */
export function cardLanes(cards: readonly ColumnCard[], wrapping: boolean): Map<string, number> {
  const lanes = new Map<string, number>();
  if (!wrapping) {
    for (const card of cards) lanes.set(card.id, 0);
    return lanes;
  }
  const clusters: number[] = [];
  for (const x of cards.map(centreX).sort((a, b) => a - b))
    if (clusters.length === 0 || x - clusters[clusters.length - 1]! >= LANE_CLUSTER) clusters.push(x);
  const rank = (x: number) => {
    let lane = 0;
    clusters.forEach((first, index) => {
      if (x >= first - LANE_CLUSTER / 2) lane = index;
    });
    return lane;
  };
  for (const card of cards) lanes.set(card.id, !card.dragging && card.lane !== null && card.lane >= 0 ? card.lane : rank(centreX(card)));
  return lanes;
}

/** The cards in the order layout places them: by lane, then from top to bottom. */
export function orderColumnCards(cards: readonly ColumnCard[], wrapping: boolean, order?: readonly string[]): ColumnCard[] {
  const lanes = cardLanes(cards, wrapping);
  const place = (id: string) => {
    const index = order?.indexOf(id) ?? -1;
    return index < 0 ? Number.MAX_SAFE_INTEGER : index;
  };
  return [...cards].sort(
    (a, b) => (order ? place(a.id) - place(b.id) : 0) || lanes.get(a.id)! - lanes.get(b.id)! || centreY(a) - centreY(b),
  );
}

export function layoutColumnCards({ scale: s, wrapHeight, cards, order }: ColumnLayoutInput): ColumnLayout {
  const wrapping = wrapHeight !== null;
  const laneWidth = Math.max((COLUMN_MIN_WIDTH - 2 * COLUMN_SIDE_PADDING) * s, ...cards.map((card) => card.w));
  const laneCap = wrapping ? wrapHeight * s - COLUMN_BOTTOM_PADDING * s : Number.POSITIVE_INFINITY;
  const targets: CardTarget[] = [];
  let lane = 0;
  let cursor = COLUMN_FIRST_CARD * s;
  let laneHasCard = false;
  let bottom = 0;
  for (const card of orderColumnCards(cards, wrapping, order)) {
    if (laneHasCard && cursor + card.h > laneCap) {
      lane += 1;
      cursor = COLUMN_FIRST_CARD * s;
    }
    const x = COLUMN_SIDE_PADDING * s + lane * (laneWidth + COLUMN_LANE_GAP * s) + (laneWidth - card.w) / 2 - card.left;
    targets.push({ id: card.id, x, y: cursor - card.top, lane });
    bottom = Math.max(bottom, cursor + card.h);
    laneHasCard = true;
    cursor += card.h + COLUMN_CARD_GAP * s;
  }
  const lanes = targets.length === 0 ? 1 : lane + 1;
  const w = Math.max(COLUMN_MIN_WIDTH * s, lanes * laneWidth + (lanes - 1) * COLUMN_LANE_GAP * s + 2 * COLUMN_SIDE_PADDING * s);
  const h = targets.length === 0 ? COLUMN_MIN_HEIGHT * s : Math.max(COLUMN_MIN_HEIGHT * s, bottom + COLUMN_BOTTOM_PADDING * s);
  return { targets, w, h };
}

/** Where an arrow bound to a column ends: the middle of its header, or the column's centre. */
export function columnArrowAnchor(scale: number, height: number, anchor: { x: number; y: number }): { x: number; y: number } {
  const zone = Math.min(0.45, (COLUMN_HEADER * scale) / Math.max(1, height));
  return anchor.y <= zone ? { x: 0.5, y: zone / 2 } : { x: 0.5, y: 0.5 };
}

/** The vertical centre a new card takes in a column so that layout puts it where it belongs. */
export function newCardCentre(cards: readonly ColumnCard[], afterId: string | null): number {
  const after = afterId ? cards.find((card) => card.id === afterId) : undefined;
  if (after) return centreY(after) + 1;
  return Math.max(0, ...cards.map((card) => card.y + card.top + card.h)) + 10000;
}

export interface CardMove {
  id: string;
  centreY: number;
  lane?: number;
}

/**
 * Moving a card one place up (-1) or down (+1) among its column's cards: without wrapping it goes
 * just past its neighbour's centre; with wrapping the two swap places and lanes. Null without a neighbour.
 */
export function neighbourMove(cards: readonly ColumnCard[], wrapping: boolean, id: string, direction: -1 | 1): CardMove[] | null {
  const ordered = orderColumnCards(cards, wrapping);
  const index = ordered.findIndex((card) => card.id === id);
  const card = ordered[index];
  const neighbour = ordered[index + direction];
  if (!card || !neighbour) return null;
  if (!wrapping) return [{ id, centreY: centreY(neighbour) + direction }];
  const lanes = cardLanes(cards, true);
  return [
    { id, centreY: centreY(neighbour), lane: lanes.get(neighbour.id)! },
    { id: neighbour.id, centreY: centreY(card), lane: lanes.get(card.id)! },
  ];
}

/** Where a column wrapped around shapes starts: the smallest left and top of their page bounds. */
export function wrapColumnOrigin(bounds: ReadonlyArray<{ minX: number; minY: number }>): { x: number; y: number } | null {
  if (bounds.length === 0) return null;
  return { x: Math.min(...bounds.map((box) => box.minX)), y: Math.min(...bounds.map((box) => box.minY)) };
}
