// The compact form of a linked entry's specs beside an item's name: weight, power and current
// chips, the confidence dot and a warning when critical specs are missing.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { catalogCompleteness, catalogConfidenceBadge, type GearCatalogItem } from "../../model/catalog/catalogEntry";
import { ConfidenceDot } from "./ConfidenceDot";

const plural = (n: number, word: string) => `${n} critical ${word}${n === 1 ? "" : "s"} missing`;

function Chip({ text, tooltip }: { text: string; tooltip: string }) {
  return (
    <LabeledTooltip label={tooltip}>
      <span className="inline-flex h-5 items-center rounded-full border border-[var(--border-sub)] bg-[var(--bg-hover)] px-1.5 text-[11px] tabular-nums text-[var(--text-sec)]">
        {text}
      </span>
    </LabeledTooltip>
  );
}

export function GearSpecChips({ entry, className }: { entry: GearCatalogItem; className?: string }) {
  const badge = catalogConfidenceBadge(entry);
  const completeness = catalogCompleteness(entry);
  const missing = completeness.criticalMissing;
  const dotTooltip = `${badge.label} · ${completeness.score}% complete${missing > 0 ? ` · ${missing} critical missing` : ""}`;
  return (
    <span className={`inline-flex items-center gap-1 ${className ?? ""}`} data-rk-spec-chips={entry.id}>
      {entry.weight_kg !== null && <Chip text={`${entry.weight_kg}kg`} tooltip="Weight" />}
      {entry.power_watts !== null && <Chip text={`${entry.power_watts}W`} tooltip="Power draw" />}
      {entry.amps_at_120v !== null && <Chip text={`${entry.amps_at_120v}A`} tooltip="Amps at 120V" />}
      <LabeledTooltip label={dotTooltip}>
        <span className="inline-flex h-5 items-center" aria-label={dotTooltip}>
          <ConfidenceDot level={badge.level} />
        </span>
      </LabeledTooltip>
      {missing > 0 && (
        <LabeledTooltip label={plural(missing, "spec")}>
          <span className="inline-flex text-[var(--text-warning)]" aria-label={plural(missing, "spec")}>
            <Icon name="triangle-alert" size="xs" />
          </span>
        </LabeledTooltip>
      )}
    </span>
  );
}
