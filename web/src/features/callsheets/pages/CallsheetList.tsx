// The call sheets of a project as cards, and the form that creates one for a shoot day.
import { useEffect, useMemo, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";
import { toast } from "sonner";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { OfflineEditNotice } from "@/components/screens/OfflineEditNotice";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";
import { CallsheetCard } from "../components/CallsheetCard";
import { CallsheetCreateForm } from "../components/CallsheetCreateForm";
import { DeleteCallsheetDialog } from "../components/DeleteCallsheetDialog";
import { useCallsheetDayStats } from "../data/useCallsheetDayStats";
import { useCallsheets } from "../data/useCallsheets";
import { useCreateFormPeople } from "../data/useCreateFormPeople";
import { callsheetListRow, initialCreateValues, newCallsheetRow, peopleForDay, type CreateFormValues } from "../model/callsheetList";
import { useCallsheetScheduleCanonicalEnabled } from "../model/canonicalSchedule";
import { useCallsheetShortcuts } from "./useCallsheetShortcuts";

function useListBar(options: { creating: boolean; canChange: boolean; count: number; onCreate(): void; onDashboard(): void }) {
  const { setControls, setPrimaryAction, setMobileCount } = useBarControls();
  const { creating, canChange, count, onCreate, onDashboard } = options;
  useEffect(() => {
    if (creating) {
      setPrimaryAction(null);
      return undefined;
    }
    setPrimaryAction(
      <div className="flex items-center gap-2">
        <Button variant="secondary" size="chip" aria-label="Open callsheet dashboard" onClick={onDashboard}>
          Dashboard
        </Button>
        {canChange && (
          <Button
            size="chip"
            aria-label="New callsheet"
            data-tour="callsheet-create-button"
            leadingIcon={<Icon name="plus" size="sm" />}
            onClick={onCreate}
          >
            New Callsheet
          </Button>
        )}
      </div>,
    );
    return () => setPrimaryAction(null);
  }, [canChange, creating, onCreate, onDashboard, setPrimaryAction]);
  useEffect(() => {
    setControls(null);
    setMobileCount(count > 0 ? count : null);
    return () => setMobileCount(null);
  }, [count, setControls, setMobileCount]);
}

function CallsheetListBody({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  const online = useOnlineStatus();
  const canChange = useCanEditProject(projectId) && online;
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const { callsheets, isLoading, createCallsheet, updateCallsheet, deleteCallsheet } = useCallsheets(projectId);
  const { shootDays } = useShootDays(projectId);
  const stats = useCallsheetDayStats(projectId);
  const people = useCreateFormPeople(projectId);
  const projectTitle = useProjects().projects.find((project) => project.id === projectId)?.title;
  const [creating, setCreating] = useState<CreateFormValues | null>(null);
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);
  useCallsheetShortcuts();

  const rows = useMemo(() => callsheets.map((row) => callsheetListRow(row, shootDays, canonical)), [callsheets, canonical, shootDays]);
  const openCreate = () => setCreating(initialCreateValues(projectTitle, callsheets.length, shootDays));
  useListBar({
    creating: creating !== null,
    canChange,
    count: callsheets.length,
    onCreate: openCreate,
    onDashboard: () => navigate(`/project/${projectId}/callsheets/dashboard`),
  });

  if (creating) {
    return (
      <CallsheetCreateForm
        initial={creating}
        days={shootDays}
        pending={createCallsheet.isPending}
        onCancel={() => setCreating(null)}
        onCreate={(values) =>
          createCallsheet.mutate(newCallsheetRow(values, peopleForDay(values.shootDayId, people)), {
            onSuccess: (row) => {
              if (!row) return;
              setCreating(null);
              navigate(`/project/${projectId}/callsheets/${row.id}`);
            },
          })
        }
      />
    );
  }

  return (
    <div className="flex flex-col gap-4 p-6">
      {!online && <OfflineEditNotice />}
      {!isLoading && rows.length === 0 && (
        <div className="flex flex-col items-center gap-2 py-16 text-center text-muted-foreground">
          <Icon name="file-text" size="lg" className="opacity-40" />
          <p>No callsheets yet</p>
          {canChange && (
            <Button variant="secondary" onClick={openCreate}>
              Create your first callsheet
            </Button>
          )}
        </div>
      )}
      <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-3">
        {rows.map((row) => (
          <CallsheetCard
            key={row.callsheet.id}
            row={row}
            stats={row.callsheet.shoot_day_id ? stats.get(row.callsheet.shoot_day_id) : undefined}
            canChange={canChange}
            onOpen={() => navigate(`/project/${projectId}/callsheets/${row.callsheet.id}`)}
            actions={{
              rename: (title) => updateCallsheet.mutate({ id: row.callsheet.id, updates: { title } }),
              complete: () =>
                updateCallsheet.mutate(
                  { id: row.callsheet.id, updates: { status: "completed" } },
                  { onSuccess: (updated) => updated && toast.success("Callsheet marked as completed") },
                ),
              remove: () => setPendingDelete(row.callsheet.id),
            }}
          />
        ))}
      </div>
      <DeleteCallsheetDialog
        open={pendingDelete !== null}
        onCancel={() => setPendingDelete(null)}
        onConfirm={() => {
          if (pendingDelete) deleteCallsheet.mutate(pendingDelete);
          setPendingDelete(null);
        }}
      />
    </div>
  );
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
