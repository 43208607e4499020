// The bar above a group of rows: drag grip, collapse button, select-all check box, title and
// whatever the page puts before and after the title.
import type { CSSProperties, HTMLAttributes, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Checkbox } from "../../primitives/Checkbox";
import { Icon } from "../../icons/Icon";
import { DRAG_HANDLE_LABEL } from "./UnifiedTableRow";

export const GROUP_HEADER_TEXT = {
  expand: "Expand group",
  collapse: "Collapse group",
  selectAll: "Select all rows in this group",
} as const;

export interface UnifiedTableGroupHeaderProps {
  collapsed?: boolean;
  onToggleCollapse?: () => void;
  controlsId?: string;
  selected?: boolean;
  indeterminate?: boolean;
  onSelectAllChange?: (selected: boolean) => void;
  dragHandleProps?: HTMLAttributes<HTMLElement>;
  /** A handle of the page's own, drawn where the grip goes (for a page-wide drag context). */
  dragHandle?: ReactNode;
  title?: ReactNode;
  leading?: ReactNode;
  trailing?: ReactNode;
  className?: string;
  style?: CSSProperties;
}

export function UnifiedTableGroupHeader({
  collapsed,
  onToggleCollapse,
  controlsId,
  selected = false,
  indeterminate = false,
  onSelectAllChange,
  dragHandleProps,
  dragHandle,
  title,
  leading,
  trailing,
  className,
  style,
}: UnifiedTableGroupHeaderProps) {
  return (
    <div className={cn("flex h-12 items-center gap-3 rounded-t-2xl bg-secondary px-4", className)} style={style}>
      {dragHandleProps && (
        <span
          aria-label={DRAG_HANDLE_LABEL}
          {...dragHandleProps}
          className={cn("inline-flex cursor-grab text-secondary-foreground/50 hover:text-secondary-foreground", dragHandleProps.className)}
        >
          <Icon name="grip-vertical" size="md" />
        </span>
      )}
      {dragHandle}
      {collapsed !== undefined && (
        <button
          type="button"
          aria-expanded={!collapsed}
          aria-controls={controlsId}
          aria-label={collapsed ? GROUP_HEADER_TEXT.expand : GROUP_HEADER_TEXT.collapse}
          onClick={onToggleCollapse}
          className="inline-flex items-center justify-center border-0 bg-transparent p-0 text-secondary-foreground/60 hover:text-secondary-foreground"
        >
          <Icon name="chevron-down" size="md" className={cn("transition-transform duration-200", collapsed && "-rotate-90")} />
        </button>
      )}
      {onSelectAllChange && (
        <Checkbox
          checked={indeterminate ? "indeterminate" : selected}
          aria-label={GROUP_HEADER_TEXT.selectAll}
          onCheckedChange={(checked) => onSelectAllChange(checked === true)}
        />
      )}
      {leading}
      <span className="text-label min-w-0 flex-1 truncate font-semibold text-secondary-foreground">{title}</span>
      {trailing !== undefined && <div className="flex items-center gap-2">{trailing}</div>}
    </div>
  );
}
