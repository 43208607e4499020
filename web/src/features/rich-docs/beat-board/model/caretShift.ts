// Where a caret goes when someone else edits the text it is in: after an insertion at or before
// it, it moves by the insertion's length; inside a deletion, to the deletion's start; after one,
// back by its length. Changes come as the CRDT library's text delta over the old text.
export type TextDelta = readonly { retain?: number; insert?: unknown; delete?: number }[];

export function shiftCaret(position: number, delta: TextDelta): number {
  let old = 0;
  let offset = 0;
  for (const op of delta) {
    if (op.retain !== undefined) old += op.retain;
    else if (typeof op.insert === "string") {
      if (old <= position) offset += op.insert.length;
    } else if (op.delete !== undefined) {
      if (position >= old + op.delete) offset -= op.delete;
      else if (position > old) offset -= position - old;
      old += op.delete;
    }
  }
  return position + offset;
}
