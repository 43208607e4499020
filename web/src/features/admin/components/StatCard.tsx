// A figure tile: an overline label, an optional tinted icon, the value (or a skeleton while it
// loads) and a delta or sub line.
import type { ReactNode } from "react";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { accentTint, type Accent } from "../model/accentTint";
import { AdminCard } from "./AdminCard";

export interface StatCardProps {
  label: ReactNode;
  value?: ReactNode;
  sub?: ReactNode;
  deltaPct?: number | null;
  deltaLabel?: string;
  icon?: ReactNode;
  accent?: Exclude<Accent, "danger">;
  loading?: boolean;
  tone?: "default" | "destructive";
  valueSize?: "lg" | "md";
}

export function StatCard({
  label,
  value,
  sub,
  deltaPct,
  deltaLabel = "vs prior half",
  icon,
  accent = "accent",
  loading = false,
  tone = "default",
  valueSize = "lg",
}: StatCardProps) {
  const tint = accentTint(accent);
  const hasDelta = typeof deltaPct === "number" && Number.isFinite(deltaPct);
  return (
    <AdminCard className="flex flex-col gap-2">
      <div className="flex items-center justify-between gap-2">
        <span className="text-overline font-medium uppercase" style={{ color: "var(--text-sec)" }}>
          {label}
        </span>
        {icon && (
          <span className="inline-flex h-7 w-7 items-center justify-center rounded-md" style={tint}>
            {icon}
          </span>
        )}
      </div>
      {loading ? (
        <Bar height={valueSize === "lg" ? 32 : 24} width="60%" />
      ) : (
        <div
          className={valueSize === "lg" ? "text-[30px] font-semibold" : "text-[22px] font-semibold"}
          style={{
            fontVariantNumeric: "tabular-nums",
            color: tone === "destructive" ? "var(--text-destructive)" : "var(--text-pri)",
          }}
        >
          {value === null || value === undefined ? "n/a" : value}
        </div>
      )}
      {!loading && hasDelta && (
        <p className="text-xs" style={{ color: "var(--text-sec)" }}>
          <span style={{ color: deltaPct >= 0 ? "var(--text-success)" : "var(--text-destructive)" }}>
            {deltaPct >= 0 ? "+" : ""}
            {deltaPct.toFixed(1)}%
          </span>{" "}
          {deltaLabel}
        </p>
      )}
      {!loading && !hasDelta && sub !== undefined && sub !== null && sub !== "" && (
        <p className="text-xs" style={{ color: "var(--text-sec)" }}>
          {sub}
        </p>
      )}
    </AdminCard>
  );
}
