// The skeleton of a table page: optional group headers, a header row and body rows on one
// grid template, with rail columns for checkboxes or handles.
import { cn } from "@/lib/util/cn";
import { TABLE_DENSITY, type TableDensityName } from "../../table/unified/tableDensity";
import { Bar, Skeleton } from "./Skeleton";
import { countOf, cycle, range, templateTracks } from "./skeletonMath";

const BODY_WIDTHS = ["50%", "75%", "40%", "66.667%", "60%"] as const;

export interface TableViewSkeletonProps {
  rows?: number;
  columns?: number;
  density?: TableDensityName;
  template?: string;
  rowHeight?: number;
  headerHeight?: number;
  rails?: number;
  trailingRail?: boolean;
  scroll?: boolean;
  sections?: number;
  sectionClassName?: string;
  groupHeaderClassName?: string;
  sectionListClassName?: string;
  className?: string;
}

export function defaultTableTemplate(columns: number): string {
  return ["minmax(160px, 2fr)", ...Array.from({ length: Math.max(1, countOf(columns)) - 1 }, () => "minmax(80px, 1fr)")].join(" ");
}

function Cell({
  column,
  columnCount,
  rails,
  trailingRail,
  row,
}: {
  column: number;
  columnCount: number;
  rails: number;
  trailingRail: boolean;
  row: number | null;
}) {
  if (column < rails) {
    return (
      <div className="flex items-center justify-center px-2">
        <Skeleton className="rounded" style={{ width: 16, height: 16 }} />
      </div>
    );
  }
  if (trailingRail && column === columnCount - 1) return <div />;
  const dataColumn = column - rails;
  const bar =
    row === null ? (
      <Bar height={10} width="50%" style={{ maxWidth: 48 }} />
    ) : (
      <Bar height={14} width={dataColumn === 0 ? "66.667%" : cycle(BODY_WIDTHS, dataColumn + row)} />
    );
  return <div className="flex min-w-0 items-center overflow-hidden px-3">{bar}</div>;
}

export function TableViewSkeleton({
  rows = 10,
  columns = 6,
  density = "comfortable",
  template,
  rowHeight,
  headerHeight,
  rails = 0,
  trailingRail = false,
  scroll = false,
  sections = 1,
  sectionClassName,
  groupHeaderClassName,
  sectionListClassName,
  className,
}: TableViewSkeletonProps) {
  const bodyHeight = rowHeight ?? TABLE_DENSITY[density].rowHeight;
  const headHeight = headerHeight ?? bodyHeight;
  const gridTemplate = template ?? defaultTableTemplate(columns);
  const tracks = templateTracks(gridTemplate);
  const columnCount = Math.max(1, tracks.length || countOf(columns, 1));
  const rowList = range(rows);
  const cells = (row: number | null) =>
    range(columnCount).map((column) => (
      <Cell key={column} column={column} columnCount={columnCount} rails={countOf(rails)} trailingRail={trailingRail} row={row} />
    ));

  return (
    <div aria-hidden data-skeleton="table" className={cn("isolate", className)}>
      <div className={sectionListClassName}>
        {range(countOf(sections, 1)).map((section) => (
          <div key={section} data-skeleton-section className={cn("overflow-hidden", sectionClassName)}>
            {groupHeaderClassName && (
              <div
                data-skeleton-group-header
                className={cn("flex items-center gap-3", groupHeaderClassName)}
                style={{ height: 55, paddingLeft: 16, paddingRight: 8 }}
              >
                <Skeleton style={{ width: 40, height: 16 }} />
                <Bar height={14} width={128} style={{ maxWidth: "30%" }} />
                <Bar height={12} width={40} className="ml-auto" />
              </div>
            )}
            <div className="overflow-x-auto">
              <div className={cn("w-full bg-card", scroll && "min-w-max")}>
                <div
                  data-skeleton-header
                  className="grid border-b border-border/30"
                  style={{ gridTemplateColumns: gridTemplate, height: headHeight }}
                >
                  {cells(null)}
                </div>
                {rowList.map((row) => (
                  <div
                    key={row}
                    data-skeleton-row
                    className={cn("grid", row < rowList.length - 1 && "border-b border-border/10")}
                    style={{ gridTemplateColumns: gridTemplate, height: bodyHeight }}
                  >
                    {cells(row)}
                  </div>
                ))}
              </div>
            </div>
          </div>
        ))}
      </div>
    </div>
  );
}
