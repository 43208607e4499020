// Query keys of the console, so pages that change a figure can refresh every page that shows it.
export const adminKeys = {
  overview: (days: number, includeTest: boolean) => ["admin_overview_stats", days, includeTest] as const,
  overviewAll: ["admin_overview_stats"] as const,
  usersAll: ["admin_users"] as const,
};
