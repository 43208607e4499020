// Keeps the shown results of table formulas up to date: after every change, local or remote,
// each table with a formula is evaluated and only results that differ are written, in one
// transaction, so clients recalculating the same change write the same values and settle.
// Only editors write; a read-only viewer shows the stored results.
import type { Node as PMNode } from "prosemirror-model";

import type { DocumentBlock, TableContent } from "../model/documentContent";
import { isTableContent, walkBlocks } from "../model/documentContent";
import { cellKey, evaluateTableFormulas, tableHasFormula, type FormulaResult } from "../model/tableFormulas";
import type { DocumentEditor } from "../components/documentSchema";

const FORMULA_NODE = "tableFormula";
const CELL_NODES = new Set(["tableCell", "tableHeader"]);

function formulaTables(editor: DocumentEditor): Map<string, Map<string, FormulaResult>> {
  const results = new Map<string, Map<string, FormulaResult>>();
  for (const block of walkBlocks(editor.document as unknown as DocumentBlock[])) {
    if (block.type === "table" && block.id && isTableContent(block.content) && tableHasFormula(block.content as TableContent)) {
      results.set(block.id, evaluateTableFormulas(block.content));
    }
  }
  return results;
}

/** Writes differing results; answers how many tables changed. */
export function recalculateDocumentFormulas(editor: DocumentEditor): number {
  const tables = formulaTables(editor);
  if (tables.size === 0) return 0;
  return editor.transact((tr) => {
    const changed = new Set<string>();
    tr.doc.descendants((container: PMNode, containerPos: number) => {
      const results = container.type.name === "blockContainer" ? tables.get(String(container.attrs.id)) : undefined;
      if (!results) return true;
      const content = container.firstChild;
      if (content?.type.name !== "table") return true;
      let row = -1;
      content.forEach((rowNode, rowOffset) => {
        row++;
        let cell = -1;
        rowNode.forEach((cellNode, cellOffset) => {
          if (!CELL_NODES.has(cellNode.type.name)) return;
          cell++;
          const entry = results.get(cellKey({ row, cell })) ?? { value: null, display: "#ERROR!", error: "#ERROR!" };
          const cellPos = containerPos + 2 + rowOffset + 1 + cellOffset;
          cellNode.descendants((node, offset) => {
            if (node.type.name !== FORMULA_NODE) return true;
            const result = entry.display;
            if (node.attrs.result === result && node.attrs.error === entry.error) return false;
            tr.setNodeMarkup(cellPos + 1 + offset, undefined, { ...node.attrs, result, error: entry.error });
            changed.add(String(container.attrs.id));
            return false;
          });
        });
      });
      return false;
    });
    return changed.size;
  });
}

export function installFormulaRecalculation(editor: DocumentEditor): () => void {
  let running = false;
  const run = () => {
    if (running) return;
    running = true;
    try {
      recalculateDocumentFormulas(editor);
    } finally {
      running = false;
    }
  };
  run();
  return editor.onChange(run, true) ?? (() => undefined);
}
