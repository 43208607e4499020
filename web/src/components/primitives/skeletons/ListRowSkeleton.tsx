// The skeleton of a list page: an optional sticky header and rows on one grid template.
import { cn } from "@/lib/util/cn";
import { Bar, Skeleton } from "./Skeleton";
import { alternate, countOf, cycle, range, templateTracks } from "./skeletonMath";

const EXTRA_WIDTHS = ["66.667%", "50%", "75%", "40%"] as const;
const HEADER_WIDTHS = [40, 64] as const;

export interface ListRowSkeletonProps {
  rows?: number;
  columns?: number;
  template?: string;
  gapClassName?: string;
  frameClassName?: string;
  headerClassName?: string;
  minWidth?: number;
  header?: boolean;
  sticky?: boolean;
  headerHeight?: number;
  rowHeight?: number;
  leadingDot?: boolean;
  className?: string;
}

export function defaultListTemplate(columns: number): string {
  return ["minmax(96px, 0.7fr)", "minmax(160px, 2fr)", ...Array.from({ length: countOf(columns) }, () => "minmax(80px, 1fr)")].join(" ");
}

export function ListRowSkeleton({
  rows = 10,
  columns = 4,
  template,
  gapClassName,
  frameClassName,
  headerClassName,
  minWidth,
  header = true,
  sticky = true,
  headerHeight,
  rowHeight,
  leadingDot = true,
  className,
}: ListRowSkeletonProps) {
  const gridTemplate = template ?? defaultListTemplate(columns);
  const columnCount = templateTracks(gridTemplate).length || countOf(columns) + 2;
  const extras = range(Math.max(0, columnCount - 2));
  const rowList = range(rows);
  return (
    <div aria-hidden data-skeleton="list" className={className}>
      <div className={frameClassName}>
        <div className="bg-card" style={{ minWidth }}>
          {header && (
            <div
              data-skeleton-header
              className={cn("grid items-center border-b bg-card px-4", sticky && "sticky top-0 z-20", gapClassName, headerClassName)}
              style={{ gridTemplateColumns: gridTemplate, height: headerHeight ?? 32 }}
            >
              {range(columnCount).map((column) => (
                <Bar key={column} height={10} width={column < 2 ? (HEADER_WIDTHS[column] ?? 48) : 48} style={{ maxWidth: "70%" }} />
              ))}
            </div>
          )}
          {rowList.map((row) => (
            <div
              key={row}
              data-skeleton-row
              className={cn("grid items-center px-4", row < rowList.length - 1 && "border-b border-border/30", gapClassName)}
              style={{ gridTemplateColumns: gridTemplate, height: rowHeight ?? 36 }}
            >
              <div className="flex min-w-0 items-center gap-2">
                {leadingDot ? (
                  <>
                    <Skeleton className="rounded-full" style={{ width: 16, height: 16, flexShrink: 0 }} />
                    <Bar height={12} width={32} />
                  </>
                ) : (
                  <Bar height={12} width={alternate(row, "50%", "66.667%")} />
                )}
              </div>
              <Bar height={12} width="66.667%" />
              {extras.map((extra) => (
                <Bar key={extra} height={12} width={cycle(EXTRA_WIDTHS, extra + row)} />
              ))}
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}
