// The call sheets of a project as cards, a table or a status board, and the form that creates
// one for a shoot day.
import { useCallback, useMemo, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";
import { toast } from "sonner";

import { MobilePage } from "@/components/primitives/mobile/MobilePage";
import {
  CALLSHEET_CARDS_SKELETON,
  CALLSHEET_TABLE_SKELETON,
  CardGridSkeleton,
  KanbanSkeleton,
  ListRowSkeleton,
} from "@/components/primitives/skeletons";
import { OfflineEditNotice } from "@/components/screens/OfflineEditNotice";
import { useTourValidationBridge, useTourValidationCallback } from "@/features/collaboration/tour/components/GuidedTour";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import type { CallsheetActions } from "../components/CallsheetActionsMenu";
import { CallsheetCard } from "../components/CallsheetCard";
import { CallsheetCreateWizard } from "../components/CallsheetCreateForm";
import { CallsheetKanban } from "../components/CallsheetKanban";
import { CallsheetsEmptyState } from "../components/CallsheetsEmptyState";
import { CallsheetTable } from "../components/CallsheetTable";
import { DeleteCallsheetDialog } from "../components/DeleteCallsheetDialog";
import { MobileCallsheetList } from "../components/MobileCallsheetList";
import { useCallsheetDayStats } from "../data/useCallsheetDayStats";
import { useCallsheets } from "../data/useCallsheets";
import { useCreateFormPeople } from "../data/useCreateFormPeople";
import {
  callsheetListRow,
  dayCallUpdate,
  initialCreateValues,
  newCallsheetRow,
  peopleForDay,
  type CallsheetListRow,
  type CreateFormValues,
} from "../model/callsheetList";
import type { CallsheetViewMode } from "../model/callsheetViewMode";
import { useCallsheetScheduleCanonicalEnabled } from "../model/canonicalSchedule";
import { useCallsheetListBar } from "./useCallsheetListBar";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";
import { useCallsheetView } from "./useCallsheetView";

function ListSkeleton({ view }: { view: CallsheetViewMode }) {
  if (view === "table") return <ListRowSkeleton {...CALLSHEET_TABLE_SKELETON} />;
  if (view === "kanban") return <KanbanSkeleton />;
  return <CardGridSkeleton {...CALLSHEET_CARDS_SKELETON} />;
}

function CallsheetListBody({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  const online = useOnlineStatus();
  const canChange = useCanEditProject(projectId) && online;
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const { callsheets, isLoading, createCallsheet, updateCallsheet, deleteCallsheet } = useCallsheets(projectId);
  const { shootDays, updateShootDay } = useShootDays(projectId);
  const stats = useCallsheetDayStats(projectId);
  const people = useCreateFormPeople(projectId);
  const projectTitle = useProjects().projects.find((project) => project.id === projectId)?.title;
  const { view, isMobile, choose } = useCallsheetView(projectId);
  const [form, setForm] = useState<CreateFormValues | null>(null);
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  const wizardOpened = useTourValidationCallback("callsheetWizardOpened");
  const created = useTourValidationCallback("callsheetCreated");
  useTourValidationBridge("callsheetCreated", callsheets.length > 0);
  useCallsheetShortcuts();

  const rows = useMemo(() => callsheets.map((row) => callsheetListRow(row, shootDays, canonical)), [callsheets, canonical, shootDays]);
  // Stable callbacks: the bar's effect would otherwise set its buttons again on every render.
  const openForm = useCallback(
    () => setForm(initialCreateValues(projectTitle, callsheets.length, shootDays)),
    [callsheets.length, projectTitle, shootDays],
  );
  const openFormFromBar = useCallback(() => {
    openForm();
    wizardOpened();
  }, [openForm, wizardOpened]);
  const openSheet = useCallback((id: string) => navigate(`/project/${projectId}/callsheets/${id}`), [navigate, projectId]);
  const openDashboard = useCallback(() => navigate(`/project/${projectId}/callsheets/dashboard`), [navigate, projectId]);
  useCallsheetListBar({
    creating: form !== null,
    isMobile,
    canChange,
    count: callsheets.length,
    view,
    onView: choose,
    onCreate: openFormFromBar,
    onDashboard: openDashboard,
  });

  if (form) {
    return (
      <CallsheetCreateWizard
        values={form}
        onValuesChange={setForm}
        days={shootDays}
        pending={createCallsheet.isPending || updateShootDay.isPending}
        onCancel={() => setForm(null)}
        onCreate={(values) =>
          // A failed create keeps the form open with what was typed; the hooks show why.
          createCallsheet.mutate(newCallsheetRow(values, peopleForDay(values.shootDayId, people)), {
            onSuccess: async (row) => {
              if (!row) return;
              const dayCall = dayCallUpdate(values, shootDays, canonical);
              if (dayCall) await updateShootDay.mutateAsync(dayCall).catch(() => undefined);
              setForm(null);
              created();
              openSheet(row.id);
            },
          })
        }
      />
    );
  }

  const statsOf = (row: CallsheetListRow) => (row.callsheet.shoot_day_id ? stats.get(row.callsheet.shoot_day_id) : undefined);
  const actionsOf = (row: CallsheetListRow): CallsheetActions => ({
    rename: (title) => updateCallsheet.mutate({ id: row.callsheet.id, updates: { title } }),
    complete: () =>
      updateCallsheet.mutate(
        { id: row.callsheet.id, updates: { status: "completed" } },
        { onSuccess: (updated) => updated && toast.success("Callsheet marked as completed") },
      ),
    remove: () => setPendingDelete(row.callsheet.id),
  });
  const open = (row: CallsheetListRow) => openSheet(row.callsheet.id);
  const empty = !isLoading && rows.length === 0;

  const list = isMobile ? (
    <MobileCallsheetList
      rows={rows}
      statsOf={statsOf}
      canChange={canChange}
      actionsOf={actionsOf}
      onOpen={open}
      onCreate={openFormFromBar}
    />
  ) : view === "table" ? (
    <CallsheetTable rows={rows} statsOf={statsOf} onOpen={open} />
  ) : view === "kanban" ? (
    <CallsheetKanban rows={rows} onOpen={open} />
  ) : (
    <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-3">
      {rows.map((row) => (
        <CallsheetCard
          key={row.callsheet.id}
          row={row}
          stats={statsOf(row)}
          canChange={canChange}
          onOpen={() => open(row)}
          actions={actionsOf(row)}
        />
      ))}
    </div>
  );

  const body = (
    <>
      {!online && <OfflineEditNotice />}
      {isLoading ? <ListSkeleton view={view} /> : empty ? <CallsheetsEmptyState onCreate={canChange ? openForm : null} /> : list}
      <DeleteCallsheetDialog
        open={pendingDelete !== null}
        onCancel={() => setPendingDelete(null)}
        onConfirm={() => {
          if (pendingDelete) deleteCallsheet.mutate(pendingDelete);
          setPendingDelete(null);
        }}
      />
    </>
  );
  return isMobile ? <MobilePage>{body}</MobilePage> : <div className="flex flex-col gap-4 p-6">{body}</div>;
}

export default function CallsheetList() {
  const { id: projectId = "" } = useParams();
  return (
    <ProjectTimeFormatScope projectId={projectId}>
      <div className="h-full overflow-auto" data-testid="callsheets-page">
        <CallsheetListBody projectId={projectId} />
      </div>
    </ProjectTimeFormatScope>
  );
}
