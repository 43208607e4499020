// A linked catalogue entry's specs: compact chips beside a name, or the full card in an item's
// "Tech specs" with link, unlink and contributing missing values.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { cn } from "@/lib/util/cn";
import { catalogCompleteness, catalogConfidenceBadge, type GearCatalogItem } from "../../model/catalog/catalogEntry";
import { useGearCatalogItem } from "../../data/catalog/useGearCatalogItem";
import { ConfidenceDot } from "./ConfidenceDot";
import { ContributeSpecsDialog } from "./ContributeSpecsDialog";
import { GearSpecChips } from "./GearSpecChips";

export interface GearSpecCardProps {
  catalogItemId: string | null | undefined;
  compact?: boolean;
  onLinkClick?: () => void;
  onUnlinkClick?: () => void;
  className?: string;
}

interface SpecRow {
  label: string;
  value: string | null;
  critical?: boolean;
}

const withUnit = (value: number | null, unit: string) => (value === null ? null : `${value} ${unit}`);
const yesNo = (value: boolean | null) => (value === null ? null : value ? "Yes" : "No");

function specRows(entry: GearCatalogItem): SpecRow[] {
  const rows: (SpecRow | false)[] = [
    { label: "Weight", value: withUnit(entry.weight_kg, "kg"), critical: true },
    entry.weight_lbs !== null && { label: "Weight (lbs)", value: withUnit(entry.weight_lbs, "lbs") },
    { label: "Power", value: withUnit(entry.power_watts, "W"), critical: true },
    { label: "Voltage", value: entry.voltage_range },
    { label: "Amps (120V)", value: withUnit(entry.amps_at_120v, "A"), critical: true },
    { label: "Amps (240V)", value: withUnit(entry.amps_at_240v, "A") },
    { label: "Amps (DC)", value: withUnit(entry.amps_dc, "A") },
    { label: "Connector", value: entry.connector_type },
    (entry.battery_types?.length ?? 0) > 0 && { label: "Batteries", value: (entry.battery_types ?? []).join(", ") },
    { label: "Mount", value: entry.mount_connector },
    entry.requires_ballast !== null && { label: "Requires ballast", value: yesNo(entry.requires_ballast) },
    entry.household_safe !== null && { label: "Household safe", value: yesNo(entry.household_safe) },
    entry.dedicated_circuit !== null && { label: "Dedicated circuit", value: yesNo(entry.dedicated_circuit) },
  ];
  return rows.filter((row): row is SpecRow => row !== false);
}

const barColour = (score: number) => (score >= 70 ? "var(--success)" : score >= 40 ? "var(--warning)" : "var(--danger)");

function FullCard({ entry, onUnlinkClick, className }: { entry: GearCatalogItem; onUnlinkClick?: () => void; className?: string }) {
  const [contributing, setContributing] = useState(false);
  const badge = catalogConfidenceBadge(entry);
  const { score, criticalMissing } = catalogCompleteness(entry);
  const missingText = criticalMissing > 0 ? ` · ${criticalMissing} critical field${criticalMissing === 1 ? "" : "s"} missing` : "";
  return (
    <section className={cn("flex flex-col gap-2 text-sm", className)} aria-label={`Specs of ${entry.canonical_name}`}>
      <header className="flex items-center gap-2">
        <span className="min-w-0 flex-1 truncate font-medium">{entry.canonical_name}</span>
        <LabeledTooltip label={`Completeness: ${score}%${missingText}`}>
          <span className="inline-flex items-center gap-1 text-xs text-[var(--text-sec)]">
            <ConfidenceDot level={badge.level} />
            {badge.label}
          </span>
        </LabeledTooltip>
        {onUnlinkClick && (
          <Button
            variant="ghost"
            size="sm"
            aria-label="Unlink from catalog"
            leadingIcon={<Icon name="unlink" size="sm" />}
            onClick={onUnlinkClick}
          />
        )}
      </header>
      <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1">
        {specRows(entry).map((row) => (
          <div key={row.label} className="contents">
            <dt className="text-[var(--text-ter)]">{row.label}</dt>
            <dd className={cn(row.value === null && row.critical && "inline-flex items-center gap-1 text-[var(--text-warning)]")}>
              {row.value === null && row.critical && <Icon name="triangle-alert" size="xs" />}
              {row.value ?? "Unknown"}
            </dd>
          </div>
        ))}
      </dl>
      {entry.notes && <p className="text-xs text-[var(--text-sec)]">{entry.notes}</p>}
      <footer className="flex items-center gap-2">
        {score < 100 && (
          <span className="flex flex-1 items-center gap-2 text-xs text-[var(--text-ter)]">
            <span className="h-1.5 flex-1 overflow-hidden rounded-full bg-[var(--bg-hover)]">
              <span className="block h-full rounded-full" style={{ width: `${score}%`, background: barColour(score) }} />
            </span>
            {score}%
          </span>
        )}
        <Button variant="secondary" size="sm" onClick={() => setContributing(true)}>
          Contribute
        </Button>
      </footer>
      <ContributeSpecsDialog open={contributing} onOpenChange={setContributing} catalogItem={entry} />
    </section>
  );
}

export function GearSpecCard({ catalogItemId, compact = false, onLinkClick, onUnlinkClick, className }: GearSpecCardProps) {
  const { data: entry, isLoading } = useGearCatalogItem(catalogItemId);
  if (!catalogItemId) {
    return (
      <div
        className={cn(
          "flex flex-col items-center gap-2 rounded-md border border-dashed border-[var(--border)] p-3 text-sm text-[var(--text-ter)]",
          className,
        )}
      >
        No specs data linked
        {onLinkClick && (
          <Button variant="secondary" size="sm" leadingIcon={<Icon name="database" size="sm" />} onClick={onLinkClick}>
            Link to catalog
          </Button>
        )}
      </div>
    );
  }
  if (isLoading) return <Icon name="loader-circle" size="sm" className="animate-spin" aria-label="Loading specs" />;
  if (!entry) return null;
  if (compact) return <GearSpecChips entry={entry} className={className} />;
  return <FullCard entry={entry} onUnlinkClick={onUnlinkClick} className={className} />;
}
