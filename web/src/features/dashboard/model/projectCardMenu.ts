// Which entries a project card's "More" menu holds, in order: the owner manages the project, a
// collaborator may only leave it.

export type ProjectMenuEntry = "rename" | "replace-cover" | "remove-cover" | "add-cover" | "unarchive" | "archive" | "leave" | "delete";

export const PROJECT_MENU_LABELS: Readonly<Record<ProjectMenuEntry, string>> = {
  rename: "Rename",
  "replace-cover": "Replace cover",
  "remove-cover": "Remove cover",
  "add-cover": "Add cover",
  unarchive: "Unarchive",
  archive: "Archive",
  leave: "Leave project",
  delete: "Delete permanently",
};

export const DESTRUCTIVE_ENTRIES: ReadonlySet<ProjectMenuEntry> = new Set(["archive", "leave", "delete"]);

export function projectMenuEntries({
  isOwner,
  archived,
  hasCover,
}: {
  isOwner: boolean;
  archived: boolean;
  hasCover: boolean;
}): ProjectMenuEntry[] {
  if (!isOwner) return ["leave"];
  const cover: ProjectMenuEntry[] = hasCover ? ["replace-cover", "remove-cover"] : ["add-cover"];
  return ["rename", ...cover, archived ? "unarchive" : "archive", ...(archived ? (["delete"] as const) : [])];
}
