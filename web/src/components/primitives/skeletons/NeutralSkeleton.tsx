// The skeleton of a page whose layout is not known in advance: a controls bar and blocks.
import { Skeleton } from "./Skeleton";
import { range } from "./skeletonMath";

export function ControlsBarSkeleton() {
  return (
    <div
      aria-hidden
      data-skeleton="controls-bar"
      className="flex items-center justify-between bg-background"
      style={{ height: 56, padding: "8px 0" }}
    >
      <div className="flex items-center" style={{ gap: 8 }}>
        <Skeleton className="rounded-lg" style={{ height: 32, width: 124 }} />
        <Skeleton className="rounded-lg" style={{ height: 32, width: 32 }} />
        <Skeleton className="rounded-lg" style={{ height: 32, width: 32 }} />
      </div>
      <Skeleton className="rounded-lg" style={{ height: 32, width: 108 }} />
    </div>
  );
}

export function NeutralSkeleton() {
  return (
    <div aria-hidden data-skeleton="neutral" className="flex flex-col" style={{ gap: 12 }}>
      <ControlsBarSkeleton />
      <div className="flex flex-col" style={{ gap: 8 }}>
        {range(6).map((block) => (
          <Skeleton key={block} className="w-full" style={{ height: 48 }} />
        ))}
      </div>
    </div>
  );
}
