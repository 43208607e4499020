// A column's header cell: its label, an invisible unwrapped copy of the label that tells the table
// how narrow the column may get, the resize strip and the column's right-click menu.
import { Fragment, useContext, useLayoutEffect, useRef, type CSSProperties, type HTMLAttributes, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../../icons/Icon";
import { ContextMenu, ContextMenuContent, ContextMenuItem, ContextMenuSeparator, ContextMenuTrigger } from "../../primitives/ContextMenu";
import { ColumnResizeHandle } from "../resize/ColumnResizeHandle";
import { columnMenuEntries } from "./columnMenu";
import { frozenPlacement, UnifiedTableContext } from "./tableContext";

export const COLUMN_MENU_TEXT = {
  add: "Add column",
  hide: "Hide column",
  reset: "Reset width",
  delete: "Delete column",
} as const;

// The extra pixels the measured label needs beyond its text and padding.
const MEASURE_SLACK_PX = 2;

export interface ColumnHeaderCellProps extends Omit<HTMLAttributes<HTMLDivElement>, "children"> {
  colKey: string;
  children?: ReactNode;
  /** Shown after the label, outside the measured text (a sort mark, for example). */
  adornment?: ReactNode;
  width?: number;
  onWidthChange?: (key: string, width: number) => void;
  hideResizer?: boolean;
  onHideColumn?: (key: string) => void;
  allowHide?: boolean;
  onResetColumnWidth?: (key: string) => void;
  menuExtras?: ReactNode;
  onAddColumn?: () => void;
  onDeleteColumn?: (key: string) => void;
  minWidth?: number;
  maxWidth?: number;
  resizeBase?: "stored" | "rendered";
  resizerClassName?: string;
  resizerBarClassName?: string;
  style?: CSSProperties;
  className?: string;
}

export function ColumnHeaderCell({
  colKey,
  children,
  adornment,
  width,
  onWidthChange,
  hideResizer = false,
  onHideColumn,
  allowHide = true,
  onResetColumnWidth,
  menuExtras,
  onAddColumn,
  onDeleteColumn,
  minWidth,
  maxWidth,
  resizeBase,
  resizerClassName,
  resizerBarClassName,
  style,
  className,
  ...rest
}: ColumnHeaderCellProps) {
  const table = useContext(UnifiedTableContext);
  const report = table?.reportHeaderMinWidth;
  const cellRef = useRef<HTMLDivElement>(null);
  const measureRef = useRef<HTMLSpanElement>(null);
  const measurable = typeof children === "string" || typeof children === "number";

  useLayoutEffect(() => {
    const cell = cellRef.current;
    const copy = measureRef.current;
    if (!measurable || !cell || !copy || !report) return;
    const measure = (textWidth: number) => {
      if (textWidth === 0) return;
      const cellStyle = getComputedStyle(cell);
      const padding = Number.parseFloat(cellStyle.paddingLeft) + Number.parseFloat(cellStyle.paddingRight);
      report(colKey, Math.ceil(textWidth + padding) + MEASURE_SLACK_PX);
    };
    if (typeof ResizeObserver === "undefined") {
      measure(copy.getBoundingClientRect().width);
      return;
    }
    // The observer's first report comes after the browser's own layout: reading the width here
    // instead would force a layout of the whole page for every header mounted, which on a long
    // list is most of the time its sections take to appear.
    const observer = new ResizeObserver((entries) => {
      const entry = entries.at(-1);
      if (entry) measure(entry.contentRect.width);
    });
    observer.observe(copy);
    return () => observer.disconnect();
  }, [colKey, measurable, report, children]);

  const placement = table ? frozenPlacement(table, colKey) : null;
  const header = (
    <div
      ref={cellRef}
      role="columnheader"
      data-col-key={colKey}
      className={cn(
        "text-caption relative flex min-w-0 select-none items-center whitespace-nowrap px-3 py-2.5 font-medium text-muted-foreground",
        className,
      )}
      style={{ ...(placement ? { position: "sticky", ...placement, zIndex: 12, background: "hsl(var(--card))" } : null), ...style }}
      {...rest}
    >
      {measurable ? <span className="min-w-0 truncate">{children}</span> : children}
      {adornment}
      {measurable && (
        <span ref={measureRef} aria-hidden className="pointer-events-none invisible absolute top-0 left-0 whitespace-nowrap">
          {children}
        </span>
      )}
      {!hideResizer && onWidthChange && (
        <ColumnResizeHandle
          colKey={colKey}
          width={width}
          onWidthChange={onWidthChange}
          minWidth={minWidth}
          maxWidth={maxWidth}
          resizeBase={resizeBase}
          className={resizerClassName}
          barClassName={resizerBarClassName}
        />
      )}
    </div>
  );

  const entries = columnMenuEntries({
    colKey,
    canAdd: onAddColumn !== undefined,
    canHide: onHideColumn !== undefined && allowHide,
    canReset: onResetColumnWidth !== undefined,
    canDelete: onDeleteColumn !== undefined,
    hasExtras: menuExtras !== undefined && menuExtras !== null,
  });
  if (entries.length === 0) return header;

  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>{header}</ContextMenuTrigger>
      <ContextMenuContent style={{ width: 208, minWidth: 208 }}>
        {entries.map((entry, index) => {
          switch (entry) {
            case "add":
              return <MenuEntry key={entry} icon="plus" label={COLUMN_MENU_TEXT.add} onSelect={() => onAddColumn?.()} />;
            case "hide":
              return <MenuEntry key={entry} icon="eye-off" label={COLUMN_MENU_TEXT.hide} onSelect={() => onHideColumn?.(colKey)} />;
            case "reset":
              return <MenuEntry key={entry} icon="maximize" label={COLUMN_MENU_TEXT.reset} onSelect={() => onResetColumnWidth?.(colKey)} />;
            case "separator":
              return <ContextMenuSeparator key={`separator-${index}`} />;
            case "extras":
              return <Fragment key={entry}>{menuExtras}</Fragment>;
            case "delete":
              return (
                <MenuEntry key={entry} icon="trash" label={COLUMN_MENU_TEXT.delete} destructive onSelect={() => onDeleteColumn?.(colKey)} />
              );
          }
        })}
      </ContextMenuContent>
    </ContextMenu>
  );
}

function MenuEntry({ icon, label, destructive, onSelect }: { icon: string; label: string; destructive?: boolean; onSelect: () => void }) {
  return (
    <ContextMenuItem destructive={destructive} className="text-caption gap-2" onSelect={onSelect}>
      <Icon name={icon} size="lg" />
      {label}
    </ContextMenuItem>
  );
}
