// Pasting text that reads as a formula into one table cell offers to make it the cell's formula;
// the paste itself goes ahead either way.
import { toast } from "sonner";

import type { DocumentEditor } from "../components/documentSchema";
import { selectionStats, setCellFormula, tableSelection } from "./tableCells";

const OFFER_MS = 10_000;

function singleCell(editor: DocumentEditor) {
  const selection = tableSelection(editor);
  return selection && selectionStats(selection).single ? selection : null;
}

export function offerPastedFormula(editor: DocumentEditor, clipboard: DataTransfer | null): void {
  if (!clipboard || clipboard.files.length > 0) return;
  const text = clipboard.getData("text/plain").trim();
  if (!/^=\S/.test(text) || !singleCell(editor)) return;
  toast("Use pasted text as a table formula?", {
    description: text,
    duration: OFFER_MS,
    action: {
      label: "Yes",
      onClick: () => {
        const cell = singleCell(editor);
        if (cell) setCellFormula(editor, { blockId: cell.blockId, ...cell.from }, text);
      },
    },
    cancel: { label: "No", onClick: () => undefined },
  });
}
