// "Switch project": other projects of the active workspace, from the cached projects list.
import { CommandGroup, CommandItem } from "@/components/ui/command";
import { Icon } from "@/components/icons/Icon";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { projectsInWorkspace } from "@/features/projects/model/projectLists";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { switchProjectChoices } from "../model/switchProjects";

export function SwitchProjectGroup({ currentProjectId, onPick }: { currentProjectId: string; onPick: (route: string) => void }) {
  const { currentWorkspace, memberWorkspaceIds } = useActiveWorkspace();
  const { projects } = useProjects();
  const choices = switchProjectChoices(projectsInWorkspace(projects, currentWorkspace, memberWorkspaceIds), currentProjectId);
  if (choices.length === 0) return null;
  return (
    <CommandGroup heading="Switch project">
      {choices.map((project) => (
        <CommandItem key={project.id} value={`project:${project.id}`} onSelect={() => onPick(`/project/${project.id}`)}>
          <Icon name="folder" size="sm" />
          <span className="flex-1 truncate">{project.title || "Untitled project"}</span>
          <Icon name="chevron-right" size="sm" className="text-muted-foreground" />
        </CommandItem>
      ))}
    </CommandGroup>
  );
}
