// A list of project rows.
import type { ConfirmQuestion } from "../../workspaces/components/ConfirmDialog";
import type { Project, ProjectFolder } from "../model/project";
import { ProjectRow } from "./ProjectRow";

export interface ProjectListProps {
  projects: readonly Project[];
  folders: readonly ProjectFolder[];
  userId: string | undefined;
  confirm(question: ConfirmQuestion): void;
}

export function ProjectList({ projects, folders, userId, confirm }: ProjectListProps) {
  return (
    <ul style={{ listStyle: "none", margin: 0, padding: 0 }}>
      {projects.map((project) => (
        <ProjectRow key={project.id} project={project} folders={folders} isOwner={project.user_id === userId} confirm={confirm} />
      ))}
    </ul>
  );
}
