// The report's card: its title (renamed in place), number, day and date, status menu and details.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import {
  isLocked,
  REPORT_STATUSES,
  reportDisplayTitle,
  reportStatus,
  storedTitle,
  type CameraReport,
  type ReportStatus,
} from "../model/cameraReports";
import { ReportDetails } from "./ReportDetails";

const STATUS_ICONS: Record<ReportStatus, string> = { draft: "file-pen-line", completed: "circle-check", locked: "lock" };

function TitleLine({ report, editable, onRename }: { report: CameraReport; editable: boolean; onRename(title: string | null): void }) {
  const [draft, setDraft] = useState<string | null>(null);
  const shown = reportDisplayTitle(report);
  const finish = (save: boolean) => {
    if (save && draft !== null) {
      const title = storedTitle(draft, report.report_number);
      if (title !== (report.title?.trim() || null)) onRename(title);
    }
    setDraft(null);
  };
  if (draft === null)
    return (
      <h2 className="text-[18px] font-semibold">
        {editable ? (
          <button type="button" className="text-left" title="Rename report" onClick={() => setDraft(shown)}>
            {shown}
          </button>
        ) : (
          shown
        )}
      </h2>
    );
  return (
    <input
      autoFocus
      aria-label="Report title"
      className="rounded-[var(--radius-sm)] border border-[var(--border)] bg-[var(--bg-elevated)] px-2 py-1 text-[18px] font-semibold"
      value={draft}
      onFocus={(event) => event.target.select()}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={() => finish(true)}
      onKeyDown={(event) => {
        if (event.key === "Enter") finish(true);
        if (event.key === "Escape") finish(false);
      }}
    />
  );
}

export function ReportCard({
  report,
  dayLabel,
  canEdit,
  onUpdate,
}: {
  report: CameraReport;
  dayLabel: string;
  canEdit: boolean;
  onUpdate(updates: Partial<CameraReport>): void;
}) {
  const locked = isLocked(report);
  const status = reportStatus(report);
  const statusLabel = REPORT_STATUSES.find((entry) => entry.value === status)?.label ?? "Draft";
  return (
    <section
      className="flex flex-col gap-3 rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-elevated)] p-4"
      data-testid="camera-report-card"
    >
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="flex flex-col gap-1">
          <TitleLine report={report} editable={canEdit && !locked} onRename={(title) => onUpdate({ title })} />
          <span className="text-[13px] text-[var(--text-sec)]">
            Report #{report.report_number} · {dayLabel}
          </span>
          <span className="text-[12px] text-[var(--text-ter)]">{report.date}</span>
        </div>
        <DropdownMenu>
          <DropdownMenuTrigger asChild disabled={!canEdit}>
            <Button
              variant="secondary"
              size="sm"
              aria-label={`Status: ${statusLabel}`}
              leadingIcon={<Icon name={STATUS_ICONS[status]} size="sm" />}
            >
              {statusLabel}
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            {REPORT_STATUSES.map((entry) => (
              <DropdownMenuItem key={entry.value} onSelect={() => onUpdate({ status: entry.value })}>
                <Icon name={STATUS_ICONS[entry.value]} size="sm" />
                {entry.label}
              </DropdownMenuItem>
            ))}
          </DropdownMenuContent>
        </DropdownMenu>
      </div>
      <ReportDetails
        report={report}
        disabled={!canEdit || locked}
        onSave={(field, value) => onUpdate({ [field]: value } as Partial<CameraReport>)}
      />
    </section>
  );
}
