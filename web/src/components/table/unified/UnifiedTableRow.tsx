// Table rows: a plain grid row on the table's template, or a sortable item of the drag-and-drop
// kit that lends its drag listeners to the row's handle.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { forwardRef, useContext, useMemo, useState, type CSSProperties, type HTMLAttributes, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { RowContext, RowDragContext, useUnifiedTable, type RowDragContextValue } from "./tableContext";

export const DRAG_HANDLE_LABEL = "Drag to reorder";

export interface UnifiedTableRowBodyProps extends HTMLAttributes<HTMLDivElement> {
  selected?: boolean;
  dragging?: boolean;
  children?: ReactNode;
}

export const UnifiedTableRowBody = forwardRef<HTMLDivElement, UnifiedTableRowBodyProps>(function UnifiedTableRowBody(
  { selected = false, dragging = false, className, style, onMouseEnter, onMouseLeave, children, ...rest },
  ref,
) {
  const { gridTemplateColumns } = useUnifiedTable();
  const [hovered, setHovered] = useState(false);
  const rowState = useMemo(() => ({ selected, dragging, hovered }), [selected, dragging, hovered]);
  return (
    <div
      ref={ref}
      role="row"
      aria-selected={selected || undefined}
      data-selected={selected ? "true" : undefined}
      className={cn(
        "text-label grid border-b border-[hsl(var(--ui-border)/0.1)] transition-colors duration-150 last:border-b-0",
        selected ? "bg-[hsl(var(--primary)/0.05)]" : "hover:bg-[hsl(var(--muted)/0.25)]",
        className,
      )}
      style={{ gridTemplateColumns, ...style }}
      onMouseEnter={(event) => {
        setHovered(true);
        onMouseEnter?.(event);
      }}
      onMouseLeave={(event) => {
        setHovered(false);
        onMouseLeave?.(event);
      }}
      {...rest}
    >
      <RowContext.Provider value={rowState}>{children}</RowContext.Provider>
    </div>
  );
});

export interface UnifiedTableRowProps extends HTMLAttributes<HTMLDivElement> {
  /** Makes the row a sortable item with this id (inside the page's sortable context). */
  sortableId?: string;
  selected?: boolean;
  children?: ReactNode;
}

export const UnifiedTableRow = forwardRef<HTMLDivElement, UnifiedTableRowProps>(function UnifiedTableRow({ sortableId, ...props }, ref) {
  if (sortableId === undefined) return <UnifiedTableRowBody ref={ref} {...props} />;
  return <SortableRow sortableId={sortableId} {...props} />;
});

function SortableRow({ sortableId, selected, style, className, ...rest }: UnifiedTableRowProps & { sortableId: string }) {
  const { setNodeRef, transform, transition, listeners, attributes, isDragging } = useSortable({ id: sortableId });
  const drag = useMemo<RowDragContextValue>(() => ({ listeners, attributes, isDragging }), [listeners, attributes, isDragging]);
  const dragStyle: CSSProperties = {
    transform: CSS.Transform.toString(transform),
    transition: transition ?? "transform 200ms ease",
    ...(isDragging ? { opacity: 0.4, position: "relative", zIndex: 50 } : null),
    ...style,
  };
  return (
    <RowDragContext.Provider value={drag}>
      <UnifiedTableRowBody
        ref={setNodeRef}
        selected={selected}
        dragging={isDragging}
        data-dragging={isDragging ? "true" : undefined}
        className={cn(isDragging && "shadow-lg ring-1 ring-[hsl(var(--primary)/0.2)]", className)}
        style={dragStyle}
        {...rest}
      />
    </RowDragContext.Provider>
  );
}

export function UnifiedTableDragHandle({ className, children, ...rest }: HTMLAttributes<HTMLSpanElement>) {
  const drag = useContext(RowDragContext);
  if (!drag) {
    return (
      <span className={className} {...rest}>
        {children}
      </span>
    );
  }
  return (
    <span
      {...drag.attributes}
      {...drag.listeners}
      role="button"
      aria-label={DRAG_HANDLE_LABEL}
      className={cn("cursor-grab touch-none", className)}
      {...rest}
    >
      {children}
    </span>
  );
}
