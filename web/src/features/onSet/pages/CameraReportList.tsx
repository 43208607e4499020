// The camera reports of a project: a day to work on, the reports of that day (or all of them,
// newest first) and a new report for the chosen day.
import { useMemo, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { SelectField } from "@/components/primitives/Input";
import { MobilePage } from "@/components/primitives/mobile/MobilePage";
import { MobilePageHeader } from "@/components/primitives/mobile/MobilePageHeader";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { CameraReportRow } from "../components/CameraReportRow";
import { DeleteReportDialog } from "../components/DeleteReportDialog";
import { EmptyNotice } from "../components/EmptyNotice";
import { useCameraReports } from "../data/useCameraReports";
import { dayOptionLabel, reportDayLabel } from "../model/reportLabels";

function CameraReportListBody({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  const phone = useIsMobile();
  const canEdit = useCanEditProject(projectId);
  const { shootDays, isLoading: daysLoading } = useShootDays(projectId);
  const { reports, isLoading, createReport, deleteReport } = useCameraReports(projectId);
  const [dayId, setDayId] = useState("");
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  const daysById = useMemo(() => new Map(shootDays.map((day) => [day.id, day])), [shootDays]);
  const listed = dayId === "" ? reports : reports.filter((report) => report.shoot_day_id === dayId);
  const open = (reportId: string) => navigate(`/project/${projectId}/camera-reports/${reportId}`);

  const create = () => createReport.mutate({ shootDayId: dayId }, { onSuccess: (report) => open(report.id) });

  const body = () => {
    if (!daysLoading && shootDays.length === 0)
      return <EmptyNotice title="No shoot days" helper="Add shoot days to your project schedule to create camera reports." />;
    if (isLoading) return <p className="px-1 py-6 text-[13px] text-[var(--text-sec)]">Loading reports…</p>;
    if (listed.length === 0)
      return <EmptyNotice title="No camera reports yet" helper="Create a report for a shoot day to start logging camera data and takes." />;
    return (
      <ul className="flex flex-col gap-2" aria-label="Camera reports">
        {listed.map((report) => (
          <CameraReportRow
            key={report.id}
            report={report}
            dayLabel={reportDayLabel(report.shoot_day_id ? daysById.get(report.shoot_day_id) : undefined)}
            phone={phone}
            canDelete={canEdit}
            onOpen={() => open(report.id)}
            onDelete={() => setPendingDelete(report.id)}
          />
        ))}
      </ul>
    );
  };

  const content = (
    <div className="flex flex-col gap-4">
      {phone ? (
        <MobilePageHeader title="Camera Reports" count={listed.length} />
      ) : (
        <div className="flex items-center gap-2">
          <h1 className="text-[20px] font-semibold">Camera Reports</h1>
          <Badge palette="accent">Beta</Badge>
        </div>
      )}
      {shootDays.length > 0 && (
        <div className="flex flex-wrap items-end gap-2">
          <SelectField
            label="Shoot day"
            value={dayId}
            onChange={(event) => setDayId(event.target.value)}
            containerStyle={{ minWidth: 240 }}
          >
            <option value="">Select shoot day…</option>
            {shootDays.map((day) => (
              <option key={day.id} value={day.id}>
                {dayOptionLabel(day, phone)}
              </option>
            ))}
          </SelectField>
          {canEdit && (
            <Button variant="primary" disabled={dayId === "" || createReport.isPending} loading={createReport.isPending} onClick={create}>
              New Report
            </Button>
          )}
        </div>
      )}
      {body()}
      <DeleteReportDialog
        open={pendingDelete !== null}
        onCancel={() => setPendingDelete(null)}
        onConfirm={() => {
          if (pendingDelete) deleteReport.mutate({ reportId: pendingDelete });
          setPendingDelete(null);
        }}
      />
    </div>
  );
  return phone ? <MobilePage>{content}</MobilePage> : <div className="mx-auto flex w-full max-w-[960px] flex-col p-6">{content}</div>;
}

export default function CameraReportList() {
  const { id: projectId = "" } = useParams();
  return (
    <div className="h-full overflow-auto" data-testid="camera-reports-page">
      <CameraReportListBody projectId={projectId} />
    </div>
  );
}
