// The project id under which the project shell serves the preset sandbox's sample project.
export const PRESET_PROJECT_ID = "00000000-0000-0000-0000-000000000000";
