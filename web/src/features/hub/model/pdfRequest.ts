// What an exporting page hands the PDF client, and the request the client sends to generate-pdf.
import type { BrandData } from "./brandData";
import { projectPdfFileName } from "./exportFileName";

export type PdfOrientation = "portrait" | "landscape";
export type PdfPageSize = "letter" | "a4";

/** The capture an export belongs to: its PDF is handed over instead of saved (see pdfCapture). */
export interface PdfCaptureTarget {
  receive(blob: Blob): void;
}

export interface GeneratePdfArgs {
  templateType: string;
  /** The template's content; data.project.name (or title) names the file. */
  data: Record<string, unknown>;
  filename?: string;
  /** The download keeps `filename` as given instead of the name made from data's project. */
  exactFileName?: boolean;
  orientation: PdfOrientation;
  pageSize?: PdfPageSize;
  /** The kind in the file name, in place of the template's own. */
  docTypeLabel?: string;
  brandData?: BrandData;
  projectId?: string | null;
  /** Set only by a task run inside capturePdf, which passes its capture on to its exports. */
  capture?: PdfCaptureTarget;
}

export interface PdfRequestBody {
  templateType: string;
  data: Record<string, unknown>;
  orientation: PdfOrientation;
  pageSize?: PdfPageSize;
  projectId: string | null;
}

/** The browser's IANA time zone, or undefined when it gives none. */
export function browserTimeZone(): string | undefined {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || undefined;
  } catch {
    return undefined;
  }
}

export function buildPdfRequestBody(args: GeneratePdfArgs, timeZone: string | undefined): PdfRequestBody {
  const data: Record<string, unknown> = { ...args.data };
  if (args.brandData) data.companyBranding = args.brandData;
  const zone = typeof args.data.exportTimeZone === "string" && args.data.exportTimeZone !== "" ? args.data.exportTimeZone : timeZone;
  if (zone) data.exportTimeZone = zone;
  else delete data.exportTimeZone;
  return {
    templateType: args.templateType,
    data,
    orientation: args.orientation,
    ...(args.pageSize ? { pageSize: args.pageSize } : {}),
    projectId: args.projectId ?? null,
  };
}

/** The downloaded file's name: the caller's when exact, else the project's, else the caller's, else one made from the type. */
export function pdfDownloadName(args: GeneratePdfArgs, nowMs: number): string {
  if (args.exactFileName && args.filename) return args.filename;
  return (
    projectPdfFileName(args.templateType, args.data, args.docTypeLabel) ?? (args.filename || `${args.templateType}-export-${nowMs}.pdf`)
  );
}

const COUNTED_LISTS: Readonly<Record<string, readonly string[]>> = {
  shotlist: ["shots"],
  storyboard: ["shots"],
  "camera-report": ["shots"],
  gearlist: ["gear"],
  "equipment-packages": ["packages"],
  peoplelist: ["cast", "crew"],
  schedule: ["days"],
  "document-boards": ["documents"],
};

/** How many items the export carries, for analytics; undefined when the template counts none. */
export function exportAssetCount(templateType: string, data: Record<string, unknown>): number | undefined {
  const counted = (Object.hasOwn(COUNTED_LISTS, templateType) ? COUNTED_LISTS[templateType] : undefined) ?? [];
  const lists = counted.map((key) => data[key]).filter(Array.isArray);
  return lists.length === 0 ? undefined : lists.reduce((sum, list) => sum + list.length, 0);
}
