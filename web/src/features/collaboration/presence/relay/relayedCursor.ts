// The only part of another page's awareness state the relay passes on: a text cursor whose two
// ends are relative positions of the CRDT library in a shared type the members' document has.
import * as Y from "yjs";

export interface RelativePositionJson {
  type: { client: number; clock: number } | null;
  tname: string | null;
  item: { client: number; clock: number } | null;
  assoc: number;
}

export interface RelayedCursor {
  anchor: RelativePositionJson;
  head: RelativePositionJson;
}

function isCount(value: unknown): value is number {
  return typeof value === "number" && Number.isSafeInteger(value) && value >= 0;
}

function itemId(value: unknown): { client: number; clock: number } | null | undefined {
  if (value === undefined || value === null) return null;
  if (typeof value !== "object") return undefined;
  const { client, clock } = value as Record<string, unknown>;
  return isCount(client) && isCount(clock) ? { client, clock } : undefined;
}

function position(value: unknown, sharedTypes: ReadonlySet<string>): RelativePositionJson | null {
  if (typeof value !== "object" || value === null) return null;
  const fields = value as Record<string, unknown>;
  const type = itemId(fields.type);
  const item = itemId(fields.item);
  if (type === undefined || item === undefined) return null;
  const tname = fields.tname ?? null;
  if (tname !== null && (typeof tname !== "string" || !sharedTypes.has(tname))) return null;
  const assoc = fields.assoc ?? 0;
  if (typeof assoc !== "number" || !Number.isFinite(assoc)) return null;
  const json: RelativePositionJson = { type, tname, item, assoc };
  try {
    Y.createRelativePositionFromJSON(json);
  } catch {
    return null;
  }
  return json;
}

/** The cursor of a state, rebuilt from its checked fields, or null when there is none valid. */
export function relayedCursor(state: unknown, sharedTypes: ReadonlySet<string>): RelayedCursor | null {
  if (typeof state !== "object" || state === null) return null;
  const cursor = (state as Record<string, unknown>).cursor;
  if (typeof cursor !== "object" || cursor === null) return null;
  const { anchor, head } = cursor as Record<string, unknown>;
  const start = position(anchor, sharedTypes);
  const end = position(head, sharedTypes);
  return start && end ? { anchor: start, head: end } : null;
}
