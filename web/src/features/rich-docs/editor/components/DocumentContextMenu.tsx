// The right-click menu of the document: undo and redo, and for the block under the pointer
// duplicate, the table formula or calculator, its colour, and delete.
import { useState, type MouseEvent, type ReactNode } from "react";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuShortcut,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import { colourSelectionState } from "../model/colours";
import { cellLabel } from "../model/formula";
import { cellFormula, rangeLabel, selectionStats, tableCellAt, tableSelection } from "../data/tableCells";
import { DocumentColourPalette } from "./DocumentColourPalette";
import type { DocumentEditor } from "./documentSchema";
import { FormulaDialog, type FormulaTarget } from "./FormulaDialog";
import { OPEN_TABLE_CALCULATOR } from "./TableFormulaPopover";

type AnyBlock = ReturnType<DocumentEditor["getTextCursorPosition"]>["block"];

interface Target {
  blocks: AnyBlock[];
  cell: FormulaTarget | null;
  range: string | null;
}

const HIGHLIGHT = "data-rk-context-selected";

export function DocumentContextMenu({ editor, readOnly, children }: { editor: DocumentEditor; readOnly: boolean; children: ReactNode }) {
  const [target, setTarget] = useState<Target | null>(null);
  const [highlighted, setHighlighted] = useState<Element | null>(null);
  const [formula, setFormula] = useState<FormulaTarget | null>(null);

  const onContextMenu = (event: MouseEvent) => {
    const element = (event.target as Element).closest('[data-node-type="blockContainer"]');
    const id = element?.getAttribute("data-id");
    const block = id ? editor.getBlock(id) : undefined;
    if (!element || !block) {
      setTarget({ blocks: [], cell: null, range: null });
      return;
    }
    element.setAttribute(HIGHLIGHT, "true");
    setHighlighted(element);
    const selected = editor.getSelection()?.blocks ?? [];
    const blocks = selected.some((b) => b.id === block.id) ? selected : [block];
    const cellElement = (event.target as Element).closest("td, th");
    let cell: FormulaTarget | null = null;
    if (cellElement && block.type === "table") {
      const found = tableCellAt(editor, editor.prosemirrorView.posAtDOM(cellElement, 0));
      if (found) cell = { ...found, expression: cellFormula(block.content as never, found.at) };
    }
    const selection = block.type === "table" ? tableSelection(editor) : null;
    const range = selection && !selectionStats(selection).single ? rangeLabel(selection) : null;
    setTarget({ blocks, cell, range });
  };

  const onOpenChange = (open: boolean) => {
    if (open) return;
    highlighted?.removeAttribute(HIGHLIGHT);
    setHighlighted(null);
    setTarget(null);
    requestAnimationFrame(() => editor.prosemirrorView.dom.focus({ preventScroll: true }));
  };

  const blocks = target?.blocks ?? [];
  const colourable = blocks.length > 0 && blocks.every((b) => "textColor" in b.props || "backgroundColor" in b.props);
  const propValues = (name: string) => blocks.map((b) => (b.props as Record<string, string | undefined>)[name]);

  return (
    <>
      <ContextMenu onOpenChange={onOpenChange}>
        <ContextMenuTrigger asChild onContextMenu={onContextMenu}>
          {children}
        </ContextMenuTrigger>
        <ContextMenuContent aria-label="Document actions">
          {readOnly ? (
            <ContextMenuItem disabled>Read only</ContextMenuItem>
          ) : (
            <>
              <ContextMenuItem onSelect={() => editor.undo()}>
                Undo <ContextMenuShortcut>⌘Z</ContextMenuShortcut>
              </ContextMenuItem>
              <ContextMenuItem onSelect={() => editor.redo()}>
                Redo <ContextMenuShortcut>⇧⌘Z</ContextMenuShortcut>
              </ContextMenuItem>
              {blocks.length > 0 && (
                <>
                  <ContextMenuSeparator />
                  <ContextMenuItem
                    onSelect={() => {
                      const { id: _id, ...copy } = blocks.at(-1)!;
                      editor.insertBlocks([copy as never], blocks.at(-1)!, "after");
                    }}
                  >
                    Duplicate block
                  </ContextMenuItem>
                  {target?.range && (
                    <ContextMenuItem onSelect={() => setTimeout(() => window.dispatchEvent(new Event(OPEN_TABLE_CALCULATOR)), 0)}>
                      {`Calculate ${target.range}`}
                    </ContextMenuItem>
                  )}
                  {target?.cell && !target.range && (
                    <ContextMenuItem onSelect={() => setFormula(target.cell)}>{`Calculate ${cellLabel(target.cell.at)}`}</ContextMenuItem>
                  )}
                  {colourable && (
                    <ContextMenuSub>
                      <ContextMenuSubTrigger>Colour</ContextMenuSubTrigger>
                      <ContextMenuSubContent>
                        <DocumentColourPalette
                          text={colourSelectionState(propValues("textColor"))}
                          background={colourSelectionState(propValues("backgroundColor"))}
                          onApply={(kind, value) => {
                            const prop = kind === "text" ? "textColor" : "backgroundColor";
                            editor.transact(() => {
                              for (const block of blocks)
                                if (prop in block.props) editor.updateBlock(block, { props: { [prop]: value ?? "default" } } as never);
                            });
                          }}
                        />
                      </ContextMenuSubContent>
                    </ContextMenuSub>
                  )}
                  <ContextMenuItem className="text-[var(--danger)]" onSelect={() => editor.removeBlocks(blocks)}>
                    Delete
                  </ContextMenuItem>
                </>
              )}
            </>
          )}
        </ContextMenuContent>
      </ContextMenu>
      {formula && <FormulaDialog editor={editor} target={formula} onClose={() => setFormula(null)} />}
    </>
  );
}
