// The skeleton of the project overview: widget tiles on the overview's own grid.
import { cn } from "@/lib/util/cn";
import { OVERVIEW_GRID_GAP, OVERVIEW_ROW_UNIT_PX, OVERVIEW_TILE_SPANS } from "./overviewGrid";
import { Bar, Skeleton } from "./Skeleton";
import { alternate, cycle, range } from "./skeletonMath";

export function OverviewSkeleton({ count = 4, className }: { count?: number; className?: string }) {
  return (
    <div
      aria-hidden
      data-skeleton="overview"
      className={cn("grid grid-flow-row-dense grid-cols-1 sm:grid-cols-4 lg:grid-cols-8", className)}
      style={{ gridAutoRows: OVERVIEW_ROW_UNIT_PX, gap: OVERVIEW_GRID_GAP }}
    >
      {range(count).map((tile) => (
        <div
          key={tile}
          data-skeleton-widget
          className={cn("h-full overflow-hidden border border-border/50 bg-card", cycle(OVERVIEW_TILE_SPANS, tile).className)}
          style={{ borderRadius: 20 }}
        >
          <div className="flex items-center" style={{ padding: "16px 16px 12px", gap: 8 }}>
            <Skeleton className="rounded-full" style={{ width: 6, height: 6, flexShrink: 0 }} />
            <Bar height={10} width={96} style={{ maxWidth: "60%" }} />
          </div>
          <div className="bg-border/40" style={{ height: 1, margin: "0 16px" }} />
          <div className="flex flex-col" style={{ padding: 16, gap: 8 }}>
            <Bar height={12} width={alternate(tile, "50%", "66.667%")} />
            <Bar height={12} width="40%" />
          </div>
        </div>
      ))}
    </div>
  );
}
