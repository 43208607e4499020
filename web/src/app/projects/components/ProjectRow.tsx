// One project on the projects page: its star, its title (which opens it, or becomes a field while
// renaming) and the menu of what the user may do with it.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Button } from "../../../components/primitives/Button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "../../../components/primitives/DropdownMenu";
import { Icon } from "../../../components/primitives/Icon";
import { Input } from "../../../components/primitives/Input";
import type { ConfirmQuestion } from "../../workspaces/components/ConfirmDialog";
import { useProjects } from "../data/ProjectsProvider";
import type { Project, ProjectFolder } from "../model/project";

export interface ProjectRowProps {
  project: Project;
  folders: readonly ProjectFolder[];
  isOwner: boolean;
  confirm(question: ConfirmQuestion): void;
}

function RenameField({ title, onDone }: { title: string; onDone(next: string | null): void }) {
  const [text, setText] = useState(title);
  const finish = () => onDone(text.trim() && text.trim() !== title ? text.trim() : null);
  return (
    <Input
      aria-label="Project name"
      autoFocus
      maxLength={100}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={finish}
      onKeyDown={(event) => {
        if (event.key === "Enter") finish();
        if (event.key === "Escape") onDone(null);
      }}
    />
  );
}

export function ProjectRow({ project, folders, isOwner, confirm }: ProjectRowProps) {
  const navigate = useNavigate();
  const { toggleStarProject, renameProject, moveToFolder, archiveProject, restoreProject, deleteProject, leaveProject } = useProjects();
  const [renaming, setRenaming] = useState(false);
  const title = project.title;

  return (
    <li data-project-id={project.id} style={{ display: "flex", alignItems: "center", gap: 8, padding: "6px 8px", borderBottom: "1px solid var(--border)" }}>
      {!project.is_archived && (
        <Button
          variant="ghost"
          size="sm"
          aria-label={project.is_starred ? `Unstar ${title}` : `Star ${title}`}
          pressed={project.is_starred}
          leadingIcon={<Icon name="star" size="sm" />}
          onClick={() => toggleStarProject(project.id)}
        />
      )}
      <div style={{ flex: 1, minWidth: 0 }}>
        {renaming ? (
          <RenameField
            title={title}
            onDone={(next) => {
              setRenaming(false);
              if (next) renameProject(project.id, next);
            }}
          />
        ) : (
          <button
            type="button"
            onClick={() => navigate(`/project/${project.id}`)}
            style={{ background: "none", border: 0, padding: 0, color: "var(--text-pri)", cursor: "pointer", textAlign: "left" }}
          >
            {title}
          </button>
        )}
      </div>
      <span style={{ color: "var(--text-sec)", fontSize: 12 }}>{[project.type, project.status].filter(Boolean).join(" · ")}</span>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button variant="ghost" size="sm" aria-label={`Actions for ${title}`} leadingIcon={<Icon name="ellipsis" size="sm" />} />
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          {project.is_archived ? (
            <DropdownMenuItem onSelect={() => restoreProject(project.id)}>Restore</DropdownMenuItem>
          ) : (
            <>
              <DropdownMenuItem onSelect={() => setRenaming(true)}>Rename</DropdownMenuItem>
              <DropdownMenuSub>
                <DropdownMenuSubTrigger>Move to folder</DropdownMenuSubTrigger>
                <DropdownMenuSubContent>
                  <DropdownMenuItem disabled={project.folder_id === null} onSelect={() => moveToFolder(project.id, null)}>
                    No folder
                  </DropdownMenuItem>
                  {folders.map((folder) => (
                    <DropdownMenuItem key={folder.id} disabled={project.folder_id === folder.id} onSelect={() => moveToFolder(project.id, folder.id)}>
                      {folder.name}
                    </DropdownMenuItem>
                  ))}
                </DropdownMenuSubContent>
              </DropdownMenuSub>
              <DropdownMenuItem
                onSelect={() =>
                  confirm({
                    title: `Archive ${title}?`,
                    text: "Everyone it is shared with loses access until it is restored.",
                    cancelLabel: "Cancel",
                    confirmLabel: "Archive",
                    onConfirm: () => archiveProject(project.id),
                  })
                }
              >
                Archive
              </DropdownMenuItem>
            </>
          )}
          <DropdownMenuSeparator />
          {isOwner ? (
            <DropdownMenuItem
              onSelect={() =>
                confirm({
                  title: `Delete ${title}?`,
                  text: "The project and everything in it are deleted for good.",
                  cancelLabel: "Cancel",
                  confirmLabel: "Delete",
                  onConfirm: () => deleteProject(project.id),
                })
              }
            >
              Delete
            </DropdownMenuItem>
          ) : (
            <DropdownMenuItem onSelect={() => void leaveProject(project.id)}>Leave project</DropdownMenuItem>
          )}
        </DropdownMenuContent>
      </DropdownMenu>
    </li>
  );
}
