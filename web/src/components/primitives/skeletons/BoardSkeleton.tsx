// The skeleton of the shooting-schedule board: scene rail, day strips and cast roster.
import { cn } from "@/lib/util/cn";
import { Bar, Skeleton } from "./Skeleton";
import { alternate, range } from "./skeletonMath";

export interface BoardSkeletonProps {
  railRows?: number;
  strips?: number;
  rosterRows?: number;
  className?: string;
}

const PANEL = { borderRadius: "var(--radius-md)", border: "1px solid var(--border-elevated)", background: "var(--bg-elevated)" } as const;

export function BoardSkeleton({ railRows = 6, strips = 6, rosterRows = 5, className }: BoardSkeletonProps) {
  return (
    <div aria-hidden data-skeleton="board" className={cn("flex h-full overflow-hidden", className)}>
      <div
        data-skeleton-drawer="left"
        className="hidden shrink-0 lg:block"
        style={{ width: 268 + 8, paddingRight: 8, paddingTop: 8, paddingBottom: 8 }}
      >
        <div className="flex h-full flex-col" style={{ ...PANEL, padding: 8, gap: 4 }}>
          {range(railRows).map((row) => (
            <div key={row} data-skeleton-rail-row className="flex items-center rounded-lg" style={{ padding: 8, gap: 8 }}>
              <Skeleton style={{ width: 36, height: 36, flexShrink: 0 }} />
              <div className="flex min-w-0 flex-1 flex-col" style={{ gap: 6 }}>
                <Bar height={12} width={alternate(row, "50%", "66.667%")} />
                <Bar height={10} width="75%" />
              </div>
            </div>
          ))}
        </div>
      </div>
      <div className="flex min-w-0 flex-1 flex-col bg-background" style={{ padding: "24px 16px", gap: 6 }}>
        {range(strips).map((strip) => (
          <div key={strip} data-skeleton-card className="relative overflow-hidden rounded-lg border border-border/60 bg-card">
            <Skeleton className="absolute inset-y-0 left-0 rounded-none" style={{ width: 3 }} />
            <div style={{ padding: "6px 10px 6px 12px" }}>
              <div className="flex items-center" style={{ gap: 10 }}>
                <Skeleton style={{ width: 40, height: 16, flexShrink: 0 }} />
                <Bar height={14} width={alternate(strip, 160, 128)} style={{ maxWidth: "40%" }} />
                <Bar height={12} width={32} className="ml-auto" />
              </div>
              <div className="flex flex-col" style={{ marginLeft: 8, marginTop: 4, gap: 4 }}>
                <Bar height={12} width={112} style={{ maxWidth: "35%" }} />
                <Bar height={10} width={64} />
              </div>
            </div>
          </div>
        ))}
      </div>
      <div
        data-skeleton-drawer="right"
        className="hidden shrink-0 lg:block"
        style={{ width: 340 + 8, paddingLeft: 8, paddingTop: 8, paddingBottom: 8 }}
      >
        <div className="flex h-full flex-col" style={{ ...PANEL, padding: 12, gap: 12 }}>
          <Bar height={16} width="50%" />
          <div className="flex flex-col" style={{ gap: 8 }}>
            {range(rosterRows).map((row) => (
              <div key={row} data-skeleton-roster-row className="flex items-center" style={{ gap: 8 }}>
                <Skeleton className="rounded-full" style={{ width: 28, height: 28, flexShrink: 0 }} />
                <div className="flex min-w-0 flex-1 flex-col" style={{ gap: 4 }}>
                  <Bar height={12} width={alternate(row, "66.667%", "50%")} />
                  <Bar height={10} width="40%" />
                </div>
              </div>
            ))}
          </div>
        </div>
      </div>
    </div>
  );
}
