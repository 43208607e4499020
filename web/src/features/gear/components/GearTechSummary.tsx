// The technical totals of a project's gear: a strip of chips above the list and a full card.
import { Chip } from "@/components/primitives/Chip/Chip";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { ProjectTechSummary } from "../model/equipment";
import { techCardText, techStripChips } from "../model/techSummaryText";

export function GearTechStrip({ summary }: { summary: ProjectTechSummary }) {
  const chips = techStripChips(summary);
  if (chips.length === 0) return null;
  return (
    <div className="flex flex-wrap items-center gap-1.5" aria-label="Technical summary">
      {chips.map((chip) => (
        <LabeledTooltip key={chip.key} label={chip.tooltip}>
          <span>
            <Chip size="sm" tone={chip.warning ? "warning" : "neutral"}>
              {chip.text}
            </Chip>
          </span>
        </LabeledTooltip>
      ))}
    </div>
  );
}

function Tile({ label, value, detail }: { label: string; value: string; detail: string | null }) {
  return (
    <div className="rounded-md border border-[var(--border-sub)] p-2">
      <p className="text-[11px] text-[var(--text-ter)]">{label}</p>
      <p className="text-[15px] font-semibold tabular-nums">{value}</p>
      {detail ? <p className="text-[11px] text-[var(--text-sec)]">{detail}</p> : null}
    </div>
  );
}

export function GearTechCard({ summary }: { summary: ProjectTechSummary }) {
  const text = techCardText(summary);
  return (
    <section aria-label="Technical Summary" className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">Technical Summary</h3>
      <div className="grid grid-cols-2 gap-2">
        <Tile label="Total weight" value={text.weight} detail={text.weightLbs} />
        <Tile label="Total power" value={text.power} detail={text.powerKw} />
        <Tile label="Amps @ 120V" value={text.amps120} detail={text.circuits120} />
        <Tile label="Amps @ 240V" value={text.amps240} detail={text.circuits240} />
      </div>
      {text.warnings.map((warning) => (
        <p key={warning} className="text-[12px] text-[var(--text-warning,var(--warning))]">
          {warning}
        </p>
      ))}
      {text.missing ? <p className="text-[12px] text-[var(--text-ter)]">{text.missing}</p> : null}
    </section>
  );
}
