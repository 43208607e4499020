// How the printed sheet walks a page's blocks: a locations block next to department or footer
// notes (in either order) shares one two-column row with them, every other block prints alone.
// Hidden blocks are left out before pairing, so they never keep two neighbours apart.
import { isBlockHidden, type CallsheetBlock } from "./layout";

export type PrintRow = { kind: "single"; block: CallsheetBlock } | { kind: "pair"; locations: CallsheetBlock; notes: CallsheetBlock };

const isNotes = (block: CallsheetBlock) => block.type === "dept_notes" || block.type === "footer_notes";

export function printRowsOf(blocks: readonly CallsheetBlock[]): PrintRow[] {
  const shown = blocks.filter((block) => !isBlockHidden(block));
  const rows: PrintRow[] = [];
  for (let index = 0; index < shown.length; index += 1) {
    const block = shown[index]!;
    const next = shown[index + 1];
    if (next && block.type === "locations" && isNotes(next)) {
      rows.push({ kind: "pair", locations: block, notes: next });
      index += 1;
    } else if (next && isNotes(block) && next.type === "locations") {
      rows.push({ kind: "pair", locations: next, notes: block });
      index += 1;
    } else {
      rows.push({ kind: "single", block });
    }
  }
  return rows;
}
