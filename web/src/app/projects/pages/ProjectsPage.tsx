// The projects page: the active workspace's projects grouped by folder, starred or archived ones
// under their filter, with the new-project and new-folder actions.
import { useMemo, useState, type FormEvent } from "react";
import { useSearchParams } from "react-router-dom";

import { Button } from "../../../components/primitives/Button";
import { Input } from "../../../components/primitives/Input";
import { useAuth } from "../../../lib/AuthProvider";
import { ConfirmDialog, type ConfirmQuestion } from "../../workspaces/components/ConfirmDialog";
import { useActiveWorkspace } from "../../workspaces/WorkspaceProvider";
import { CreateButton } from "../components/CreateButton";
import { FolderSection } from "../components/FolderSection";
import { ProjectList } from "../components/ProjectList";
import { useProjects } from "../data/ProjectsProvider";
import { projectsInWorkspace } from "../model/projectLists";
import { filteredProjects, groupByFolder, projectFilterOf, type ProjectFilter } from "../model/projectListView";
import { useWizard } from "../wizard/WizardProvider";

const HEADINGS: Readonly<Record<ProjectFilter, string>> = { all: "Projects", starred: "Starred", archived: "Archived" };
const EMPTY_TEXTS: Readonly<Record<ProjectFilter, string>> = {
  all: "No projects yet. Create one to get started.",
  starred: "No starred projects.",
  archived: "No archived projects.",
};

function NewFolderForm() {
  const { createFolder } = useProjects();
  const [name, setName] = useState("");
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!name.trim()) return;
    createFolder(name.trim());
    setName("");
  };
  return (
    <form onSubmit={submit} style={{ display: "flex", gap: 8, alignItems: "flex-end" }}>
      <Input aria-label="New folder name" placeholder="New folder" maxLength={100} value={name} onChange={(event) => setName(event.target.value)} />
      <Button type="submit" variant="secondary" disabled={!name.trim()}>
        Add folder
      </Button>
    </form>
  );
}

export default function ProjectsPage() {
  const userId = useAuth().user?.id;
  const { projects, folders, isLoading, projectsError, refetchProjects } = useProjects();
  const { currentWorkspace, memberWorkspaceIds } = useActiveWorkspace();
  const { openWizard } = useWizard();
  const [params] = useSearchParams();
  const filter = projectFilterOf(params.get("filter"));
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);

  const shown = useMemo(
    () => filteredProjects(projectsInWorkspace(projects, currentWorkspace, memberWorkspaceIds), filter),
    [projects, currentWorkspace, memberWorkspaceIds, filter],
  );
  const groups = useMemo(() => groupByFolder(shown, folders), [shown, folders]);

  return (
    <div data-testid="projects-page" style={{ padding: 24, maxWidth: 960 }}>
      <header style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 16, marginBottom: 24 }}>
        <h1 style={{ margin: 0, fontSize: 20, fontWeight: 600 }}>{HEADINGS[filter]}</h1>
        <CreateButton label="New Project" onClick={() => openWizard()} />
      </header>
      {projectsError ? (
        <div role="alert" style={{ display: "flex", gap: 12, alignItems: "center" }}>
          <span>{projectsError.message}</span>
          <Button variant="secondary" onClick={refetchProjects}>
            Try again
          </Button>
        </div>
      ) : isLoading ? (
        <p aria-busy="true">Loading projects…</p>
      ) : filter === "all" ? (
        <>
          {shown.length === 0 && folders.length === 0 && <p>{EMPTY_TEXTS.all}</p>}
          {groups.map((group) => (
            <FolderSection key={group.folder?.id ?? "unfiled"} group={group} folders={folders} userId={userId} confirm={setQuestion} />
          ))}
          <NewFolderForm />
        </>
      ) : shown.length === 0 ? (
        <p>{EMPTY_TEXTS[filter]}</p>
      ) : (
        <ProjectList projects={shown} folders={folders} userId={userId} confirm={setQuestion} />
      )}
      <ConfirmDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}
