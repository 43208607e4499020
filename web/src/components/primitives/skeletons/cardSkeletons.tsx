// One skeleton card per card-grid variant.
import type { CSSProperties } from "react";

import { Bar, Skeleton } from "./Skeleton";
import { alternate } from "./skeletonMath";

export type CardSkeletonVariant = "thumb" | "card" | "plain" | "avatar" | "document" | "tile";
export type CardSkeletonRatio = "16/9" | "16/10" | "4/3" | "1/1" | "2/3";

export interface CardSkeletonProps {
  variant: CardSkeletonVariant;
  ratio: CardSkeletonRatio;
  index: number;
  badge: boolean;
  footer: boolean;
}

const aspect = (ratio: CardSkeletonRatio) => ratio.replace("/", " / ");

function PlainContent({ index }: { index: number }) {
  return (
    <>
      <Bar height={14} width={alternate(index, "50%", "66.667%")} />
      <div className="flex" style={{ gap: 6 }}>
        {[48, 32, 56].map((width) => (
          <Skeleton key={width} className="rounded-full" style={{ height: 16, width }} />
        ))}
      </div>
      <div className="flex flex-col" style={{ gap: 4 }}>
        <Bar height={12} width="50%" />
        <Bar height={12} width="40%" />
      </div>
    </>
  );
}

const PLAIN_FRAME: CSSProperties = { padding: 12, gap: 8 };

export function CardSkeleton({ variant, ratio, index, badge, footer }: CardSkeletonProps) {
  if (variant === "tile") {
    return (
      <div data-skeleton-card className="overflow-hidden rounded-2xl">
        <Skeleton className="w-full rounded-none" style={{ aspectRatio: aspect(ratio) }} />
      </div>
    );
  }
  if (variant === "document") {
    return (
      <div data-skeleton-card className="overflow-hidden rounded-lg border bg-card">
        <Skeleton className="w-full rounded-none" style={{ aspectRatio: aspect(ratio) }} />
        <div className="flex flex-col border-t" style={{ padding: "10px 12px", gap: 6 }}>
          <div className="flex items-center" style={{ gap: 8 }}>
            <Skeleton className="rounded" style={{ width: 14, height: 14, flexShrink: 0 }} />
            <Bar height={14} width={alternate(index, "50%", "66.667%")} />
          </div>
          <Bar height={12} width="50%" style={{ marginLeft: 22 }} />
        </div>
      </div>
    );
  }
  if (variant === "plain") {
    return (
      <div data-skeleton-card className="flex flex-col rounded-xl border border-border/60 bg-card" style={PLAIN_FRAME}>
        <PlainContent index={index} />
      </div>
    );
  }
  if (variant === "avatar") {
    return (
      <div data-skeleton-card className="flex flex-col rounded-xl border border-border/60 bg-card" style={PLAIN_FRAME}>
        <div className="flex items-center justify-between">
          <Skeleton className="rounded-full" style={{ height: 14, width: 40 }} />
          <Skeleton className="rounded" style={{ height: 16, width: 16 }} />
        </div>
        <div className="flex items-center justify-center rounded-md bg-muted/40" style={{ padding: "8px 0" }}>
          <Skeleton className="rounded-full" style={{ width: 64, height: 64 }} />
        </div>
        <div className="flex flex-col" style={{ gap: 6 }}>
          <Bar height={14} width={alternate(index, "66.667%", "50%")} />
          <Bar height={12} width="40%" />
        </div>
      </div>
    );
  }
  return (
    <div
      data-skeleton-card
      className="flex flex-col"
      style={{
        borderRadius: "var(--radius-lg)",
        border: "1px solid var(--border-elevated)",
        background: "var(--bg-elevated)",
        padding: 12,
        gap: 10,
      }}
    >
      {badge && (
        <div className="flex items-center justify-between">
          <Skeleton className="rounded-full" style={{ height: 16, width: 48 }} />
          {variant === "card" && <Skeleton className="rounded" style={{ height: 16, width: 16 }} />}
        </div>
      )}
      {variant === "thumb" && <Skeleton className="w-full" style={{ aspectRatio: aspect(ratio), borderRadius: "var(--radius-md)" }} />}
      <div className="flex flex-col" style={{ gap: 8 }}>
        <Bar height={14} width={alternate(index, "50%", "66.667%")} />
        <Bar height={12} width="50%" />
        {variant === "card" && <Bar height={12} width="40%" />}
      </div>
      {footer && (
        <div className="flex items-center" style={{ gap: 12, borderTop: "1px solid var(--border-sub)", paddingTop: 8, marginTop: 4 }}>
          {[32, 32, 40].map((width, position) => (
            <Bar key={position} height={10} width={width} />
          ))}
        </div>
      )}
    </div>
  );
}
