// The dashboard at /: the active workspace's documents shelf and project grid, switched by the
// sidebar's `filter` and `doctype` parameters, with the archive, rename and permanent-deletion
// dialogs its cards open.
import { useCallback, useEffect, useMemo, useState } from "react";
import { useSearchParams } from "react-router-dom";

import { useIsWorkspaceMember } from "@/features/collaborators/data/editRights";
import { useOwnedProjectCollaborators } from "@/features/collaborators/data/useOwnedProjectCollaborators";
import { useBarControls } from "@/components/frame/BarControls";
import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { CreateButton } from "@/features/projects/components/CreateButton";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import type { Project } from "@/features/projects/model/project";
import { projectsInWorkspace } from "@/features/projects/model/projectLists";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { QuestionDialog } from "@/features/workspaces/components/QuestionDialog";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { Button } from "@/components/primitives/Button";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { DeleteProjectDialog } from "@/features/projects/deletion/components/DeleteProjectDialog";
import { QuickIdeasCard } from "@/features/quickCapture/components/QuickIdeasCard";
import { QuickTodosCard } from "@/features/quickCapture/components/QuickTodosCard";
import { DashboardEmptyState } from "../components/DashboardEmptyState";
import { DocumentsSection } from "../components/DocumentsSection";
import { useWorkspaceDocuments } from "@/features/rich-docs/data/useWorkspaceDocuments";
import { ProjectsSection } from "../components/ProjectsSection";
import { RenameDialog } from "../components/RenameDialog";
import { coverImageUrl } from "../data/coverImages";
import { useBriefImport } from "../data/useBriefImport";
import { useCollapsedSections } from "../data/useCollapsedSections";
import { useDashboardLiveSync } from "../data/useDashboardLiveSync";
import { assignDefaultCovers, defaultCoverFor } from "../model/defaultCovers";
import { documentsOfView, fullPageEmptyOf, projectsOfView, resolveDashboardView, showsDocumentsSection } from "../model/dashboardView";

const HOME_TRAIL = [{ label: "Home" }] as const;

// The frame's bars: no page controls, "Home" as the trail, and the create action on phones.
function useDashboardBars(canCreate: boolean, onCreate: () => void) {
  const { setControls, setPrimaryAction, setMobileActions } = useBarControls();
  const breadcrumb = useTopbarBreadcrumb();
  const setBase = breadcrumb?.setBase;
  useEffect(() => {
    setControls(null);
    setPrimaryAction(null);
    setBase?.(HOME_TRAIL);
    return () => setBase?.(null);
  }, [setControls, setPrimaryAction, setBase]);
  useEffect(() => {
    setMobileActions(canCreate ? <CreateButton label="New project" iconOnly onClick={onCreate} /> : null);
    return () => setMobileActions(null);
  }, [canCreate, onCreate, setMobileActions]);
}

export default function Index() {
  const userId = useAuth().user?.id;
  const { projects, isLoading, projectsError, refetchProjects, renameProject, archiveProject } = useProjects();
  const { currentWorkspace, activeWorkspaceId, memberWorkspaceIds } = useActiveWorkspace();
  const canCreate = useIsWorkspaceMember();
  const { collaborators } = useOwnedProjectCollaborators();
  const { openWizard } = useWizard();
  const mobile = useIsMobile();
  const [params] = useSearchParams();
  const filter = params.get("filter");
  const doctype = params.get("doctype");
  const view = useMemo(() => resolveDashboardView(filter, doctype, mobile), [filter, doctype, mobile]);
  const { collapsed, toggle } = useCollapsedSections(userId);
  const { importBrief } = useBriefImport();
  const [renaming, setRenaming] = useState<Project | null>(null);
  const [archiving, setArchiving] = useState<Project | null>(null);
  const [deleting, setDeleting] = useState<Project | null>(null);

  useDashboardLiveSync(userId, activeWorkspaceId);
  const onCreate = useMemo(() => () => openWizard(), [openWizard]);
  useDashboardBars(canCreate, onCreate);

  const inWorkspace = useMemo(
    () => projectsInWorkspace(projects, currentWorkspace, memberWorkspaceIds),
    [projects, currentWorkspace, memberWorkspaceIds],
  );
  const shown = useMemo(() => projectsOfView(inWorkspace, view), [inWorkspace, view]);
  const workspaceDocuments = useWorkspaceDocuments().documents;
  // The shelf has no folder chips, so it always lists every folder.
  const shelf = useMemo(() => documentsOfView(workspaceDocuments, view, null), [workspaceDocuments, view]);
  // Assigned over the whole workspace list, so a card keeps its cover in every view.
  const defaultCovers = useMemo(() => assignDefaultCovers(inWorkspace, activeWorkspaceId), [inWorkspace, activeWorkspaceId]);
  const coverOf = useCallback(
    (project: Project) => coverImageUrl(defaultCovers.get(project.id) ?? defaultCoverFor(project.id)),
    [defaultCovers],
  );
  const sharedProjectIds = useMemo(() => new Set(collaborators.map((row) => row.project_id)), [collaborators]);
  const fullPage = fullPageEmptyOf(view, { projects: shown.length, documents: shelf.length }, isLoading);

  if (projectsError) {
    return (
      <div data-testid="projects-page" role="alert" style={{ padding: 24, display: "flex", gap: 12, alignItems: "center" }}>
        <span>{projectsError.message}</span>
        <Button variant="secondary" onClick={refetchProjects}>
          Try again
        </Button>
      </div>
    );
  }

  return (
    <div
      data-testid="projects-page"
      style={{ padding: mobile ? "16px" : 24, display: "flex", flexDirection: "column", gap: mobile ? 40 : 0 }}
    >
      <h1 className="sr-only">Home</h1>
      {fullPage ? (
        <DashboardEmptyState kind={fullPage} mobile={mobile} />
      ) : (
        <>
          {showsDocumentsSection(view, shelf.length) ? (
            <DocumentsSection view={view} documents={shelf} collapsed={collapsed.documents} onToggle={() => toggle("documents")} />
          ) : null}
          {view.quickWidgets ? (
            <div className="grid grid-cols-1 lg:grid-cols-2" style={{ gap: 16, marginBottom: 32 }}>
              <QuickIdeasCard />
              <QuickTodosCard />
            </div>
          ) : null}
          {view.projectsZone ? (
            <div style={{ order: mobile ? -1 : undefined }}>
              <ProjectsSection
                view={view}
                filterSet={filter !== null}
                projects={shown}
                loading={isLoading}
                collapsed={collapsed.projects}
                canCreate={canCreate}
                mobile={mobile}
                sharedProjectIds={sharedProjectIds}
                coverOf={coverOf}
                userId={userId}
                onToggle={() => toggle("projects")}
                onCreate={onCreate}
                onDropBrief={(file) => void importBrief(file, activeWorkspaceId)}
                onRename={setRenaming}
                onArchive={setArchiving}
                onDelete={setDeleting}
              />
            </div>
          ) : null}
        </>
      )}
      <RenameDialog
        title="Rename project"
        name={renaming?.title ?? null}
        onRename={(name) => renaming && renameProject(renaming.id, name)}
        onClose={() => setRenaming(null)}
      />
      <QuestionDialog
        question={
          archiving && {
            title: "Archive project?",
            text: "Archiving removes all collaborators from this project. You can restore it later, but collaborators will need to be invited again.",
            cancelLabel: "Cancel",
            confirmLabel: "Archive",
            onConfirm: () => archiveProject(archiving.id),
          }
        }
        onClose={() => setArchiving(null)}
      />
      <DeleteProjectDialog project={deleting} onClose={() => setDeleting(null)} />
    </div>
  );
}
