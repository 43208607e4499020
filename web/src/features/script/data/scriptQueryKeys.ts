// The query keys of a project's script. Both script hooks live under ["project-script",
// projectId], so one invalidation of that prefix refreshes the text and the parsed scenes; each
// keeps its own key below it, since their data have different shapes.
export const projectScriptKey = (projectId: string | null | undefined, scriptId?: string | null) =>
  scriptId ? (["project-script", projectId ?? "", scriptId] as const) : (["project-script", projectId ?? ""] as const);

export const parsedProjectScriptKey = (projectId: string | null | undefined) => ["project-script", projectId ?? "", "parsed"] as const;

export const allScriptLinksKey = (projectId: string | null | undefined) => ["all-script-links", projectId ?? ""] as const;
