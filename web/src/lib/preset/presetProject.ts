// The project id under which the project shell serves the preset sandbox's sample project.
export const PRESET_PROJECT_ID = "00000000-0000-0000-0000-000000000000";

/** Whether a project id names a project of the backend: given, and not the sandbox's sample. */
export const isBackendProject = (projectId: string | undefined): projectId is string =>
  typeof projectId === "string" && projectId !== "" && projectId !== PRESET_PROJECT_ID;
