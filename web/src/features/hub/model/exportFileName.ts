// The one rule for the names of exported files: the name with every run of characters other than
// letters and digits (of any script) turned into one hyphen, a hyphen, the export's kind and the
// extension. A name with no letters or digits at all becomes "export".
import { pdfFileKind } from "./pdfTemplates";

const NOT_LETTER_OR_DIGIT = /[^\p{L}\p{N}]+/gu;

/** The name with every run of characters other than letters and digits as one hyphen; "export" when none are left. */
export function fileStem(name: string): string {
  const stem = name
    .trim()
    .replace(NOT_LETTER_OR_DIGIT, "-")
    .replace(/^-+|-+$/g, "");
  return stem === "" ? "export" : stem;
}

export function exportFileName(name: string, kind: string, extension = "pdf"): string {
  return `${fileStem(name)}-${kind}.${extension}`;
}

function textOf(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** The project an export's data names (project.name, else project.title), if any. */
export function exportedProjectName(data: Record<string, unknown>): string | undefined {
  const project = data.project;
  if (typeof project !== "object" || project === null) return undefined;
  const { name, title } = project as { name?: unknown; title?: unknown };
  return textOf(name) ?? textOf(title);
}

/** The file name of a PDF whose data names its project; undefined when it names none. */
export function projectPdfFileName(templateType: string, data: Record<string, unknown>, docTypeLabel?: string): string | undefined {
  const name = exportedProjectName(data);
  if (name === undefined) return undefined;
  return exportFileName(name, textOf(docTypeLabel) ?? pdfFileKind(templateType) ?? templateType);
}
