// The context menu's formula editor for the right-clicked table cell.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { cellLabel, type CellAddress } from "../model/formula";
import { setCellFormula } from "../data/tableCells";
import type { DocumentEditor } from "./documentSchema";

export interface FormulaTarget {
  blockId: string;
  at: CellAddress;
  expression: string;
}

export function FormulaDialog({ editor, target, onClose }: { editor: DocumentEditor; target: FormulaTarget; onClose(): void }) {
  const [text, setText] = useState(`=${target.expression}`);
  const address = cellLabel(target.at);
  const calculate = () => {
    setCellFormula(editor, { blockId: target.blockId, ...target.at }, text);
    onClose();
  };
  return (
    <Modal open onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        size="sm"
        title={`Formula for ${address}`}
        description="Enter a calculation such as =SUM(A1:B2). Leave it blank to clear the formula."
        footer={
          <>
            <Button variant="secondary" onClick={() => setText("=")}>
              Clear
            </Button>
            <Button variant="secondary" onClick={onClose}>
              Cancel
            </Button>
            <Button onClick={calculate}>Calculate</Button>
          </>
        }
      >
        <input
          autoFocus
          aria-label="Formula"
          className="w-full rounded border border-[var(--border)] bg-transparent px-2 py-1 font-mono"
          placeholder="=SUM(A1:B2)"
          value={text}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              calculate();
            }
          }}
        />
      </Modal.Content>
    </Modal>
  );
}
