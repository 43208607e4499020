// Query keys of the catalogue's administration, and those of the gear lists it refreshes.
export const catalogKeys = {
  items: ["admin-catalog-items"] as const,
  itemsPage: (search: string, category: string, page: number) => ["admin-catalog-items", search, category, page] as const,
  contributions: ["admin-contributions", "all"] as const,
  contributionsAll: ["admin-contributions"] as const,
  submissions: (status: string) => ["admin-gear-item-submissions", status] as const,
  submissionsAll: ["admin-gear-item-submissions"] as const,
  submissionCounts: ["admin-gear-item-submission-counts"] as const,
  gearContributions: ["gear-contributions"] as const,
  gearConsensus: ["gear-consensus"] as const,
};
