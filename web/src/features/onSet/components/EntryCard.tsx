// One shot entry of a report: its heading and badges (tapping opens its metadata), its camera
// chips, and its takes with their good and best toggles.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { isProvisionalTake, type CameraReportShot, type CameraReportTake } from "../model/cameraReports";
import { entryChips, entryShotLabel } from "../model/entryFields";

function TakeRow({
  take,
  disabled,
  onOpen,
  onToggle,
}: {
  take: CameraReportTake;
  disabled: boolean;
  onOpen(): void;
  onToggle(field: "is_good" | "is_preferred"): void;
}) {
  const text = [take.clip_number ? `#${take.clip_number}` : "", take.notes ?? ""].filter(Boolean).join("  ");
  const locked = disabled || isProvisionalTake(take);
  return (
    <li
      className="flex items-center gap-2 rounded-[var(--radius-sm)] px-2 py-1.5 hover:bg-[var(--bg-hover)]"
      data-testid="camera-report-take"
    >
      <button type="button" className="flex min-w-0 flex-1 items-center gap-2 text-left text-[13px]" disabled={locked} onClick={onOpen}>
        <span className="font-semibold">T{take.take_number}</span>
        <span className="truncate text-[var(--text-sec)]">{text || "—"}</span>
        {take.issue_flags.length > 0 && <Icon name="triangle-alert" size="sm" aria-label="Has issue flags" />}
      </button>
      <Button
        size="sm"
        variant="ghost"
        pressed={take.is_good}
        disabled={locked}
        aria-label={`Good take ${take.take_number}`}
        title="Good take"
        onClick={() => onToggle("is_good")}
      >
        <Icon name="check" size="sm" />
      </Button>
      <Button
        size="sm"
        variant="ghost"
        pressed={take.is_preferred}
        disabled={locked}
        aria-label={`Best take ${take.take_number}`}
        title="Best take"
        onClick={() => onToggle("is_preferred")}
      >
        <Icon name="star" size="sm" />
      </Button>
    </li>
  );
}

export function EntryCard({
  entry,
  place,
  expanded,
  editable,
  onOpenMetadata,
  onAddTake,
  onOpenTake,
  onToggleTake,
}: {
  entry: CameraReportShot;
  place: number;
  expanded: boolean;
  editable: boolean;
  onOpenMetadata(): void;
  onAddTake(): void;
  onOpenTake(take: CameraReportTake): void;
  onToggleTake(take: CameraReportTake, field: "is_good" | "is_preferred"): void;
}) {
  const takes = entry.takes;
  const [open, setOpen] = useState(expanded);
  const good = takes.filter((take) => take.is_good).length;
  const best = takes.find((take) => take.is_preferred);
  return (
    <article
      className="flex flex-col gap-3 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-elevated)] p-4"
      data-testid="camera-report-entry"
    >
      <button type="button" className="flex flex-col items-start gap-1 text-left" onClick={onOpenMetadata}>
        <div className="flex flex-wrap items-center gap-2">
          {entry.scene_number?.trim() && <span className="text-[12px] text-[var(--text-sec)]">Scene {entry.scene_number.trim()}</span>}
          <span className="font-semibold">{entryShotLabel(entry, place)}</span>
          <Badge palette="neutral">
            {takes.length} {takes.length === 1 ? "take" : "takes"}
          </Badge>
          {good > 0 && <Badge palette="success">{good} good</Badge>}
          {best && <Badge palette="accent">T{best.take_number}</Badge>}
        </div>
        {entry.description && <p className="line-clamp-2 text-[13px] text-[var(--text-sec)]">{entry.description}</p>}
      </button>
      {entryChips(entry).length > 0 && (
        <ul className="flex flex-wrap gap-1.5" aria-label="Camera settings">
          {entryChips(entry).map((chip) => (
            <li key={chip.label} className="rounded-full border border-[var(--border-sub)] px-2 py-0.5 text-[12px]">
              <span className="text-[var(--text-sec)]">{chip.label}</span> {chip.value}
            </li>
          ))}
        </ul>
      )}
      <div className="flex flex-col gap-1">
        <button
          type="button"
          aria-expanded={open}
          className="self-start text-[12px] font-semibold text-[var(--text-sec)]"
          onClick={() => setOpen((on) => !on)}
        >
          Takes ({takes.length})
        </button>
        {open &&
          (takes.length === 0 ? (
            <p className="text-[13px] text-[var(--text-ter)]">No takes logged yet</p>
          ) : (
            <ul className="flex flex-col">
              {takes.map((take) => (
                <TakeRow
                  key={take.id}
                  take={take}
                  disabled={!editable}
                  onOpen={() => onOpenTake(take)}
                  onToggle={(field) => onToggleTake(take, field)}
                />
              ))}
            </ul>
          ))}
      </div>
      {editable && (
        <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="sm" />} onClick={onAddTake}>
          Add Take
        </Button>
      )}
    </article>
  );
}
