// The selection toolbar's table formula control: one cell gets a formula editor, several cells a
// calculator whose results copy the matching formula.
import { useComponentsContext } from "@blocknote/react";
import Calculator from "lucide-react/icons/calculator";
import { useEffect, useState } from "react";
import { toast } from "sonner";

import { cellLabel } from "../model/formula";
import { cellFormula, selectionStats, setCellFormula, tableSelection, type TableSelection } from "../data/tableCells";
import type { DocumentEditor } from "./documentSchema";

export const OPEN_TABLE_CALCULATOR = "reelmark:open-table-calculator";

const SHOWN = new Intl.NumberFormat("en-AU", { maximumFractionDigits: 10 });
const shown = (value: number | null) => (value === null ? "-" : SHOWN.format(value));

async function copyFormula(formula: string) {
  try {
    await navigator.clipboard.writeText(formula);
    toast.success(`${formula} copied. Paste it into a result cell.`);
  } catch {
    toast.error("Could not copy the formula.");
  }
}

function FormulaForm({ editor, selection, close }: { editor: DocumentEditor; selection: TableSelection; close(): void }) {
  const address = cellLabel(selection.from);
  const existing = cellFormula(selection.table, selection.from);
  const [text, setText] = useState(`=${existing}`);
  const apply = (value: string) => {
    setCellFormula(editor, { blockId: selection.blockId, ...selection.from }, value);
    close();
  };
  return (
    <form
      aria-label={`Formula editor for ${address}`}
      className="flex flex-col gap-2"
      onSubmit={(event) => {
        event.preventDefault();
        apply(text);
      }}
    >
      <input
        autoFocus
        aria-label={`Formula in ${address}`}
        className="rounded border border-[var(--border)] bg-transparent px-2 py-1 font-mono text-sm"
        placeholder="=SUM(A1:B3)"
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <p className="text-xs text-[var(--text-sec)]">Try A1+B1, SUM, AVERAGE, MIN, MAX, or COUNT.</p>
      <div className="flex justify-end gap-2">
        {existing && (
          <button type="button" className="px-2 py-1 text-sm" onClick={() => apply("")}>
            Clear
          </button>
        )}
        <button
          type="submit"
          className="rounded bg-[var(--accent)] px-2 py-1 text-sm text-[var(--accent-text)]"
          disabled={text.replace(/^\s*=/, "").trim() === ""}
        >
          Calculate
        </button>
      </div>
    </form>
  );
}

function CalculatorPanel({ selection }: { selection: TableSelection }) {
  const stats = selectionStats(selection);
  const range = stats.rangeLabel;
  const results: [string, string, string][] = [
    ["Sum", "SUM", shown(stats.sum)],
    ["Average", "AVERAGE", shown(stats.average)],
    ["Minimum", "MIN", shown(stats.min)],
    ["Maximum", "MAX", shown(stats.max)],
    ["Count", "COUNT", String(stats.numericCount)],
  ];
  return (
    <section aria-label={`Calculator for ${range}`} className="flex flex-col gap-2 text-sm">
      <p>
        Selected range <strong>{range}</strong>
      </p>
      <ul aria-label="Selected cell calculations" className="flex flex-col gap-1">
        {results.map(([label, fn, value]) => (
          <li key={fn}>
            <button
              type="button"
              title={`Copy ${fn} formula`}
              className="flex w-full justify-between gap-4 rounded px-2 py-1 hover:bg-[var(--bg-hover)]"
              onClick={() => void copyFormula(`=${fn}(${range})`)}
            >
              <span>{label}</span>
              <span className="tabular-nums">{value}</span>
            </button>
          </li>
        ))}
      </ul>
      <p className="text-xs text-[var(--text-sec)]">Click a result to copy its formula, then paste it into a result cell.</p>
    </section>
  );
}

export function TableFormulaButton({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const [open, setOpen] = useState(false);
  const selection = tableSelection(editor);

  useEffect(() => {
    const openIt = () => setOpen(true);
    window.addEventListener(OPEN_TABLE_CALCULATOR, openIt);
    return () => window.removeEventListener(OPEN_TABLE_CALCULATOR, openIt);
  }, []);

  if (!selection) return null;
  const single = selectionStats(selection).single;
  const close = () => {
    setOpen(false);
    editor.focus();
  };
  return (
    <Components.Generic.Popover.Root open={open} onOpenChange={setOpen} position="bottom-end" portalRoot={editor.portalElement}>
      <Components.Generic.Popover.Trigger>
        <Components.FormattingToolbar.Button
          mainTooltip="Table formula"
          label={single ? `Formula for ${cellLabel(selection.from)}` : `Calculate ${selectionStats(selection).rangeLabel}`}
          isSelected={single && cellFormula(selection.table, selection.from) !== ""}
          icon={<Calculator size={16} />}
          onClick={() => setOpen((was) => !was)}
        />
      </Components.Generic.Popover.Trigger>
      <Components.Generic.Popover.Content variant="form-popover" className="w-72 p-3">
        {single ? <FormulaForm editor={editor} selection={selection} close={close} /> : <CalculatorPanel selection={selection} />}
      </Components.Generic.Popover.Content>
    </Components.Generic.Popover.Root>
  );
}
