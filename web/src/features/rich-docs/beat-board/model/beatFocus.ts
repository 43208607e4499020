// Which beat someone is in travels as a text cursor at the start of that beat's title: the form
// every presence path (the room's awareness and the relay to share guests) already carries and
// checks. Whoever receives it resolves the cursor back to the beat that holds the title.
import * as Y from "yjs";

import type { ChannelUser } from "../../model/documentChannel";
import { beatsOf } from "./beatBoardDoc";

export interface FocusCursor {
  anchor: unknown;
  head: unknown;
}

export function focusCursor(doc: Y.Doc, beatId: string): FocusCursor | null {
  const beat = beatsOf(doc).get(beatId);
  const title = beat instanceof Y.Map ? beat.get("title") : null;
  if (!(title instanceof Y.Text)) return null;
  const position = Y.relativePositionToJSON(Y.createRelativePositionFromTypeIndex(title, 0)) as unknown;
  return { anchor: position, head: position };
}

/** The beat whose title the cursor of an awareness state points into, if any. */
export function focusedBeatOf(doc: Y.Doc, state: unknown): string | null {
  if (typeof state !== "object" || state === null) return null;
  const cursor = (state as { cursor?: { anchor?: unknown } }).cursor;
  if (typeof cursor !== "object" || cursor === null || cursor.anchor === undefined) return null;
  // The root map first: asking for it types a root that so far only arrived in updates.
  const beats = beatsOf(doc);
  let resolved: Y.AbsolutePosition | null;
  try {
    resolved = Y.createAbsolutePositionFromRelativePosition(Y.createRelativePositionFromJSON(cursor.anchor), doc);
  } catch {
    return null;
  }
  const beat = resolved?.type.parent;
  if (!(beat instanceof Y.Map) || beat.parent !== beats) return null;
  for (const [id, value] of beats.entries()) if (value === beat) return id;
  return null;
}

/** The awareness' marks, then the channel users' focus on beats still unmarked. */
export function withChannelFocus(
  marks: ReadonlyMap<string, string>,
  users: readonly Pick<ChannelUser, "focusId" | "color">[],
): ReadonlyMap<string, string> {
  const merged = new Map(marks);
  for (const user of users) if (user.focusId && !merged.has(user.focusId)) merged.set(user.focusId, user.color);
  return merged;
}
