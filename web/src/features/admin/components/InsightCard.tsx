// The frame of one insight: header, optional notice, and a body that is loading, failed, not
// arrived, empty, or the insight itself.
import ChartNoAxesColumn from "lucide-react/icons/chart-no-axes-column";
import CloudOff from "lucide-react/icons/cloud-off";
import Hourglass from "lucide-react/icons/hourglass";
import PlugZap from "lucide-react/icons/plug-zap";
import RefreshCw from "lucide-react/icons/refresh-cw";
import ShieldX from "lucide-react/icons/shield-x";
import TriangleAlert from "lucide-react/icons/triangle-alert";
import type { ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { accentTint } from "../model/accentTint";
import { errorCode, INSIGHT_ERROR_COPY, type InsightCode } from "../model/insights";
import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";

export interface InsightCardProps {
  title: string;
  subtitle?: ReactNode;
  icon?: ReactNode;
  loading?: boolean;
  isFetching?: boolean;
  error?: unknown;
  onRetry?: () => void;
  isEmpty?: boolean;
  emptyMessage?: string;
  hasData?: boolean;
  bodyHeight?: number;
  notice?: ReactNode;
  className?: string;
  children?: ReactNode;
}

const ERROR_ICON: Partial<Record<InsightCode, typeof ShieldX>> = {
  not_configured: PlugZap,
  rate_limited: Hourglass,
  unauthorized: ShieldX,
  forbidden: ShieldX,
};
const WARNING_CODES: InsightCode[] = ["unauthorized", "forbidden", "not_configured", "rate_limited"];

function RetryButton({ onRetry, isFetching }: { onRetry?: () => void; isFetching: boolean }) {
  return (
    <Button
      variant="secondary"
      size="sm"
      disabled={isFetching}
      onClick={onRetry}
      leadingIcon={<RefreshCw size={14} className={isFetching ? "animate-spin" : undefined} />}
    >
      Retry
    </Button>
  );
}

function Centred({ children }: { children: ReactNode }) {
  return <div className="flex h-full flex-col items-center justify-center gap-2 text-center">{children}</div>;
}

function InsightError({ error, onRetry, isFetching }: { error: unknown; onRetry?: () => void; isFetching: boolean }) {
  const code = errorCode(error);
  const Glyph = ERROR_ICON[code] ?? TriangleAlert;
  const copy = INSIGHT_ERROR_COPY[code];
  return (
    <Centred>
      <span
        className="inline-flex h-10 w-10 items-center justify-center rounded-lg"
        style={accentTint(WARNING_CODES.includes(code) ? "warning" : "danger")}
      >
        <Glyph size={18} aria-hidden />
      </span>
      <p className="text-sm font-semibold">{copy.heading}</p>
      <p className="max-w-sm text-xs" style={{ color: "var(--text-sec)" }}>
        {copy.text}
      </p>
      {code !== "not_configured" && <RetryButton onRetry={onRetry} isFetching={isFetching} />}
    </Centred>
  );
}

export function InsightCard({
  title,
  subtitle,
  icon,
  loading = false,
  isFetching = false,
  error,
  onRetry,
  isEmpty = false,
  emptyMessage = "No data in this range yet.",
  hasData = true,
  bodyHeight = 200,
  notice,
  className,
  children,
}: InsightCardProps) {
  let body: ReactNode;
  if (loading) {
    body = (
      <div className="flex flex-col gap-2">
        <Bar height={14} width={160} />
        {[1, 0.78, 0.56].map((opacity) => (
          <Bar key={opacity} height={24} width="100%" style={{ opacity }} />
        ))}
      </div>
    );
  } else if (error) {
    body = <InsightError error={error} onRetry={onRetry} isFetching={isFetching} />;
  } else if (!hasData) {
    body = (
      <Centred>
        <CloudOff size={18} aria-hidden />
        <p className="text-sm font-semibold">Not loaded</p>
        <p className="max-w-sm text-xs" style={{ color: "var(--text-sec)" }}>
          These numbers have not arrived. This usually means the connection dropped, so the request is waiting rather than failing.
        </p>
        <RetryButton onRetry={onRetry} isFetching={isFetching} />
      </Centred>
    );
  } else if (isEmpty) {
    body = (
      <Centred>
        <ChartNoAxesColumn size={18} aria-hidden />
        <p className="max-w-sm text-sm" style={{ color: "var(--text-sec)" }}>
          {emptyMessage}
        </p>
      </Centred>
    );
  } else {
    body = <div style={{ opacity: isFetching ? 0.55 : 1, transition: "opacity 150ms" }}>{children}</div>;
  }
  return (
    <AdminCard className={`flex flex-col gap-3 ${className ?? ""}`}>
      <div className="flex items-start justify-between gap-2">
        <div>
          <CardHeading icon={icon}>{title}</CardHeading>
          {subtitle && (
            <p className="mt-1 text-xs" style={{ color: "var(--text-sec)" }}>
              {subtitle}
            </p>
          )}
        </div>
        {isFetching && !loading && (
          <span className="text-xs" style={{ color: "var(--text-ter)" }}>
            Refreshing
          </span>
        )}
      </div>
      {notice}
      <div style={{ minHeight: bodyHeight }}>{body}</div>
    </AdminCard>
  );
}
