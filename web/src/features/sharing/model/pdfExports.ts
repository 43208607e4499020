// A project's export history: one row per rendered PDF, grouped by kind, and the words the
// history shows for them.
import { BLOCK_DOCUMENT_TEMPLATE } from "@/features/hub/model/pdfTemplates";

export interface PdfExportRow {
  id: string;
  project_id: string | null;
  page_type: string;
  page_size: string | null;
  orientation: string | null;
  detail_level: string | null;
  backend: string | null;
  document_title: string | null;
  is_test: boolean;
  exported_by_name: string | null;
  created_by: string | null;
  created_at: string;
}

export interface PdfExportGroup {
  pageType: string;
  latest: PdfExportRow;
  renderCount: number;
  firstAt: string;
  lastAt: string;
}

const PAGE_TYPE_LABELS: Readonly<Record<string, string>> = {
  shotlist: "Shot list",
  storyboard: "Storyboard",
  gearlist: "Gear list",
  "equipment-packages": "Gear packages",
  peoplelist: "Cast and crew",
  callsheet: "Callsheet",
  "visual-callsheet": "Callsheet",
  "camera-report": "Camera report",
  "document-boards": "Boards",
  script: "Script",
  "rich-document": "Document",
  [BLOCK_DOCUMENT_TEMPLATE]: "Document",
  schedule: "Schedule",
  "bundle-cover": "Combined bundle",
};

export function pdfPageTypeLabel(pageType: string): string {
  const known = PAGE_TYPE_LABELS[pageType];
  if (known) return known;
  const words = pageType.replace(/[-_]+/g, " ").trim();
  return words === "" ? "PDF" : words.charAt(0).toUpperCase() + words.slice(1);
}

/** One group per kind, the most recently exported kind first. */
export function groupPdfExports(rows: readonly PdfExportRow[]): PdfExportGroup[] {
  const groups = new Map<string, PdfExportGroup>();
  for (const row of rows) {
    const group = groups.get(row.page_type);
    if (!group) {
      groups.set(row.page_type, { pageType: row.page_type, latest: row, renderCount: 1, firstAt: row.created_at, lastAt: row.created_at });
      continue;
    }
    group.renderCount += 1;
    if (Date.parse(row.created_at) > Date.parse(group.lastAt)) {
      group.lastAt = row.created_at;
      group.latest = row;
    }
    if (Date.parse(row.created_at) < Date.parse(group.firstAt)) group.firstAt = row.created_at;
  }
  return [...groups.values()].sort((a, b) => Date.parse(b.lastAt) - Date.parse(a.lastAt));
}

export function renderCountText(count: number): string {
  return `${count} render${count === 1 ? "" : "s"}`;
}

function pageSizeText(size: string): string {
  if (size === "a4") return "A4";
  if (size === "letter") return "Letter";
  return size;
}

export function pdfFormatText(row: Pick<PdfExportRow, "page_size" | "orientation" | "detail_level" | "backend">): string {
  return [row.page_size ? pageSizeText(row.page_size) : null, row.orientation, row.detail_level, row.backend]
    .filter((part): part is string => Boolean(part))
    .join(" · ");
}

/** Who exported: the name the service stored, else the creator's display name, else "Unknown". */
export function exportedByText(row: Pick<PdfExportRow, "exported_by_name" | "created_by">, nameOf: (id: string) => string | null): string {
  return row.exported_by_name?.trim() || (row.created_by ? nameOf(row.created_by) : null) || "Unknown";
}
