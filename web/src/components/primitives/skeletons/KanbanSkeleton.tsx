// The skeleton of a board of columns with cards.
import { cn } from "@/lib/util/cn";
import { Bar, Skeleton } from "./Skeleton";
import { alternate, range } from "./skeletonMath";

export interface KanbanSkeletonProps {
  columns?: number;
  cardsPerColumn?: number;
  className?: string;
}

export function KanbanSkeleton({ columns = 3, cardsPerColumn = 3, className }: KanbanSkeletonProps) {
  return (
    <div aria-hidden data-skeleton="kanban" className={cn("flex overflow-x-auto", className)} style={{ gap: 16, padding: "0 4px 16px" }}>
      {range(columns).map((column) => (
        <div key={column} data-skeleton-column className="shrink-0 rounded-2xl border border-border/40 bg-muted" style={{ width: 288 }}>
          <div className="flex items-center justify-between border-b border-border/40" style={{ padding: "12px 16px" }}>
            <Bar height={12} width={64} />
            <Bar height={10} width={16} />
          </div>
          <div className="flex flex-col" style={{ padding: 8, gap: 8 }}>
            {range(cardsPerColumn).map((card) => (
              <div
                key={card}
                data-skeleton-card
                className="flex flex-col"
                style={{
                  borderRadius: "var(--radius-lg)",
                  border: "1px solid var(--border-elevated)",
                  background: "var(--bg-elevated)",
                  padding: 10,
                  gap: 8,
                }}
              >
                <Bar height={14} width={alternate(card, "50%", "66.667%")} />
                <Skeleton className="rounded-full" style={{ height: 16, width: 56 }} />
                <Bar height={12} width="50%" />
              </div>
            ))}
          </div>
        </div>
      ))}
    </div>
  );
}
