// A "more" button that opens the row's actions: the ordinary ones first, then the destructive ones.
import { cn } from "@/lib/util/cn";
import { useTableDensity } from "../unified/tableDensity";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "../../primitives/DropdownMenu";
import { Icon } from "../../icons/Icon";
import { CellBox, type CellAlign, type CellStyleProps } from "./CellBox";

export const ROW_ACTIONS_LABEL = "Row actions";

export interface CellAction {
  /** Unique within the cell: it names the menu entry. */
  label: string;
  icon?: string;
  onSelect: () => void;
  destructive?: boolean;
  disabled?: boolean;
}

export interface ActionCellProps extends CellStyleProps {
  actions: readonly CellAction[];
  align?: CellAlign;
}

export function ActionCell({ actions, align = "center", className, style }: ActionCellProps) {
  const density = useTableDensity();
  const plain = actions.filter((action) => !action.destructive);
  const destructive = actions.filter((action) => action.destructive);
  return (
    <CellBox align={align} className={className} style={style} paddingX={Math.max(4, Math.floor(density.cellPaddingX / 2))}>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <button
            type="button"
            aria-label={ROW_ACTIONS_LABEL}
            className="inline-flex size-7 items-center justify-center rounded-[var(--radius-sm)] border-0 bg-transparent text-[var(--text-ter)] transition-colors duration-[80ms] ease-linear hover:bg-[var(--bg-hover)] hover:text-[var(--text-sec)]"
          >
            <Icon name="more-horizontal" size="sm" />
          </button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          {plain.map((action) => (
            <ActionEntry key={action.label} action={action} />
          ))}
          {plain.length > 0 && destructive.length > 0 && <DropdownMenuSeparator />}
          {destructive.map((action) => (
            <ActionEntry key={action.label} action={action} />
          ))}
        </DropdownMenuContent>
      </DropdownMenu>
    </CellBox>
  );
}

function ActionEntry({ action }: { action: CellAction }) {
  return (
    <DropdownMenuItem
      disabled={action.disabled}
      onSelect={action.onSelect}
      className={cn(action.destructive && "text-[var(--text-destructive)]")}
    >
      <span aria-hidden className="inline-flex size-4 shrink-0 items-center justify-center">
        {action.icon && <Icon name={action.icon} size="sm" />}
      </span>
      {action.label}
    </DropdownMenuItem>
  );
}
