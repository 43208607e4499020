// One camera report on set: its card, its shot entries with their takes, and the forms that add
// and edit them. Without edit rights, or while the report is locked, it is shown read-only.
import { useEffect, useMemo, useState } from "react";
import { useNavigate, useParams, useSearchParams } from "react-router-dom";
import { toast } from "sonner";

import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { toBrandData } from "@/features/hub/model/brandData";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { EditorHeader } from "../components/EditorHeader";
import { EmptyNotice } from "../components/EmptyNotice";
import { EntryCard } from "../components/EntryCard";
import { ExportPdfDialog } from "../components/ExportPdfDialog";
import { ReportCard } from "../components/ReportCard";
import { ShotMetadataForm } from "../components/ShotMetadataForm";
import { ShotPicker } from "../components/ShotPicker";
import { TakeForm, type TakeFormTarget } from "../components/TakeForm";
import { exportCameraReportCsv, exportCameraReportPdf } from "../data/exportCameraReport";
import { useCameraReport } from "../data/useCameraReport";
import { useCameraReports } from "../data/useCameraReports";
import { isLocked, type CameraReportShot, type CameraReportTake } from "../model/cameraReports";
import { reportDayLabel } from "../model/reportLabels";
import { entryFromPick, type PickerScene, type PickerShot } from "../model/shotPicker";
import { takeUpdates } from "../model/takeDraft";

function newTakeTarget(entry: CameraReportShot): TakeFormTarget {
  return { kind: "new", entryId: entry.id, takeCount: entry.takes.length, previous: entry.takes.at(-1) };
}

function CameraReportEditorBody({ projectId, reportId }: { projectId: string; reportId: string }) {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const canEditProject = useCanEditProject(projectId);
  const report = useCameraReport(reportId, projectId);
  const { duplicateReport } = useCameraReports(projectId);
  const { shootDays } = useShootDays(projectId);
  const projectTitle = useProjects().projects.find((project) => project.id === projectId)?.title ?? null;
  const brand = useProjectBrand(projectId);
  const [metadataEntryId, setMetadataEntryId] = useState<string | null>(null);
  const [takeTarget, setTakeTarget] = useState<TakeFormTarget | null>(null);
  const [pickerOpen, setPickerOpen] = useState(false);
  const [exportOpen, setExportOpen] = useState(false);
  const [expansion, setExpansion] = useState({ expanded: true, generation: 0 });
  const { setMenuItems } = useProjectContextMenu();

  const data = report.data;
  const row = data?.report;
  const shots = useMemo(() => data?.shots ?? [], [data]);
  const locked = isLocked(row);
  const editable = canEditProject && !locked;
  const day = shootDays.find((entry) => entry.id === row?.shoot_day_id);
  const dayLabel = reportDayLabel(day);
  const listPath = `/project/${projectId}/camera-reports`;

  const exportCsv = () => void exportCameraReportCsv({ shots, reportTitle: row?.title, projectName: projectTitle });
  const exportPdf = (orientation: "portrait" | "landscape") =>
    exportCameraReportPdf({
      report: row,
      shots,
      projectName: projectTitle,
      shootDayLabel: day ? dayLabel : null,
      orientation,
      brandData: toBrandData(brand.data),
      projectId,
    });

  useEffect(() => {
    if (!row) return undefined;
    setMenuItems([
      { key: "camera-report-export-pdf", label: "Export PDF", icon: "file-down", onSelect: () => setExportOpen(true) },
      { key: "camera-report-export-csv", label: "Export CSV (Silverstack)", icon: "table", onSelect: exportCsv },
    ]);
    return () => setMenuItems([]);
    // The items open the dialog or export what is loaded when chosen.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [row, shots, setMenuItems]);

  // ?shotEntry=<id> opens that entry (with &addTake=true its take form) once, then leaves the
  // address. An entry just added elsewhere may be missing from the cached report: the check waits
  // for the report's refetch before it gives up.
  const entryParam = params.get("shotEntry");
  const refetching = report.isFetching;
  useEffect(() => {
    if (entryParam === null || !data) return;
    const entry = data.shots.find((shot) => shot.id === entryParam);
    if (!entry && refetching) return;
    if (entry && params.get("addTake") === "true") {
      if (editable) setTakeTarget(newTakeTarget(entry));
    } else if (entry) setMetadataEntryId(entry.id);
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        next.delete("shotEntry");
        next.delete("addTake");
        return next;
      },
      { replace: true },
    );
  }, [data, editable, entryParam, params, refetching, setParams]);

  if (report.isLoading)
    return (
      <div className="flex items-center justify-center gap-2 py-16 text-[13px] text-[var(--text-sec)]">
        <Icon name="loader-circle" size="md" className="animate-spin" />
        Loading report…
      </div>
    );
  if (!row || report.notFound)
    return (
      <EmptyNotice title="Report not found" helper="This camera report may have been deleted.">
        <Button variant="secondary" onClick={() => navigate(listPath)}>
          Back to Reports
        </Button>
      </EmptyNotice>
    );

  const metadataEntry = shots.find((entry) => entry.id === metadataEntryId) ?? null;
  const addEmptyEntry = () => {
    if (!editable || report.addShot.isPending) return;
    report.addShot.mutate({}, { onSuccess: (entry) => setMetadataEntryId(entry.id) });
  };
  const addFromProject = (scene: PickerScene, shot: PickerShot | null) => {
    if (!editable || report.addShot.isPending) return;
    report.addShot.mutate(entryFromPick(scene, shot, shots.at(-1)), {
      onSuccess: (entry) => {
        setPickerOpen(false);
        toast.success("Shot entry added from project");
        setMetadataEntryId(entry.id);
      },
    });
  };
  const takeBusy = report.addTake.isPending || report.updateTake.isPending || report.deleteTake.isPending;

  return (
    <div className="flex flex-col gap-4">
      <EditorHeader
        title={row.title?.trim() || "Camera Report"}
        syncing={report.isFetching}
        entryCount={shots.length}
        allExpanded={expansion.expanded}
        canDuplicate={canEditProject && row.shoot_day_id !== null}
        onBack={() => navigate(listPath)}
        onToggleAll={() => setExpansion((current) => ({ expanded: !current.expanded, generation: current.generation + 1 }))}
        onDuplicate={() =>
          row.shoot_day_id &&
          duplicateReport.mutate(
            { sourceReportId: row.id, targetShootDayId: row.shoot_day_id },
            { onSuccess: (copy) => navigate(`${listPath}/${copy.id}`) },
          )
        }
        onExportPdf={() => setExportOpen(true)}
        onExportCsv={exportCsv}
      />
      <ReportCard
        report={row}
        dayLabel={dayLabel}
        canEdit={canEditProject}
        onUpdate={(updates) => report.updateReport.mutate({ reportId: row.id, updates })}
      />
      {shots.length === 0 ? (
        <EmptyNotice title="No shots in report" helper="Add shots manually or pull from your project's shotlist." />
      ) : (
        <div className="flex flex-col gap-3">
          {shots.map((entry, index) => (
            <EntryCard
              key={`${entry.id}:${expansion.generation}`}
              entry={entry}
              place={index + 1}
              expanded={expansion.expanded}
              editable={editable}
              onOpenMetadata={() => setMetadataEntryId(entry.id)}
              onAddTake={() => setTakeTarget(newTakeTarget(entry))}
              onOpenTake={(take) => setTakeTarget({ kind: "edit", take })}
              onToggleTake={(take, field) =>
                report.updateTake.mutate({ takeId: take.id, updates: { [field]: !take[field] } as Partial<CameraReportTake> })
              }
            />
          ))}
        </div>
      )}
      {editable ? (
        <div className="flex gap-2">
          <Button
            variant="secondary"
            leadingIcon={<Icon name="plus" size="sm" />}
            onClick={addEmptyEntry}
            disabled={report.addShot.isPending}
          >
            Add Shot
          </Button>
          <Button variant="secondary" leadingIcon={<Icon name="list-plus" size="sm" />} onClick={() => setPickerOpen(true)}>
            From Project
          </Button>
        </div>
      ) : (
        locked && <p className="text-[13px] text-[var(--text-sec)]">This report is locked. Change status to make edits.</p>
      )}
      <ShotMetadataForm
        entry={metadataEntry}
        readOnly={!editable}
        saving={report.updateShot.isPending}
        onClose={() => setMetadataEntryId(null)}
        onSave={(values) =>
          metadataEntry &&
          report.updateShot.mutate({ shotEntryId: metadataEntry.id, updates: values }, { onSuccess: () => setMetadataEntryId(null) })
        }
      />
      <TakeForm
        target={takeTarget}
        busy={takeBusy}
        onClose={() => setTakeTarget(null)}
        onSubmit={(target, draft) => {
          if (target.kind === "new") {
            const values = takeUpdates(draft);
            report.addTake.mutate(
              {
                reportShotId: target.entryId,
                clipNumber: values.clip_number,
                isGood: draft.isGood,
                isPreferred: draft.isPreferred,
                notes: values.notes,
                issueFlags: draft.issueFlags,
                lens: values.lens,
                aperture: values.aperture,
                shutterAngle: values.shutter_angle,
                frameRate: values.frame_rate,
                iso: values.iso,
              },
              {
                onSuccess: () => {
                  toast.success("Take added");
                  setTakeTarget(null);
                },
              },
            );
          } else {
            report.updateTake.mutate(
              { takeId: target.take.id, updates: takeUpdates(draft) },
              {
                onSuccess: () => {
                  toast.success("Take updated");
                  setTakeTarget(null);
                },
              },
            );
          }
        }}
        onDelete={(take) => report.deleteTake.mutate({ takeId: take.id }, { onSuccess: () => setTakeTarget(null) })}
      />
      <ShotPicker
        projectId={projectId}
        open={pickerOpen}
        canEditProject={canEditProject}
        onOpenChange={setPickerOpen}
        onPick={addFromProject}
      />
      <ExportPdfDialog open={exportOpen} onOpenChange={setExportOpen} onExport={exportPdf} />
    </div>
  );
}

export default function CameraReportEditor() {
  const { id: projectId = "", reportId = "" } = useParams();
  return (
    <div className="h-full overflow-auto" data-testid="camera-report-editor">
      <div className="mx-auto flex w-full max-w-[960px] flex-col p-4 sm:p-6">
        <CameraReportEditorBody projectId={projectId} reportId={reportId} />
      </div>
    </div>
  );
}
