// The query keys of camera reports.
export const cameraReportsKey = (projectId: string) => ["camera-reports", projectId] as const;
export const cameraReportKey = (reportId: string, projectId: string) => ["camera-report", reportId, projectId] as const;
export const projectScenesShotsKey = (projectId: string) => ["project-scenes-shots", projectId] as const;
