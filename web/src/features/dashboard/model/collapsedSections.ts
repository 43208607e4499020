// The dashboard's collapsed sections as kept in local storage, one entry per user.

export interface CollapsedSections {
  documents: boolean;
  projects: boolean;
}

export const EXPANDED: CollapsedSections = { documents: false, projects: false };

export const collapsedSectionsKey = (userId: string | undefined) => `rk-dashboard-sections-collapsed:${userId ?? "anon"}`;

/** Only a stored true collapses a section; anything unreadable leaves both expanded. */
export function parseCollapsedSections(stored: string | null): CollapsedSections {
  if (stored === null) return EXPANDED;
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return EXPANDED;
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) return EXPANDED;
  const record = value as Record<string, unknown>;
  return { documents: record.documents === true, projects: record.projects === true };
}
