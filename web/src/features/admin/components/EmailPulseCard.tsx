// The Overview's e-mail figures of the last seven days, opening the Emails page.
import ArrowUpRight from "lucide-react/icons/arrow-up-right";
import { useNavigate } from "react-router-dom";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { adminPath } from "../model/adminTabs";
import { formatCount, ratio } from "../model/figures";
import type { EmailPulse } from "../model/overview";
import { AdminCard } from "./AdminCard";
import { RatioBar } from "./RatioBar";

function PulseRow({
  label,
  value,
  share,
  colour,
  showShare,
}: {
  label: string;
  value: number;
  share: number | null;
  colour: string;
  showShare?: boolean;
}) {
  return (
    <div className="flex flex-col gap-1">
      <div className="flex items-center justify-between text-sm">
        <span style={{ color: "var(--text-sec)" }}>{label}</span>
        <span style={{ fontVariantNumeric: "tabular-nums", color: "var(--text-pri)" }}>
          {formatCount(value)}
          {showShare && share !== null && ` (${Math.round(share * 100)}%)`}
        </span>
      </div>
      <RatioBar value={share} colour={colour} />
    </div>
  );
}

export function EmailPulseCard({ pulse, loading }: { pulse: EmailPulse | undefined; loading: boolean }) {
  const navigate = useNavigate();
  const sent = pulse?.sent ?? 0;
  const delivered = pulse?.delivered ?? 0;
  return (
    <AdminCard className="flex flex-col gap-3 lg:col-span-1">
      <button type="button" className="group flex items-center justify-between text-left" onClick={() => navigate(adminPath("emails"))}>
        <span className="text-sm font-semibold" style={{ color: "var(--text-pri)" }}>
          Email pulse · 7d
        </span>
        <ArrowUpRight size={16} className="transition-transform group-hover:-translate-y-0.5 group-hover:translate-x-0.5" aria-hidden />
      </button>
      {loading ? (
        <Bar height={96} width="100%" />
      ) : (
        <div className="flex flex-col gap-3">
          <PulseRow label="Sent" value={sent} share={1} colour="var(--text-ter)" />
          <PulseRow label="Delivered" value={delivered} share={ratio(delivered, sent)} colour="var(--text-ter)" />
          <PulseRow label="Opened" value={pulse?.opened ?? 0} share={ratio(pulse?.opened, delivered)} colour="var(--info)" showShare />
          <PulseRow
            label="Clicked"
            value={pulse?.clicked ?? 0}
            share={ratio(pulse?.clicked, delivered)}
            colour="var(--success)"
            showShare
          />
          {sent === 0 && (
            <p className="text-xs" style={{ color: "var(--text-ter)" }}>
              No emails sent in the last 7 days.
            </p>
          )}
        </div>
      )}
    </AdminCard>
  );
}
