// The time format in scope: the user's preference app-wide, a project's own format inside it.
import { useQueryClient } from "@tanstack/react-query";
import { createContext, useCallback, useContext, type ReactNode } from "react";

import { useAuth } from "../auth/AuthProvider";
import { useDisplayPreferences } from "../preferences/displayPreferences";
import { DEFAULT_TIME_FORMAT, formatTimeOfDay, resolveTimeFormat, type TimeFormat } from "./timeFormat";

export const TimeFormatContext = createContext<TimeFormat>(DEFAULT_TIME_FORMAT);

export function TimeFormatProvider({ children }: { children: ReactNode }) {
  const { timeFormat } = useDisplayPreferences();
  return <TimeFormatContext.Provider value={timeFormat}>{children}</TimeFormatContext.Provider>;
}

export function useTimeFormat(): TimeFormat {
  return useContext(TimeFormatContext);
}

// The project's `time_format` from the cached project list, against the format in scope.
export function useProjectTimeFormat(projectId: string | null | undefined): TimeFormat {
  const inScope = useTimeFormat();
  const { user } = useAuth();
  const projects = useQueryClient().getQueryData<{ id: string; time_format?: string | null }[]>(["projects", user?.id]);
  const project = Array.isArray(projects) ? projects.find((row) => row.id === projectId) : undefined;
  return resolveTimeFormat(project?.time_format, inScope);
}

export function ProjectTimeFormatScope({ projectId, children }: { projectId: string | null | undefined; children: ReactNode }) {
  const format = useProjectTimeFormat(projectId);
  return <TimeFormatContext.Provider value={format}>{children}</TimeFormatContext.Provider>;
}

export function useTimeFormatter(): (value: unknown) => string {
  const format = useTimeFormat();
  return useCallback((value: unknown) => formatTimeOfDay(value, format), [format]);
}
