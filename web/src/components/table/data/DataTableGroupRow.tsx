// The header of one group of rows inside a virtualised table body.
import { UnifiedTableGroupHeader } from "../unified/UnifiedTableGroupHeader";
import type { CheckState } from "./rowSelection";
import type { TableGroup } from "./tableItems";

export interface DataTableGroupRowProps {
  group: TableGroup;
  rowIds: readonly string[];
  top: number;
  collapsed: boolean;
  onToggleCollapse: () => void;
  selection?: { state: CheckState; onChange: () => void };
}

export function DataTableGroupRow({ group, rowIds, top, collapsed, onToggleCollapse, selection }: DataTableGroupRowProps) {
  return (
    <div role="row" className="absolute right-0 left-0" style={{ top }} data-group-id={group.id}>
      <div role="gridcell" className="sticky left-0">
        <UnifiedTableGroupHeader
          title={group.title}
          collapsed={collapsed}
          onToggleCollapse={onToggleCollapse}
          selected={selection?.state === true}
          indeterminate={selection?.state === "indeterminate"}
          onSelectAllChange={selection ? () => selection.onChange() : undefined}
          trailing={<span className="text-caption text-muted-foreground">{rowIds.length}</span>}
        />
      </div>
    </div>
  );
}
