// The toolbar's column manager: which columns show and in what order, adding a field and
// resetting the layout, over whichever table the page draws.
import { useState } from "react";

import type { ChooserColumn } from "./table/ColumnVisibilityMenu";
import { ColumnVisibilityMenu } from "./table/ColumnVisibilityMenu";
import { ToolbarPopoverButton } from "./ToolbarPopoverButton";

export function ShotColumnsMenu({
  columns,
  isVisible,
  onToggle,
  onReorder,
  onAddField,
  onReset,
}: {
  columns: readonly ChooserColumn[];
  isVisible: (key: string) => boolean;
  onToggle: (key: string) => void;
  onReorder: (order: string[]) => void;
  onAddField?: () => void;
  onReset: () => void;
}) {
  const [open, setOpen] = useState(false);
  // Adding a field opens a dialog of its own, so the menu gets out of its way.
  const addField = onAddField && (() => (setOpen(false), onAddField()));
  return (
    <ToolbarPopoverButton icon="columns-3" label="Columns" tooltip="Columns" open={open} onOpenChange={setOpen}>
      <ColumnVisibilityMenu
        columns={columns}
        isVisible={isVisible}
        onToggle={onToggle}
        onReorder={onReorder}
        onAddField={addField}
        onReset={onReset}
      />
    </ToolbarPopoverButton>
  );
}
