// The skeleton of a card or tile grid, with an optional band header above it.
import { cn } from "@/lib/util/cn";
import { CardSkeleton, type CardSkeletonRatio, type CardSkeletonVariant } from "./cardSkeletons";
import { Bar } from "./Skeleton";
import { range } from "./skeletonMath";

export interface CardGridSkeletonProps {
  count?: number;
  ratio?: CardSkeletonRatio;
  minColumnWidth?: number;
  gap?: number;
  gridClassName?: string;
  variant?: CardSkeletonVariant;
  badge?: boolean;
  footer?: boolean;
  bandHeader?: boolean;
  className?: string;
}

export function CardGridSkeleton({
  count = 8,
  ratio = "16/9",
  minColumnWidth = 240,
  gap = 16,
  gridClassName,
  variant = "thumb",
  badge = false,
  footer = false,
  bandHeader = false,
  className,
}: CardGridSkeletonProps) {
  return (
    <div aria-hidden data-skeleton="card-grid" className={className}>
      {bandHeader && (
        <div
          data-skeleton-band
          className="flex items-center justify-between border-y bg-muted/40"
          style={{ padding: "10px 16px", marginBottom: 12 }}
        >
          <Bar height={14} width={96} />
          <Bar height={12} width={32} />
        </div>
      )}
      <div
        className={cn("grid", gridClassName)}
        style={gridClassName ? undefined : { gridTemplateColumns: `repeat(auto-fill, minmax(${minColumnWidth}px, 1fr))`, gap }}
      >
        {range(count).map((index) => (
          <CardSkeleton key={index} variant={variant} ratio={ratio} index={index} badge={badge} footer={footer} />
        ))}
      </div>
    </div>
  );
}
