// Table cells under the editor's selection, and writing a cell's formula. Cells are found by
// their place in the table's rows (as the document stores them) and addressed by their logical
// grid position, so merged cells resolve to the cell that starts there.
import type { ResolvedPos } from "prosemirror-model";

import type { DocumentBlock, TableContent } from "../model/documentContent";
import { normaliseCell, type TableCell } from "../model/documentContent";
import { cellLabel, stripFormulaPrefix, type CellAddress } from "../model/formula";
import { buildGrid, formulaItems, rectangleStats, type CellRef, type SelectionStats } from "../model/tableFormulas";
import type { DocumentEditor } from "../components/documentSchema";
import { recalculateDocumentFormulas } from "./formulaRecalculation";

export interface TableSelection {
  blockId: string;
  table: TableContent;
  from: CellAddress;
  to: CellAddress;
}

function cellRefAt($pos: ResolvedPos): { blockId: string; ref: CellRef } | null {
  for (let depth = $pos.depth; depth > 0; depth--) {
    const name = $pos.node(depth).type.name;
    if (name !== "tableCell" && name !== "tableHeader") continue;
    const container = $pos.node(depth - 3);
    if (container?.type.name !== "blockContainer") return null;
    return { blockId: String(container.attrs.id), ref: { row: $pos.index(depth - 2), cell: $pos.index(depth - 1) } };
  }
  return null;
}

function addressOf(table: TableContent, ref: CellRef): CellAddress | null {
  const grid = buildGrid(table);
  const col = grid[ref.row]?.findIndex((owner) => owner?.row === ref.row && owner.cell === ref.cell) ?? -1;
  return col >= 0 ? { row: ref.row, col } : null;
}

/** The table cell at a document position, by its logical address. */
export function tableCellAt(editor: DocumentEditor, pos: number): { blockId: string; at: CellAddress } | null {
  const found = cellRefAt(editor.prosemirrorState.doc.resolve(pos));
  if (!found) return null;
  const block = editor.getBlock(found.blockId) as DocumentBlock | undefined;
  if (block?.type !== "table") return null;
  const at = addressOf(block.content as TableContent, found.ref);
  return at ? { blockId: found.blockId, at } : null;
}

/** The cells the selection covers, when it lies in one table. */
export function tableSelection(editor: DocumentEditor): TableSelection | null {
  const selection = editor.prosemirrorState.selection as {
    $from: ResolvedPos;
    $to: ResolvedPos;
    $anchorCell?: ResolvedPos;
    $headCell?: ResolvedPos;
  };
  const anchor = cellRefAt(selection.$anchorCell ? editor.prosemirrorState.doc.resolve(selection.$anchorCell.pos + 1) : selection.$from);
  const head = cellRefAt(selection.$headCell ? editor.prosemirrorState.doc.resolve(selection.$headCell.pos + 1) : selection.$to);
  if (!anchor || !head || anchor.blockId !== head.blockId) return null;
  const block = editor.getBlock(anchor.blockId) as DocumentBlock | undefined;
  if (block?.type !== "table") return null;
  const table = block.content as TableContent;
  const from = addressOf(table, anchor.ref);
  const to = addressOf(table, head.ref);
  return from && to ? { blockId: anchor.blockId, table, from, to } : null;
}

export function rangeLabel({ from, to }: Pick<TableSelection, "from" | "to">): string {
  const start = { row: Math.min(from.row, to.row), col: Math.min(from.col, to.col) };
  const end = { row: Math.max(from.row, to.row), col: Math.max(from.col, to.col) };
  return start.row === end.row && start.col === end.col ? cellLabel(start) : `${cellLabel(start)}:${cellLabel(end)}`;
}

export function selectionStats(selection: TableSelection): SelectionStats & { rangeLabel: string; single: boolean } {
  const stats = rectangleStats(selection.table, selection.from, selection.to);
  return { ...stats, rangeLabel: rangeLabel(selection), single: stats.cellCount === 1 };
}

/** The formula text of the cell at a position, without its equals sign; "" for none. */
export function cellFormula(table: TableContent, at: CellAddress): string {
  const owner = buildGrid(table)[at.row]?.[at.col];
  const raw = owner ? table.rows[owner.row]?.cells[owner.cell] : undefined;
  return raw ? (formulaItems(normaliseCell(raw).content)[0]?.props.expression ?? "") : "";
}

/** The owner cells of the selection's rectangle, each once. */
export function selectedCellRefs(selection: TableSelection): CellRef[] {
  const grid = buildGrid(selection.table);
  const seen = new Map<string, CellRef>();
  const { from, to } = selection;
  for (let row = Math.min(from.row, to.row); row <= Math.max(from.row, to.row); row++) {
    for (let col = Math.min(from.col, to.col); col <= Math.max(from.col, to.col); col++) {
      const ref = grid[row]?.[col];
      if (ref) seen.set(`${ref.row}:${ref.cell}`, ref);
    }
  }
  return [...seen.values()];
}

/** Rewrites the table of a selection: `change` edits a copy, which then replaces the table. */
export function updateTable(
  editor: DocumentEditor,
  selection: TableSelection,
  change: (table: TableContent, cells: TableCell[]) => void,
): void {
  const table = structuredClone(selection.table);
  const cells = selectedCellRefs(selection).map((ref) => {
    const cell = normaliseCell(table.rows[ref.row]!.cells[ref.cell]!);
    table.rows[ref.row]!.cells[ref.cell] = cell;
    return cell;
  });
  change(table, cells);
  editor.updateBlock(selection.blockId, { content: table } as never);
}

/** Sets (or, for blank text, clears) the formula of the cell at a logical position. */
export function setCellFormula(
  editor: DocumentEditor,
  { blockId, row, col }: { blockId: string; row: number; col: number },
  text: string,
): void {
  const block = editor.getBlock(blockId) as DocumentBlock | undefined;
  if (block?.type !== "table") return;
  const table = structuredClone(block.content as TableContent);
  const owner = buildGrid(table)[row]?.[col];
  if (!owner) return;
  const expression = stripFormulaPrefix(text);
  const cell = normaliseCell(table.rows[owner.row]!.cells[owner.cell]!);
  cell.content = expression ? [{ type: "tableFormula", props: { expression, result: "", error: "" } }] : [];
  table.rows[owner.row]!.cells[owner.cell] = cell;
  editor.updateBlock(blockId, { content: table } as never);
  recalculateDocumentFormulas(editor);
}
