// The combined export of a project: which documents it can join, what each part says on the
// cover, and where each part starts in the joined file.
import type { CallsheetLayout } from "@/features/callsheets/model/layout";
import type { CallsheetLiveData } from "@/features/callsheets/model/liveData";
import { scriptPdfRequest, type ExportScriptPdfOptions } from "@/features/script/export/scriptPdfRequest";
import type { TimeFormat } from "@/lib/time/timeFormat";
import type { BrandData } from "./brandData";
import { exportFileName } from "./exportFileName";
import type { GeneratePdfArgs, PdfOrientation, PdfPageSize } from "./pdfRequest";

export const COMBINE_SECTION_TYPES = ["callsheet", "schedule", "shotlist", "gear", "script"] as const;
export type CombineSectionType = (typeof COMBINE_SECTION_TYPES)[number];

export const COMBINE_SECTION_LABELS: Readonly<Record<CombineSectionType, string>> = {
  callsheet: "Callsheet",
  schedule: "Shooting schedule",
  shotlist: "Shot list",
  gear: "Gear list",
  script: "Script",
};

export const isCombineSectionType = (value: unknown): value is CombineSectionType =>
  typeof value === "string" && (COMBINE_SECTION_TYPES as readonly string[]).includes(value);

export const PUBLISH_CALLSHEET_FIRST = "Publish the callsheet first to include it";
/** A version published before call sheets froze their layout cannot be drawn again. */
export const REPUBLISH_CALLSHEET = "Republish the callsheet to include it";

const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** What each part says of itself on the cover. */
export const coverEntryOf = {
  callsheet: () => ({ label: "Call Sheet", descriptor: "Roster, schedule, locations" }),
  schedule: (days: number) => ({ label: "Schedule", descriptor: `Compact, ${counted(days, "day", "days")}` }),
  shotlist: (shots: number) => ({ label: "Shot List", descriptor: `Storyboard cards, ${counted(shots, "shot", "shots")}` }),
  gear: (items: number) => ({ label: "Gear List", descriptor: `${counted(items, "item", "items")} by category` }),
  script: () => ({ label: "Script", descriptor: "Screenplay" }),
} as const;

export interface CoverEntry {
  label: string;
  descriptor: string;
}

/** A part that renders through the PDF service like any other export of its page. */
export interface RequestJob {
  kind: "request";
  request: Omit<GeneratePdfArgs, "capture">;
}

/** The screenplay, rendered through its own export's request. */
export interface ScriptJob {
  kind: "script";
  rawContent: string;
  filename: string;
  scriptOptions: ExportScriptPdfOptions;
}

/** A published call sheet, drawn by the call sheet's own document exporter. */
export interface CallsheetJob {
  kind: "callsheet";
  layout: CallsheetLayout;
  liveData: CallsheetLiveData;
  brandData: BrandData | null;
  timeFormat: TimeFormat;
  /** The project the part is recorded under in the export history. */
  projectId: string | null;
}

export type CombineJob = RequestJob | CallsheetJob | ScriptJob;

export interface RenderOptions {
  pageSize: PdfPageSize;
  orientation: PdfOrientation;
  exportedBy: string;
  /** The script's own export stamps its date as "yyyy-MM-dd". */
  scriptExportDate: string;
}

/** The PDF service request of one part, at the combined export's page size and orientation. */
export function combineJobRequest(job: RequestJob | ScriptJob, options: RenderOptions): Omit<GeneratePdfArgs, "capture"> {
  if (job.kind === "script") {
    // The script prints portrait only; its own request keeps that.
    return scriptPdfRequest(
      job.rawContent,
      job.filename,
      { ...job.scriptOptions, pageSize: options.pageSize },
      { exportDate: options.scriptExportDate, exportedBy: options.exportedBy },
    );
  }
  return {
    ...job.request,
    data: { ...job.request.data, exportedBy: options.exportedBy },
    pageSize: options.pageSize,
    orientation: options.orientation,
  };
}

export type SectionResult =
  | { status: "ready"; job: CombineJob; cover: CoverEntry }
  /** present: the project has such a document, which cannot be included yet (the hint says why). */
  | { status: "skip"; present: boolean; hint?: string };

export interface CombineContext {
  projectId: string;
  brand: BrandData | undefined;
  projectTitle: string;
  callsheetId: string | null;
  timeFormat: "12h" | "24h";
}

export interface CombineItem {
  type: CombineSectionType;
  selectable: boolean;
  checked: boolean;
  hint?: string;
}

/** The list the section shows: ready parts (the page's own one checked) and present but blocked ones. */
export function combineItems(
  results: Readonly<Record<CombineSectionType, SectionResult>>,
  currentDocType: string | undefined,
): CombineItem[] {
  const items: CombineItem[] = [];
  for (const type of COMBINE_SECTION_TYPES) {
    const result = results[type];
    if (result.status === "ready") items.push({ type, selectable: true, checked: type === currentDocType });
    else if (result.present) items.push({ type, selectable: false, checked: false, hint: result.hint });
  }
  return items;
}

/** Swaps an item with its neighbour; a move past either end changes nothing. */
export function moveItem<T>(items: readonly T[], index: number, by: -1 | 1): T[] {
  const target = index + by;
  if (index < 0 || index >= items.length || target < 0 || target >= items.length) return [...items];
  const next = [...items];
  next.splice(target, 0, ...next.splice(index, 1));
  return next;
}

export const selectedTypes = (items: readonly CombineItem[]) =>
  items.filter((item) => item.selectable && item.checked).map((item) => item.type);

/** The script prints portrait only, so a selection holding it does. */
export const effectiveOrientation = (chosen: PdfOrientation, selection: readonly CombineSectionType[]): PdfOrientation =>
  selection.includes("script") ? "portrait" : chosen;

export function combinedFileName(title: string): string {
  return exportFileName(title.trim() === "" ? "project" : title, "combined");
}

/**
 * Where each part starts and how many pages the file has, behind a cover of `coverPages` pages.
 * Counting the cover's real length keeps the contents right when a long contents list spills
 * onto a second page.
 */
export function bundlePageNumbers(coverPages: number, partPages: readonly number[]): { startPages: number[]; totalPages: number } {
  const startPages: number[] = [];
  let next = coverPages + 1;
  for (const pages of partPages) {
    startPages.push(next);
    next += pages;
  }
  return { startPages, totalPages: next - 1 };
}

/** The cover's entries with their start pages, behind a cover of `coverPages` pages. */
export function coverEntries(coverPages: number, parts: readonly { cover: CoverEntry; pages: number }[]) {
  const { startPages, totalPages } = bundlePageNumbers(
    coverPages,
    parts.map((part) => part.pages),
  );
  return { entries: parts.map((part, index) => ({ ...part.cover, startPage: startPages[index] ?? 0 })), totalPages };
}

export interface BundleCoverInput {
  projectTitle: string;
  pageSize: PdfPageSize;
  orientation: PdfOrientation;
  entries: readonly (CoverEntry & { startPage: number })[];
  totalPages: number;
  exportedBy: string;
  brand: BrandData | undefined;
  exportDate: string;
  projectId: string | null;
}

export function bundleCoverRequest(input: BundleCoverInput): Omit<GeneratePdfArgs, "capture"> {
  return {
    templateType: "bundle-cover",
    data: {
      project: { name: input.projectTitle },
      exportedBy: input.exportedBy,
      exportDate: input.exportDate,
      bundle: {
        sizeLabel: input.pageSize === "a4" ? "A4" : "US Letter",
        orientationLabel: input.orientation,
        docCount: input.entries.length,
        totalPages: input.totalPages,
        entries: input.entries,
      },
    },
    filename: combinedFileName(input.projectTitle),
    orientation: input.orientation,
    pageSize: input.pageSize,
    brandData: input.brand,
    projectId: input.projectId,
  };
}

/** The success toast of a combined export. */
export function combinedExportedText(jobs: number, failed: number): string {
  if (failed > 0) return `Exported. ${failed} ${failed === 1 ? "document" : "documents"} could not be added.`;
  return jobs > 1 ? "Combined PDF exported" : "PDF exported";
}
