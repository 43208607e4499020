// The toolbar's table controls: the header row, dot points in the selected cells, and the cells'
// text and background colours.
import { useComponentsContext } from "@blocknote/react";
import List from "lucide-react/icons/list";
import PaintBucket from "lucide-react/icons/paint-bucket";
import Rows3 from "lucide-react/icons/rows-3";
import { useState } from "react";

import { colourSelectionState } from "../model/colours";
import { normaliseCell, type InlineText } from "../model/documentContent";
import { selectedCellRefs, tableSelection, updateTable } from "../data/tableCells";
import { DocumentColourPalette } from "./DocumentColourPalette";
import type { DocumentEditor } from "./documentSchema";

export function HeaderRowButton({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const selection = tableSelection(editor);
  if (!selection) return null;
  const active = (selection.table.headerRows ?? 0) > 0;
  return (
    <Components.FormattingToolbar.Button
      label="Header row"
      mainTooltip={active ? "Remove the top row header" : "Make the top row a header"}
      isSelected={active}
      icon={<Rows3 size={16} />}
      onClick={() => updateTable(editor, selection, (table) => void (table.headerRows = active ? 0 : 1))}
    />
  );
}

export function DotPointsButton({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const selection = tableSelection(editor);
  if (!selection) return null;
  const texts = selectedCellRefs(selection).flatMap((ref) =>
    normaliseCell(selection.table.rows[ref.row]!.cells[ref.cell]!).content.filter((item): item is InlineText => item.type === "text"),
  );
  const active = texts.length > 0 ? texts.every((item) => item.styles?.bulletedLines) : Boolean(editor.getActiveStyles().bulletedLines);
  const toggle = () => {
    if (texts.length === 0) {
      editor.toggleStyles({ bulletedLines: true });
      return;
    }
    updateTable(editor, selection, (_table, cells) => {
      for (const cell of cells) {
        for (const item of cell.content) {
          if (item.type !== "text") continue;
          const styles = { ...(item as InlineText).styles };
          if (active) delete styles.bulletedLines;
          else styles.bulletedLines = true;
          (item as InlineText).styles = styles;
        }
      }
    });
  };
  return (
    <Components.FormattingToolbar.Button
      label="Dot points"
      mainTooltip={active ? "Remove the dot points" : "Put a dot point on each line in this cell"}
      isSelected={active}
      icon={<List size={16} />}
      onClick={toggle}
    />
  );
}

export function CellColourButton({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const [open, setOpen] = useState(false);
  const selection = tableSelection(editor);
  if (!selection) return null;
  const cells = selectedCellRefs(selection).map((ref) => normaliseCell(selection.table.rows[ref.row]!.cells[ref.cell]!));
  return (
    <Components.Generic.Popover.Root open={open} onOpenChange={setOpen} position="bottom-end" portalRoot={editor.portalElement}>
      <Components.Generic.Popover.Trigger>
        <Components.FormattingToolbar.Button
          label="Cell colour"
          mainTooltip="Cell colour"
          icon={<PaintBucket size={16} />}
          onClick={() => setOpen((was) => !was)}
        />
      </Components.Generic.Popover.Trigger>
      <Components.Generic.Popover.Content variant="panel-popover">
        <div aria-label="Cell text and background colours">
          <DocumentColourPalette
            text={colourSelectionState(cells.map((cell) => cell.props.textColor))}
            background={colourSelectionState(cells.map((cell) => cell.props.backgroundColor))}
            onApply={(kind, value) => {
              const prop = kind === "text" ? "textColor" : "backgroundColor";
              updateTable(editor, selection, (_table, chosen) => {
                for (const cell of chosen) cell.props[prop] = value ?? "default";
              });
              setOpen(false);
            }}
          />
        </div>
      </Components.Generic.Popover.Content>
    </Components.Generic.Popover.Root>
  );
}
