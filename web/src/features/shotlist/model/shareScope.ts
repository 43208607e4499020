// Which scenes a public link of the shot list shows, as stored in the link's filter_config.

export type ShotlistShareScope =
  | { filterMode: "all" }
  | { filterMode: "int" }
  | { filterMode: "ext" }
  | { filterMode: "time_of_day"; timeOfDay?: string }
  | { filterMode: "custom"; selectedSceneIds: string[] };

export const TIME_OF_DAY_OPTIONS = ["Day", "Night", "Dusk", "Dawn"] as const;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

export function parseShotlistShareScope(stored: unknown): ShotlistShareScope {
  if (!isRecord(stored)) return { filterMode: "all" };
  switch (stored.filterMode) {
    case "int":
    case "ext":
      return { filterMode: stored.filterMode };
    case "time_of_day":
      return typeof stored.timeOfDay === "string"
        ? { filterMode: "time_of_day", timeOfDay: stored.timeOfDay }
        : { filterMode: "time_of_day" };
    case "custom": {
      const ids = Array.isArray(stored.selectedSceneIds) ? stored.selectedSceneIds : [];
      return { filterMode: "custom", selectedSceneIds: ids.filter((id): id is string => typeof id === "string") };
    }
    default:
      return { filterMode: "all" };
  }
}

export function serialiseShotlistShareScope(scope: ShotlistShareScope): Record<string, unknown> {
  switch (scope.filterMode) {
    case "all":
      return {};
    case "custom":
      return { filterMode: "custom", selectedSceneIds: [...(scope.selectedSceneIds ?? [])] };
    case "time_of_day":
      return scope.timeOfDay === undefined ? { filterMode: "time_of_day" } : { filterMode: "time_of_day", timeOfDay: scope.timeOfDay };
    default:
      return { filterMode: scope.filterMode };
  }
}

export function describeShotlistShareScope(scope: ShotlistShareScope): string {
  switch (scope.filterMode) {
    case "int":
      return "INT only";
    case "ext":
      return "EXT only";
    case "time_of_day":
      return scope.timeOfDay ? `Time: ${scope.timeOfDay}` : "Time of day";
    case "custom": {
      const count = scope.selectedSceneIds.length;
      return `${count} ${count === 1 ? "scene" : "scenes"}`;
    }
    default:
      return "All scenes";
  }
}
