// The order of the slash menu: fixed groups, a preferred order inside each, and everything else
// after the listed entries of its group (kit entries under Advanced, ours under Reelmark).
export const SLASH_GROUPS = ["Headings", "Basic Blocks", "Advanced", "Media", "Reelmark"] as const;

const PREFERRED: Record<(typeof SLASH_GROUPS)[number], readonly string[]> = {
  Headings: [
    "heading",
    "heading_2",
    "heading_3",
    "heading_4",
    "heading_5",
    "heading_6",
    "toggle_heading",
    "toggle_heading_2",
    "toggle_heading_3",
  ],
  "Basic Blocks": ["paragraph", "quote", "toggle_list", "bullet_list", "numbered_list", "check_list", "code_block", "divider"],
  Advanced: ["table"],
  Media: ["reelmark:image", "video", "audio", "file"],
  Reelmark: ["emoji", "reelmark:callout", "reelmark:toggle", "reelmark:embed"],
};

export interface OrderedEntry {
  key: string;
  title: string;
  aliases?: readonly string[];
}

function placeOf(key: string): { group: number; rank: number } {
  for (const [group, name] of SLASH_GROUPS.entries()) {
    const rank = PREFERRED[name].indexOf(key);
    if (rank >= 0) return { group, rank };
  }
  return {
    group: key.startsWith("reelmark:") ? SLASH_GROUPS.indexOf("Reelmark") : SLASH_GROUPS.indexOf("Advanced"),
    rank: Number.MAX_SAFE_INTEGER,
  };
}

export const slashGroupOf = (key: string) => SLASH_GROUPS[placeOf(key).group]!;

/** The entries matching the query, ordered by group, then preference, then as produced. */
export function orderSlashEntries<T extends OrderedEntry>(entries: readonly T[], query: string): T[] {
  const needle = query.toLowerCase();
  return entries
    .map((entry, index) => ({ entry, index, ...placeOf(entry.key) }))
    .filter(({ entry }) => [entry.title, ...(entry.aliases ?? [])].some((text) => text.toLowerCase().includes(needle)))
    .sort((a, b) => a.group - b.group || a.rank - b.rank || a.index - b.index)
    .map(({ entry }) => entry);
}
