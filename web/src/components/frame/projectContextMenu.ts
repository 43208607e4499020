// The items a project page adds to the project's right-click menu, below the frame's own.
import { createContext, useContext } from "react";

export interface ProjectContextMenuItem {
  key: string;
  label: string;
  icon: string;
  onSelect(): void;
  destructive?: boolean;
  separatorBefore?: boolean;
}

export interface ProjectContextMenuValue {
  menuItems: readonly ProjectContextMenuItem[];
  setMenuItems(items: readonly ProjectContextMenuItem[]): void;
}

export const ProjectContextMenuContext = createContext<ProjectContextMenuValue | null>(null);

export function useProjectContextMenu(): ProjectContextMenuValue {
  const value = useContext(ProjectContextMenuContext);
  if (!value) throw new Error("useProjectContextMenu must be used inside <ProjectContextMenuProvider>.");
  return value;
}
