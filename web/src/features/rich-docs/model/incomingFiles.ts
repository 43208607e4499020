// Which dropped or picked files become documents, and how: Word documents and spreadsheets are
// converted into rich documents, decks go to the slides import, PNG, JPEG and PDF files are
// stored as file documents.
export const IMPORT_ACCEPT =
  ".docx,.pptx,.xlsx,.xls,.csv,application/vnd.openxmlformats-officedocument.wordprocessingml.document,application/vnd.openxmlformats-officedocument.presentationml.presentation,application/vnd.openxmlformats-officedocument.spreadsheetml.sheet,application/vnd.ms-excel,text/csv";
export const UPLOAD_ACCEPT = ".png,.jpg,.jpeg,.pdf,image/png,image/jpeg,application/pdf";
export const INCOMING_ACCEPT = `${IMPORT_ACCEPT},${UPLOAD_ACCEPT}`;
export const ACCEPTED_FILE_SUMMARY = "DOCX, PPTX, XLSX, XLS, CSV, PNG, JPEG or PDF";

export type ImportableType = "docx" | "xlsx" | "pptx";

const UPLOAD_TYPES: Readonly<Record<string, string>> = { png: "image/png", jpg: "image/jpeg", jpeg: "image/jpeg", pdf: "application/pdf" };
const UPLOAD_MIME_TYPES = new Set(["image/png", "image/jpeg", "application/pdf"]);

function extensionOf(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot + 1).toLowerCase();
}

export function detectImportableType(file: File): ImportableType | null {
  const extension = extensionOf(file.name);
  if (extension === "docx") return "docx";
  if (extension === "xlsx" || extension === "xls" || extension === "csv") return "xlsx";
  if (extension === "pptx") return "pptx";
  return null;
}

export function isUploadableFile(file: File): boolean {
  return UPLOAD_MIME_TYPES.has(file.type) || Object.hasOwn(UPLOAD_TYPES, extensionOf(file.name));
}

export function withUploadMimeType(file: File): File {
  if (UPLOAD_MIME_TYPES.has(file.type)) return file;
  const type = UPLOAD_TYPES[extensionOf(file.name)];
  return type ? new File([file], file.name, { type, lastModified: file.lastModified }) : file;
}

export function classifyIncomingFile(file: File): "import" | "upload" | "unsupported" {
  if (detectImportableType(file)) return "import";
  return isUploadableFile(file) ? "upload" : "unsupported";
}

export function unsupportedFilesMessage(files: readonly File[]): string {
  const what = files.length === 1 ? files[0]!.name : `${files.length} files`;
  return `Cannot add ${what}. Use ${ACCEPTED_FILE_SUMMARY}.`;
}

export interface IncomingFilePlan {
  importable: File[];
  uploadable: File[];
  unsupported: File[];
  refusal: string | null;
  navigateAfterImport: boolean;
  isEmpty: boolean;
}

export function planIncomingFiles(files: readonly File[]): IncomingFilePlan {
  const importable: File[] = [];
  const uploadable: File[] = [];
  const unsupported: File[] = [];
  for (const file of files) {
    const kind = classifyIncomingFile(file);
    if (kind === "import") importable.push(file);
    else if (kind === "upload") uploadable.push(withUploadMimeType(file));
    else unsupported.push(file);
  }
  return {
    importable,
    uploadable,
    unsupported,
    refusal: unsupported.length > 0 ? unsupportedFilesMessage(unsupported) : null,
    navigateAfterImport: importable.length === 1 && uploadable.length === 0,
    isEmpty: importable.length === 0 && uploadable.length === 0,
  };
}

// The name without its last extension, trimmed; "Untitled" when nothing is left.
export function titleFromFileName(name: string): string {
  const dot = name.lastIndexOf(".");
  const title = (dot < 0 ? name : name.slice(0, dot)).trim();
  return title === "" ? "Untitled" : title;
}
