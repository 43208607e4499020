// One report in the list: its number, day and date, status and a delete button; opens the report.
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { reportStatus, type CameraReport } from "../model/cameraReports";

export function CameraReportRow({
  report,
  dayLabel,
  phone,
  canDelete,
  onOpen,
  onDelete,
}: {
  report: CameraReport;
  dayLabel: string;
  phone: boolean;
  canDelete: boolean;
  onOpen(): void;
  onDelete(): void;
}) {
  const status = reportStatus(report);
  const locked = status === "locked";
  return (
    <li
      className="flex items-center gap-3 rounded-[var(--radius-md)] border border-[var(--border)] px-4 py-3 hover:bg-[var(--bg-hover)]"
      data-testid="camera-report-row"
    >
      <button type="button" className="flex min-w-0 flex-1 flex-col items-start text-left" onClick={onOpen}>
        <span className="font-semibold">Report #{report.report_number}</span>
        <span className="text-[12px] text-[var(--text-sec)]">
          {dayLabel}
          {phone ? " · " : ", "}
          {report.date}
        </span>
      </button>
      <Badge palette={locked ? "success" : "neutral"}>
        {locked && <Icon name="lock" size="xs" />}
        {status}
      </Badge>
      {canDelete && (
        <Button variant="ghost" size="icon-circle" aria-label={`Delete report #${report.report_number}`} onClick={onDelete}>
          <Icon name="trash-2" size="sm" />
        </Button>
      )}
    </li>
  );
}
