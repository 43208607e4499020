// Query keys of the live feed's owner controls.
export const activeFeedKey = (dayId: string) => ["live-feed", dayId] as const;
export const liveFeedDaysKey = (projectId: string) => ["live-feed-days", projectId] as const;
