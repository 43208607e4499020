// The query keys of the call sheets' data.

export const callsheetsKey = (projectId: string) => ["callsheets", projectId] as const;
export const callsheetVersionsKey = (callsheetId: string) => ["callsheet-versions", callsheetId] as const;
export const callsheetLayoutKey = (callsheetId: string) => ["callsheet-layout", callsheetId] as const;
export const callsheetShotsKey = (projectId: string) => ["callsheet-schedule-shots", projectId] as const;
export const callsheetCrewKey = (projectId: string) => ["project-crew-callsheet", projectId] as const;
export const callsheetCastKey = (projectId: string) => ["project-cast-callsheet", projectId] as const;
export const nextShootDayKey = (projectId: string, date: string) => ["next-shoot-day", projectId, date] as const;
export const nextDayShotsKey = (dayId: string) => ["next-day-schedule-shots", dayId] as const;
export const callsheetUserBrandKey = ["callsheet-user-brand"] as const;
export const callsheetSharesKey = (callsheetId: string) => ["callsheet-shares", callsheetId] as const;
export const callsheetRecipientsKey = (linkIds: readonly string[]) => ["callsheet-email-recipients", linkIds] as const;
export const callsheetConfirmationOverviewKey = (projectId: string) => ["callsheet-confirmation-overview", projectId] as const;
export const sharedCallsheetKey = (token: string) => ["shared-callsheet", token] as const;
export const callsheetExportProjectKey = (projectId: string) => ["callsheet-export-project", projectId] as const;
export const callsheetExportKey = (callsheetId: string) => ["callsheet-export", callsheetId] as const;
export const callsheetExportDayKey = (dayId: string) => ["callsheet-export-shootday", dayId] as const;
export const callsheetExportCrewKey = (projectId: string) => ["callsheet-export-crew", projectId] as const;
export const callsheetExportCastKey = (projectId: string) => ["callsheet-export-cast", projectId] as const;
export const callsheetExportShotsKey = (projectId: string) => ["callsheet-export-shots", projectId] as const;
export const callsheetExportScenesKey = (projectId: string) => ["callsheet-export-scenes", projectId] as const;
