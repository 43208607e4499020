// The chip beside an unlinked gear item's name: how its automatic catalogue match went. Editors
// get a button that opens the match dialog.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { toneColours, type Tone } from "@/components/primitives/tonePalette";
import { cn } from "@/lib/util/cn";
import { enrichmentChipLook, type EnrichmentStatus } from "../../model/catalog/enrichmentStatus";

const TONES: Record<EnrichmentStatus, Tone> = {
  matching: "info",
  matched: "success",
  needs_review: "warning",
  enriched: "accent",
  unresolved: "neutral",
};

export interface EnrichmentStatusChipProps {
  status: string | null | undefined;
  className?: string;
  onClick?: () => void;
}

export function EnrichmentStatusChip({ status, className, onClick }: EnrichmentStatusChipProps) {
  const look = enrichmentChipLook(status);
  const colours = toneColours(TONES[look.status]);
  const chip = cn(
    "inline-flex h-5 items-center gap-1 whitespace-nowrap rounded-full border px-1.5 text-[11px] font-medium",
    onClick && "cursor-pointer hover:opacity-80",
    className,
  );
  const style = { background: colours.fill, color: colours.text, borderColor: colours.border };
  const content = (
    <>
      <Icon name={look.icon} size="xs" className={look.spinning ? "animate-spin" : undefined} />
      {look.label}
    </>
  );
  return (
    <LabeledTooltip label={look.tooltip}>
      {onClick ? (
        <button type="button" className={chip} style={style} onClick={onClick} data-rk-enrichment={look.status}>
          {content}
        </button>
      ) : (
        <span className={chip} style={style} data-rk-enrichment={look.status}>
          {content}
        </span>
      )}
    </LabeledTooltip>
  );
}
