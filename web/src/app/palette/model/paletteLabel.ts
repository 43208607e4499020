// The island's placeholder line for a project.

const MAX_TITLE = 40;

export function paletteSearchLabel(title: string | null | undefined): string {
  const trimmed = title?.trim() ?? "";
  if (!trimmed) return "Search project…";
  return trimmed.length > MAX_TITLE ? `Search ${trimmed.slice(0, MAX_TITLE).trimEnd()}…` : `Search ${trimmed}`;
}
