// The schedule page: a project's shooting days planned on the stripboard, the shot board or the
// Gantt view, read as a list on phones.
import { useCallback, useEffect, useState } from "react";
import { useParams } from "react-router-dom";

import { BoardSkeleton } from "@/components/primitives/skeletons/BoardSkeleton";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useGraphRealtime } from "@/features/people/data/useGraphRealtime";
import { trackEvent } from "@/lib/analytics/analytics";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";

import { DeleteDayDialog } from "../components/DeleteDayDialog";
import { PhoneScheduleList } from "../components/PhoneScheduleList";
import { useScheduleData } from "../data/useScheduleData";
import { useShootDayCast, useShootDayCrew } from "../data/useShootDayCalls";
import { useShootDayLocations } from "../data/useShootDayLocations";
import { useShootDays } from "../data/useShootDays";
import { ShotViews } from "./ShotViews";
import { Stripboard } from "./Stripboard";
import { useScheduleBar } from "./useScheduleBar";
import { useScheduleExportBuilder } from "./useScheduleExportBuilder";
import { schedulePdfExport } from "./schedulePdfExport";
import { useScheduleShareRegistration } from "./useScheduleShareRegistration";
import { useScheduleView } from "./useScheduleView";

function ScheduleBody({ projectId }: { projectId: string }) {
  const canEdit = useCanEditProject(projectId);
  const phone = useIsMobile();
  const data = useScheduleData(projectId);
  const { createShootDay, updateShootDay, deleteShootDay } = useShootDays(projectId);
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const { view, ganttOffered, stripboard, choose } = useScheduleView(projectId);
  const showsStripboard = view === "board" && stripboard;
  // Other members' edits to days, people and shots reach this page while it is open.
  useGraphRealtime(projectId);
  // The stripboard's rosters are read along with the page's own data, not once it has come.
  const rosterProject = showsStripboard && !phone ? projectId : null;
  useShootDayCast(rosterProject);
  useShootDayCrew(rosterProject);
  useShootDayLocations(rosterProject);

  useEffect(() => trackEvent("open_schedule", { project_id: projectId }), [projectId]);
  const { mutate: writeDay } = updateShootDay;
  const updateDay = useCallback((id: string, updates: Record<string, string | null>) => writeDay({ id, updates }), [writeDay]);
  const { mutateAsync: createAsync } = createShootDay;
  const createDay = useCallback(
    (input: { date: string; label: string | null }) => createAsync({ date: input.date, label: input.label ?? undefined }),
    [createAsync],
  );
  useScheduleBar({
    active: !phone,
    canEdit,
    dayCount: data.days.length,
    createDay,
    view,
    ganttOffered,
    chooseView: choose,
    selectedCount: showsStripboard ? 0 : selection.size,
  });
  const sources = { projectId, days: data.days, scenes: data.scenes, shots: data.shots, assignments: data.assignments };
  const builder = useScheduleExportBuilder(sources);
  useScheduleShareRegistration(!phone, projectId, canEdit, {
    days: data.days,
    exportPdf: schedulePdfExport(sources, builder),
    buildSnapshot: (days, level) =>
      builder.build(
        days.map((day) => data.days.find((entry) => entry.id === day.id) ?? { ...day, shots: [] }),
        level,
      ),
  });

  // The stripboard's rail needs only the days and their shots, so it comes before the scenes.
  if (showsStripboard && !phone ? !data.daysReady : data.isLoading) return <BoardSkeleton />;
  if (phone) return <PhoneScheduleList days={data.days} unscheduled={data.unscheduledShots} scenesById={data.scenesById} />;
  return (
    <>
      {showsStripboard ? (
        <Stripboard
          projectId={projectId}
          canEdit={canEdit}
          days={data.days}
          scenes={data.scenes}
          scenesSettled={data.scenesSettled}
          loading={data.isLoading}
          shots={data.shots}
          assignments={data.assignments}
          updateDay={updateDay}
          confirmDelete={setPendingDelete}
        />
      ) : (
        <ShotViews
          view={view === "timeline" ? "gantt" : "board"}
          projectId={projectId}
          canEdit={canEdit}
          days={data.days}
          unscheduledShots={data.unscheduledShots}
          shots={data.shots}
          scenes={data.scenes}
          scenesById={data.scenesById}
          selection={selection}
          onSelectionChange={setSelection}
          confirmDelete={setPendingDelete}
        />
      )}
      <DeleteDayDialog
        open={pendingDelete !== null}
        day={data.days.find((day) => day.id === pendingDelete)}
        onCancel={() => setPendingDelete(null)}
        onConfirm={() => {
          if (pendingDelete) deleteShootDay.mutate(pendingDelete);
          setPendingDelete(null);
        }}
      />
    </>
  );
}

export default function Schedule() {
  const { id: projectId = "" } = useParams();
  return (
    <ProjectTimeFormatScope projectId={projectId}>
      <div className="h-full" data-testid="schedule-page">
        <ScheduleBody projectId={projectId} />
      </div>
    </ProjectTimeFormatScope>
  );
}
