// The query keys of the set view's data.

export const executionStatesPrefix = (projectId: string) => ["shot-execution-state", projectId] as const;
export const executionStatesKey = (projectId: string, dayId: string) => ["shot-execution-state", projectId, dayId] as const;
export const dayBlockStatesKey = (projectId: string, dayId: string) => ["day-block-states", projectId, dayId] as const;
export const setViewPreferencesKey = (projectId: string, userId: string) => ["set-view-preferences", projectId, userId] as const;
export const setViewShotsKey = (projectId: string, dayId: string) => ["set-view-shots", projectId, dayId] as const;
export const SET_VIEW_SCHEDULE_PREFIX = ["set-view-schedule"] as const;
export const setViewScheduleKey = (projectId: string, dayId: string) => ["set-view-schedule", projectId, dayId] as const;

/** What a shot's progress on set also changes: the shot list and the overview's shot widgets. */
export const shotProgressKeys = (projectId: string) =>
  [
    ["shotlist-shots", projectId],
    ["widget", "shot-completion", projectId],
    ["widget", "scene-velocity", projectId],
    ["widget", "efficiency-trend", projectId],
    ["widget", "scene-readiness", projectId],
  ] as const;
