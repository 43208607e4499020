// The dashboard's project grid: the new-project tile, one card per project, and an empty box
// under a filter that matches nothing.
import { useContext } from "react";

import { AppShellContext } from "@/components/frame/AppShellState";
import type { Project } from "@/features/projects/model/project";
import { CreateButton } from "@/features/projects/components/CreateButton";
import { Icon } from "@/components/icons/Icon";
import { CardGridSkeleton } from "@/components/primitives/skeletons";
import type { DashboardView } from "../model/dashboardView";
import { NewProjectTile } from "./NewProjectTile";
import { ProjectCard, type ProjectCardProps } from "./ProjectCard";
import { SectionHeader } from "./SectionHeader";

export interface ProjectsSectionProps extends Omit<ProjectCardProps, "project" | "hasCollaborators" | "fallbackCover"> {
  view: DashboardView;
  filterSet: boolean;
  projects: readonly Project[];
  loading: boolean;
  collapsed: boolean;
  canCreate: boolean;
  mobile: boolean;
  sharedProjectIds: ReadonlySet<string>;
  coverOf(project: Project): string | undefined;
  onToggle(): void;
  onCreate(): void;
  onDropBrief(file: File): void;
}

const FILTER_EMPTY = {
  archived: { icon: "archive", text: "No archived projects." },
  starred: { icon: "star", text: "No starred projects yet. Star one from the project card." },
} as const;

export function ProjectsSection({
  view,
  filterSet,
  projects,
  loading,
  collapsed,
  canCreate,
  mobile,
  sharedProjectIds,
  coverOf,
  onToggle,
  onCreate,
  onDropBrief,
  ...card
}: ProjectsSectionProps) {
  // Cards sliding under the pointer while the sidebar animates must not catch hovers or clicks.
  const sidebarAnimating = useContext(AppShellContext)?.sidebarAnimating ?? false;
  const showAction = canCreate && !mobile && !view.archived && !view.archivedDocuments;
  const empty = view.archived ? FILTER_EMPTY.archived : view.starred ? FILTER_EMPTY.starred : null;
  return (
    <section aria-label="Projects">
      <SectionHeader
        label="Projects"
        count={projects.length}
        collapsed={collapsed}
        onToggle={onToggle}
        action={showAction ? <CreateButton label="New Project" variant="secondary" onClick={onCreate} /> : null}
      />
      {collapsed ? null : loading ? (
        <CardGridSkeleton count={6} footer />
      ) : (
        <div
          className={mobile ? "grid grid-cols-1 gap-4" : "grid grid-cols-2 gap-5 xl:grid-cols-3"}
          style={{ pointerEvents: sidebarAnimating ? "none" : undefined }}
        >
          {!filterSet && canCreate && !mobile ? (
            <NewProjectTile empty={projects.length === 0} onClick={onCreate} onDropBrief={onDropBrief} />
          ) : null}
          {projects.map((project) => (
            <ProjectCard
              key={project.id}
              project={project}
              hasCollaborators={sharedProjectIds.has(project.id)}
              fallbackCover={coverOf(project)}
              {...card}
            />
          ))}
          {filterSet && empty && projects.length === 0 ? (
            <div
              style={{
                gridColumn: "1 / -1",
                display: "flex",
                alignItems: "center",
                gap: 8,
                padding: 24,
                border: "1px dashed var(--border)",
                borderRadius: "var(--radius-lg)",
                color: "var(--text-sec)",
              }}
            >
              <Icon name={empty.icon} />
              {empty.text}
            </div>
          ) : null}
        </div>
      )}
    </section>
  );
}
