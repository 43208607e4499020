// One project on the dashboard: a 16:9 tile with its cover, title, status, star and menu, and a
// footer with its dates and how many scenes and shots it holds.
import { useRef, useState } from "react";
import { useNavigate } from "react-router-dom";

import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import type { Project } from "@/features/projects/model/project";
import { Icon } from "@/components/icons/Icon";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { MorePopover, type MorePopoverItem } from "@/components/primitives/MorePopover";
import { toast } from "@/lib/toast/toastStore";
import { useProjectGraphSummary } from "../data/useProjectGraphSummary";
import { DESTRUCTIVE_ENTRIES, PROJECT_MENU_LABELS, projectMenuEntries, type ProjectMenuEntry } from "../model/projectCardMenu";
import { formatProjectDates } from "../model/projectDates";

export interface ProjectCardProps {
  project: Project;
  userId: string | undefined;
  hasCollaborators: boolean;
  /** The built-in cover shown while the project has none of its own. */
  fallbackCover: string | undefined;
  onRename(project: Project): void;
  onArchive(project: Project): void;
  onDelete(project: Project): void;
}

// Revealed on hover or focus inside the card; always shown on touch screens.
const REVEAL = "opacity-0 group-hover:opacity-100 group-focus-within:opacity-100 [@media(pointer:coarse)]:opacity-100";

function CardFooter({ project }: { project: Project }) {
  const summary = useProjectGraphSummary({ projectId: project.id });
  return (
    <div style={{ display: "flex", justifyContent: "space-between", gap: 8, padding: "8px 12px", fontSize: 12, color: "var(--text-sec)" }}>
      <span style={{ display: "inline-flex", alignItems: "center", gap: 6 }}>
        <Icon name="calendar" size="sm" />
        {formatProjectDates(project.start_date, project.end_date)}
      </span>
      <span style={{ display: "inline-flex", alignItems: "center", gap: 6 }}>
        <Icon name="images" size="sm" />
        {`${summary?.scenes ?? 0} Sc · ${summary?.shots ?? 0} Sh`}
      </span>
    </div>
  );
}

export function ProjectCard({ project, userId, hasCollaborators, fallbackCover, onRename, onArchive, onDelete }: ProjectCardProps) {
  const navigate = useNavigate();
  const canEdit = useCanEditProject(project.id);
  const { toggleStarProject, archiveProject, restoreProject, leaveProject, setCoverImage, removeCoverImage } = useProjects();
  const coverPicker = useRef<FilePickerHandle>(null);
  const [coverFailed, setCoverFailed] = useState(false);
  const [menuOpen, setMenuOpen] = useState(false);
  const isOwner = project.user_id === userId;
  const cover = project.cover_image_url ?? fallbackCover;

  const run: Record<ProjectMenuEntry, () => void> = {
    rename: () => onRename(project),
    "replace-cover": () => coverPicker.current?.open(),
    "remove-cover": () => void removeCoverImage(project.id),
    "add-cover": () => coverPicker.current?.open(),
    unarchive: () => restoreProject(project.id),
    archive: () => onArchive(project),
    leave: () => void leaveProject(project.id).then((left) => left && toast({ title: "Left project" })),
    delete: () => onDelete(project),
  };
  const items: MorePopoverItem[] = projectMenuEntries({
    isOwner,
    archived: project.is_archived,
    hasCover: Boolean(project.cover_image_url),
  }).map((entry) => ({
    id: entry,
    label: PROJECT_MENU_LABELS[entry],
    destructive: DESTRUCTIVE_ENTRIES.has(entry),
    onSelect: run[entry],
    // The native menu asks for its own confirmation, so its archive runs at once.
    ...(entry === "archive" ? { confirmedOnSelect: () => archiveProject(project.id) } : {}),
  }));
  const status = project.is_archived ? "Archived" : project.status;

  return (
    <article
      data-project-id={project.id}
      className="group"
      style={{
        position: "relative",
        borderRadius: "var(--radius-lg)",
        overflow: "hidden",
        border: hasCollaborators ? "2px solid var(--accent-pressed, var(--accent))" : "1px solid var(--border-sub, var(--border))",
        background: "var(--bg-elevated)",
        contain: "layout paint",
        contentVisibility: "auto",
        containIntrinsicSize: "auto 200px",
      }}
    >
      <div
        style={{
          position: "relative",
          aspectRatio: "16 / 9",
          background: "linear-gradient(180deg, var(--bg-surface, var(--bg-elevated)), var(--bg-app, var(--bg)))",
        }}
      >
        {cover && !coverFailed ? (
          <img
            src={cover}
            alt=""
            loading="lazy"
            decoding="async"
            onError={() => setCoverFailed(true)}
            style={{ position: "absolute", inset: 0, width: "100%", height: "100%", objectFit: "cover" }}
          />
        ) : null}
        <button
          type="button"
          aria-label={`Open project ${project.title}`}
          onClick={() => navigate(`/project/${project.id}`)}
          style={{
            position: "absolute",
            inset: 0,
            border: 0,
            cursor: "pointer",
            background: "rgb(0 0 0 / 0.2)",
            boxShadow: "inset 0 0 40px rgb(0 0 0 / 0.35)",
            color: "#fff",
            fontWeight: 700,
            fontSize: 18,
            padding: "0 24px",
          }}
        >
          <span style={{ display: "-webkit-box", WebkitLineClamp: 2, WebkitBoxOrient: "vertical", overflow: "hidden" }}>
            {project.title}
          </span>
        </button>
        {status ? (
          <span
            style={{
              position: "absolute",
              top: 10,
              left: 10,
              padding: "2px 8px",
              borderRadius: 999,
              fontSize: 11,
              background: "rgb(0 0 0 / 0.45)",
              color: "#fff",
            }}
          >
            {status}
          </span>
        ) : null}
        <div style={{ position: "absolute", top: 6, right: 6, display: "flex", gap: 4 }}>
          {canEdit ? (
            <button
              type="button"
              aria-label={project.is_starred ? "Unstar project" : "Star project"}
              aria-pressed={project.is_starred}
              onClick={() => toggleStarProject(project.id)}
              className={project.is_starred ? undefined : REVEAL}
              style={{
                width: 32,
                height: 32,
                border: 0,
                borderRadius: 8,
                cursor: "pointer",
                background: "rgb(0 0 0 / 0.35)",
                color: project.is_starred ? "#f5c542" : "#fff",
              }}
            >
              <Icon name="star" size="sm" />
            </button>
          ) : null}
          <div className={menuOpen ? undefined : REVEAL} style={{ background: "rgb(0 0 0 / 0.35)", borderRadius: 8, color: "#fff" }}>
            <MorePopover
              items={items}
              ariaLabel="More"
              onOpenChange={setMenuOpen}
              nativeMenu={{ target: "project-card", id: project.id, title: project.title }}
            />
          </div>
        </div>
      </div>
      <CardFooter project={project} />
      <FilePicker ref={coverPicker} accept="image/*" aria-hidden="true" onPick={([file]) => void setCoverImage(project.id, file)} />
    </article>
  );
}
