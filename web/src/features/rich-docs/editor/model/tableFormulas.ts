// Evaluating every formula of one table: the logical grid of its (possibly merged) cells, cell
// values read on demand with a per-pass cache, and cycles reported instead of recursing.
import {
  evaluateFormula,
  type RangeValue,
  formatFormulaValue,
  formulaErrorCode,
  parseCellNumber,
  type CellAddress,
  type FormulaError,
} from "./formula";
import { normaliseCell, type InlineFormula, type InlineItem, type TableCell, type TableContent } from "./documentContent";

export interface CellRef {
  row: number;
  cell: number;
}

export interface FormulaResult {
  value: number | null;
  display: string;
  error: string;
}

export const cellKey = ({ row, cell }: CellRef) => `${row}:${cell}`;

const span = (value: unknown) => (typeof value === "number" && Number.isInteger(value) && value > 0 ? value : 1);

/** Which cell owns each logical position: a merged cell owns every position it covers. */
export function buildGrid(table: TableContent): (CellRef | undefined)[][] {
  const grid: (CellRef | undefined)[][] = table.rows.map(() => []);
  const lastRow = table.rows.length - 1;
  table.rows.forEach((row, r) => {
    let col = 0;
    row.cells.forEach((raw, c) => {
      while (grid[r]![col]) col++;
      const props = Array.isArray(raw) ? {} : raw.props;
      const cols = span(props.colspan);
      const rows = span(props.rowspan);
      for (let dr = 0; dr < rows && r + dr <= lastRow; dr++) {
        for (let dc = 0; dc < cols; dc++) grid[r + dr]![col + dc] ??= { row: r, cell: c };
      }
      col += cols;
    });
  });
  return grid;
}

export function formulaItems(content: readonly InlineItem[]): InlineFormula[] {
  return content.filter((item): item is InlineFormula => item.type === "tableFormula");
}

/** The text of a plain cell: its text, link texts and formula results. */
export function cellText(content: readonly InlineItem[]): string {
  return content
    .map((item) => {
      if (item.type === "text") return String((item as { text?: unknown }).text ?? "");
      if (item.type === "link") return ((item as { content?: { text?: string }[] }).content ?? []).map((t) => t.text ?? "").join("");
      if (item.type === "tableFormula") return (item as InlineFormula).props.error || (item as InlineFormula).props.result || "";
      return "";
    })
    .join("")
    .trim();
}

export function tableCell(table: TableContent, ref: CellRef): TableCell | undefined {
  const raw = table.rows[ref.row]?.cells[ref.cell];
  return raw === undefined ? undefined : normaliseCell(raw);
}

/** Results of every formula cell of the table, keyed by `cellKey`. */
export function evaluateTableFormulas(table: TableContent): Map<string, FormulaResult> {
  const grid = buildGrid(table);
  const cache = new Map<string, FormulaResult>();
  const computing = new Set<string>();

  const owner = ({ row, col }: CellAddress): CellRef => {
    const ref = grid[row]?.[col];
    if (!ref) throw new Error("#REF!");
    return ref;
  };

  function valueOf(ref: CellRef): number {
    const cell = tableCell(table, ref)!;
    const formula = formulaItems(cell.content)[0];
    if (!formula) return parseCellNumber(cellText(cell.content));
    const result = evaluate(ref, formula);
    if (result.error) throw new Error(result.error);
    return result.value ?? 0;
  }

  function rangeValueOf(ref: CellRef): RangeValue {
    const content = tableCell(table, ref)!.content;
    if (formulaItems(content).length > 0) return valueOf(ref);
    const text = cellText(content);
    if (text === "") return "blank";
    try {
      return parseCellNumber(text);
    } catch {
      return "text";
    }
  }

  function evaluate(ref: CellRef, formula: InlineFormula): FormulaResult {
    const key = cellKey(ref);
    const cached = cache.get(key);
    if (cached) return cached;
    if (computing.has(key)) throw new Error("#CYCLE!");
    computing.add(key);
    let result: FormulaResult;
    try {
      const value = evaluateFormula(formula.props.expression ?? "", {
        cell: (address) => valueOf(owner(address)),
        range: (from, to) => {
          const seen = new Set<string>();
          const values: RangeValue[] = [];
          for (let row = Math.min(from.row, to.row); row <= Math.max(from.row, to.row); row++) {
            for (let col = Math.min(from.col, to.col); col <= Math.max(from.col, to.col); col++) {
              const cell = owner({ row, col });
              if (seen.has(cellKey(cell))) continue;
              seen.add(cellKey(cell));
              values.push(rangeValueOf(cell));
            }
          }
          return values;
        },
      });
      result = { value, display: formatFormulaValue(value), error: "" };
    } catch (error) {
      const code: FormulaError = formulaErrorCode(error);
      result = { value: null, display: code, error: code };
    } finally {
      computing.delete(key);
    }
    cache.set(key, result);
    return result;
  }

  table.rows.forEach((row, r) =>
    row.cells.forEach((raw, c) => {
      const formula = formulaItems(normaliseCell(raw).content)[0];
      if (formula) evaluate({ row: r, cell: c }, formula);
    }),
  );
  return cache;
}

export function tableHasFormula(table: TableContent): boolean {
  return table.rows.some((row) => row.cells.some((raw) => formulaItems(normaliseCell(raw).content).length > 0));
}

export interface SelectionStats {
  cellCount: number;
  numericCount: number;
  sum: number;
  average: number | null;
  min: number | null;
  max: number | null;
}

/** Sum, average, minimum, maximum and count of the numbers in a rectangle of positions. */
export function rectangleStats(table: TableContent, from: CellAddress, to: CellAddress): SelectionStats {
  const grid = buildGrid(table);
  const seen = new Set<string>();
  const numbers: number[] = [];
  for (let row = Math.min(from.row, to.row); row <= Math.max(from.row, to.row); row++) {
    for (let col = Math.min(from.col, to.col); col <= Math.max(from.col, to.col); col++) {
      const ref = grid[row]?.[col];
      if (!ref || seen.has(cellKey(ref))) continue;
      seen.add(cellKey(ref));
      const text = cellText(tableCell(table, ref)!.content);
      if (text === "") continue;
      try {
        numbers.push(parseCellNumber(text));
      } catch {
        // Text among the numbers is left out of the statistics.
      }
    }
  }
  const sum = numbers.reduce((total, value) => total + value, 0);
  return {
    cellCount: seen.size,
    numericCount: numbers.length,
    sum,
    average: numbers.length ? sum / numbers.length : null,
    min: numbers.length ? Math.min(...numbers) : null,
    max: numbers.length ? Math.max(...numbers) : null,
  };
}
