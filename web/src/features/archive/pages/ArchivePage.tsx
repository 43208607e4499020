// The archive: every archived project of the user, across workspaces, to restore or delete for good.
import { useState } from "react";
import { Link } from "react-router-dom";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import type { Project } from "@/features/projects/model/project";
import { Button } from "@/components/primitives/Button";
import { Skeleton } from "@/components/primitives/skeletons";
import { DeleteProjectDialog } from "@/features/projects/deletion/components/DeleteProjectDialog";

function ArchivedCard({ project, onDelete }: { project: Project; onDelete(): void }) {
  const { restoreProject } = useProjects();
  return (
    <li
      aria-label={project.title}
      style={{
        display: "flex",
        flexDirection: "column",
        gap: 12,
        padding: 16,
        border: "1px solid var(--border)",
        borderRadius: "var(--radius-lg)",
        background: "var(--bg-elevated)",
      }}
    >
      <div style={{ minWidth: 0 }}>
        <div style={{ fontWeight: 600, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{project.title}</div>
        {project.status ? <div style={{ color: "var(--text-sec)", fontSize: 13 }}>{project.status}</div> : null}
      </div>
      <div style={{ display: "flex", gap: 8 }}>
        <Button variant="secondary" size="sm" onClick={() => restoreProject(project.id)}>
          Restore
        </Button>
        <Button variant="destructive" size="sm" onClick={onDelete}>
          Delete
        </Button>
      </div>
    </li>
  );
}

export default function ArchivePage() {
  const { projects, isLoading } = useProjects();
  const [deleting, setDeleting] = useState<Project | null>(null);
  const archived = projects.filter((project) => project.is_archived);

  return (
    <div data-testid="archive-page" style={{ padding: 24, display: "flex", flexDirection: "column", gap: 16 }}>
      <Link to="/" style={{ color: "var(--text-sec)", fontSize: 13 }}>
        Back to Projects
      </Link>
      <h1 style={{ margin: 0, fontSize: 22, fontWeight: 600 }}>Archive</h1>
      {isLoading ? (
        <div aria-busy="true" style={{ display: "flex", flexDirection: "column", gap: 12 }}>
          {[0, 1, 2].map((bar) => (
            <Skeleton key={bar} style={{ height: 56 }} />
          ))}
        </div>
      ) : archived.length === 0 ? (
        <p style={{ color: "var(--text-sec)" }}>No archived projects</p>
      ) : (
        <ul className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-3" style={{ listStyle: "none", margin: 0, padding: 0 }}>
          {archived.map((project) => (
            <ArchivedCard key={project.id} project={project} onDelete={() => setDeleting(project)} />
          ))}
        </ul>
      )}
      <DeleteProjectDialog project={deleting} onClose={() => setDeleting(null)} />
    </div>
  );
}
