// Query keys of the short links, shared with the announcements editor, whose read-more links are
// short links too.
export const shortLinkKeys = {
  all: ["admin-short-links"] as const,
  search: (search: string) => ["admin-short-links", search] as const,
};
