// A funnel drawn as rows: a drop line before every step after the first, then the step's bar.
import ArrowDown from "lucide-react/icons/arrow-down";
import ArrowRight from "lucide-react/icons/arrow-right";

import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { DrawnFunnel, DrawnPair } from "../model/analytics";

function DropLine({ pair }: { pair: DrawnPair }) {
  const colour = pair.biggest ? "var(--text-warning)" : "var(--text-ter)";
  return (
    <p className="flex items-center gap-1 pl-2 text-xs" style={{ color: colour }}>
      {pair.inverted ? <ArrowRight size={12} aria-hidden /> : <ArrowDown size={12} aria-hidden />}
      {pair.inverted
        ? "no loss measurable across this pair"
        : `${pair.lost.toLocaleString()} lost${pair.pct !== null ? ` (${Math.round(pair.pct * 100)}%)` : ""}`}
      {pair.biggest && " · biggest drop"}
    </p>
  );
}

export interface FunnelRowsProps {
  funnel: DrawnFunnel;
  barColour: (index: number) => string;
  tooltip: (index: number) => string;
  share?: (index: number) => string | null;
}

export function FunnelRows({ funnel, barColour, tooltip, share }: FunnelRowsProps) {
  return (
    <div className="flex flex-col gap-1">
      {funnel.steps.map((step, index) => {
        const width = funnel.entered > 0 ? (step.people / funnel.entered) * 100 : 0;
        const pair = index > 0 ? funnel.pairs[index - 1] : undefined;
        return (
          <div key={step.key} className="flex flex-col gap-1">
            {pair && <DropLine pair={pair} />}
            <LabeledTooltip label={tooltip(index)}>
              <div className="flex items-center gap-2 text-sm">
                <span className="w-[150px] shrink-0 truncate">{step.label}</span>
                <div className="h-6 flex-1 overflow-hidden rounded" style={{ background: "var(--bg-hover)" }}>
                  <div
                    className="h-full rounded"
                    style={{ width: `${step.people > 0 ? Math.max(1.5, width) : 0}%`, background: barColour(index) }}
                  />
                </div>
                <span className="w-16 shrink-0 text-right" style={{ fontVariantNumeric: "tabular-nums" }}>
                  {step.people.toLocaleString()}
                </span>
                {share && <span className="w-12 shrink-0 text-right text-xs">{share(index)}</span>}
              </div>
            </LabeledTooltip>
          </div>
        );
      })}
    </div>
  );
}
