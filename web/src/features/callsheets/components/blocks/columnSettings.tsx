// The column switches of a table block, over one of the sheet's column sets.
import { CALLSHEET_COLUMN_SETS, isColumnVisible, type BlockConfig, type CallsheetBlock, type ColumnSetName } from "../../model/layout";
import { ColumnSwitches } from "../document/ColumnSwitches";

export function columnVisibility(config: BlockConfig, set: ColumnSetName) {
  return (key: string) => isColumnVisible(config, set, key);
}

export function ColumnSettings({
  block,
  set,
  onConfigChange,
}: {
  block: CallsheetBlock;
  set: ColumnSetName;
  onConfigChange: (config: BlockConfig) => void;
}) {
  const columns = CALLSHEET_COLUMN_SETS[set].map((column) => ({
    key: column.key,
    label: column.label,
    required: "required" in column && column.required === true,
    visible: isColumnVisible(block.config, set, column.key),
  }));
  const stored = block.config.columns;
  const current = stored !== null && typeof stored === "object" ? (stored as Record<string, unknown>) : {};
  return (
    <ColumnSwitches
      columns={columns}
      onToggle={(key, visible) => onConfigChange({ ...block.config, columns: { ...current, [key]: visible } })}
    />
  );
}
