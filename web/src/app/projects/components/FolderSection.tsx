// A folder on the projects page with its projects; the unfiled projects come in one without a folder.
import { useState } from "react";

import { Button } from "../../../components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "../../../components/primitives/DropdownMenu";
import { Icon } from "../../../components/primitives/Icon";
import { Input } from "../../../components/primitives/Input";
import type { ConfirmQuestion } from "../../workspaces/components/ConfirmDialog";
import { useProjects } from "../data/ProjectsProvider";
import type { FolderGroup } from "../model/projectListView";
import type { ProjectFolder } from "../model/project";
import { ProjectList } from "./ProjectList";

export const UNFILED_HEADING = "Unfiled";

export interface FolderSectionProps {
  group: FolderGroup;
  folders: readonly ProjectFolder[];
  userId: string | undefined;
  confirm(question: ConfirmQuestion): void;
}

function FolderMenu({ folder, onRename, confirm }: { folder: ProjectFolder; onRename(): void; confirm(question: ConfirmQuestion): void }) {
  const { deleteFolder } = useProjects();
  const ask = (mode: "keep" | "archive") =>
    confirm({
      title: `Delete ${folder.name}?`,
      text: mode === "keep" ? "Its projects stay, outside any folder." : "Its projects are archived with it.",
      cancelLabel: "Cancel",
      confirmLabel: "Delete folder",
      onConfirm: () => deleteFolder(folder.id, mode),
    });
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="ghost" size="sm" aria-label={`Actions for folder ${folder.name}`} leadingIcon={<Icon name="ellipsis" size="sm" />} />
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem onSelect={onRename}>Rename folder</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => ask("keep")}>Delete folder, keep projects</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => ask("archive")}>Delete folder and archive its projects</DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

export function FolderSection({ group, folders, userId, confirm }: FolderSectionProps) {
  const { renameFolder } = useProjects();
  const [renaming, setRenaming] = useState(false);
  const { folder, projects } = group;
  const heading = folder?.name ?? UNFILED_HEADING;
  if (!folder && projects.length === 0) return null;

  return (
    <section aria-label={heading} style={{ marginBottom: 24 }}>
      <header style={{ display: "flex", alignItems: "center", gap: 8, marginBottom: 4 }}>
        {folder && renaming ? (
          <Input
            aria-label="Folder name"
            autoFocus
            defaultValue={folder.name}
            onKeyDown={(event) => {
              const text = event.currentTarget.value.trim();
              if (event.key === "Enter") {
                setRenaming(false);
                if (text && text !== folder.name) renameFolder(folder.id, text);
              }
              if (event.key === "Escape") setRenaming(false);
            }}
            onBlur={() => setRenaming(false)}
          />
        ) : (
          <h2 style={{ margin: 0, fontSize: 13, fontWeight: 600, color: "var(--text-sec)", flex: 1 }}>{heading}</h2>
        )}
        {folder && !renaming && <FolderMenu folder={folder} onRename={() => setRenaming(true)} confirm={confirm} />}
      </header>
      {projects.length === 0 ? (
        <p style={{ margin: "4px 8px", color: "var(--text-ter)", fontSize: 13 }}>No projects in this folder.</p>
      ) : (
        <ProjectList projects={projects} folders={folders} userId={userId} confirm={confirm} />
      )}
    </section>
  );
}
