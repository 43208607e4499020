// The query keys of the schedule's data, shared with the call sheets, people pages and exports.

export const shootDaysKey = (projectId: string) => ["shoot-days", projectId] as const;
export const shootDayDetailKey = (dayId: string) => ["shoot-day-detail", dayId] as const;
export const dayTimelineStripsKey = (dayId: string) => ["day-timeline-strips", dayId] as const;
export const dayTimelineEventsKey = (dayId: string) => ["day-timeline-events", dayId] as const;
export const dayTimelineAssignmentsKey = (dayId: string) => ["day-timeline-shot-assignments", dayId] as const;
export const DAY_TIMELINE_PREFIXES = [["day-timeline-strips"], ["day-timeline-events"], ["day-timeline-shot-assignments"]] as const;
export const shootDayScenesKey = (projectId: string) => ["shoot-day-scenes", projectId] as const;
export const shootDayShotsKey = (projectId: string) => ["shoot-day-shots", projectId] as const;
export const shootDayEventsKey = (projectId: string) => ["shoot-day-events", projectId] as const;
export const shootDayCastKey = (projectId: string) => ["shoot-day-cast", projectId] as const;
export const shootDayCrewKey = (projectId: string) => ["shoot-day-crew", projectId] as const;
export const shootDayLocationsKey = (projectId: string) => ["shoot-day-locations", projectId] as const;
export const resolvedDayWeatherPrefix = (projectId: string, dayId: string) => ["resolved-day-weather", projectId, dayId] as const;
