// A picked or dropped script file replaces the whole screenplay: the file is read and counted
// first, so a file that cannot be read changes nothing, and the text it replaces is kept as a
// version before the editor's document is swapped. Import never appends.
import { toast } from "sonner";

import type { FlushResult } from "../editor/scriptDocSource";
import { blocksToFountain } from "../model/blocksToFountain";
import { fdxToBlocks } from "../model/fdxBlocks";
import { splitFountainTitlePage } from "../model/fountainTitlePage";
import { parseFountain, type ScriptBlock } from "../model/parseFountain";
import type { TitlePage } from "../model/titlePage";
import { importFailure } from "./importErrors";
import { reportImportError } from "./reportImportError";

export const LOCKED_IMPORT_MESSAGE = "Script is locked for shooting. Unlock to import files";
export const PDF_EXTRACTING_MESSAGE = "Extracting text from PDF…";
export const PDF_IMPORT_TOAST_ID = "pdf-import";
export const BEFORE_IMPORT_SNAPSHOT = { name: "Before import", origin: "import" } as const;

/** The editor handle's part that an import uses. */
export interface ImportEditor {
  importFountain(text: string): void;
  importFdx(xml: string): void;
  /** Whether the stored document has loaded; an import before it would be merged into it. */
  isContentReady(): boolean;
  flush(): Promise<FlushResult>;
}

export interface ScriptImportTarget {
  /** The mounted editor, or null while it is not there. */
  editor: ImportEditor | null;
  locked: boolean;
  /** The script's text before the import (the page text, else the stored text). */
  previousText: string | null | undefined;
  setPageText: (text: string) => void;
  /** Replaces the screenplay's title page with the one the file opens with. */
  setTitlePage: (page: TitlePage) => void;
  /** Keeps the stored text as a version of the script (take_script_snapshot). */
  takeSnapshot: (name: string, origin: string) => Promise<void>;
}

interface ReadFile {
  blocks: ScriptBlock[];
  /** Replaces the editor's document with the file. */
  replace: (editor: ImportEditor) => void;
  /** The page's copy of the script text afterwards. */
  pageText: string;
  /** The file's own title page, when it has one. */
  titlePage: TitlePage | null;
}

export function fileExtension(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot + 1).toLowerCase();
}

// The PDF reader loads with the first PDF import, not with the page.
async function readPdf(file: File): Promise<ReadFile> {
  const { extractPdfBlocks } = await import("./extractPdfText");
  toast.loading(PDF_EXTRACTING_MESSAGE, { id: PDF_IMPORT_TOAST_ID });
  try {
    const blocks = await extractPdfBlocks(new Uint8Array(await file.arrayBuffer()));
    const text = blocksToFountain(blocks);
    return { blocks, replace: (editor) => editor.importFountain(text), pageText: text, titlePage: null };
  } finally {
    toast.dismiss(PDF_IMPORT_TOAST_ID);
  }
}

async function readScriptFile(file: File): Promise<ReadFile> {
  const extension = fileExtension(file.name);
  if (extension === "pdf") return readPdf(file);
  const text = await file.text();
  if (extension === "fdx") {
    const blocks = fdxToBlocks(text);
    return { blocks, replace: (editor) => editor.importFdx(text), pageText: blocksToFountain(blocks), titlePage: null };
  }
  // The title page goes to the title page panel; only the script after it is counted and kept.
  const { titlePage, body } = splitFountainTitlePage(text);
  return { blocks: parseFountain(body), replace: (editor) => editor.importFountain(text), pageText: body, titlePage };
}

// The stored text becomes a version first; the editor's pending changes are written before, so
// the version holds what the user saw.
async function keepPreviousText(editor: ImportEditor, target: ScriptImportTarget): Promise<void> {
  if (!target.previousText?.trim()) return;
  const flushed = await editor.flush();
  if (!flushed.ok && flushed.reason !== "no-writer") throw importFailure("flushFailed", flushed.reason);
  try {
    await target.takeSnapshot(BEFORE_IMPORT_SNAPSHOT.name, BEFORE_IMPORT_SNAPSHOT.origin);
  } catch (error) {
    throw importFailure("snapshotFailed", error);
  }
}

export function importedMessage(fileName: string, count: number): string {
  return `Imported ${fileName}: ${count} ${count === 1 ? "element" : "elements"}`;
}

/** Imports the file into the screenplay; false when it was refused or failed (and said so). */
export async function importScriptFile(file: File, target: ScriptImportTarget): Promise<boolean> {
  if (target.locked) {
    toast.error(LOCKED_IMPORT_MESSAGE);
    return false;
  }
  try {
    const read = await readScriptFile(file);
    if (!read.blocks.length) throw importFailure("noContent");
    const { editor } = target;
    if (!editor || !editor.isContentReady()) throw importFailure("editorNotReady");
    await keepPreviousText(editor, target);
    read.replace(editor);
    target.setPageText(read.pageText);
    if (read.titlePage) target.setTitlePage(read.titlePage);
    toast.success(importedMessage(file.name, read.blocks.length));
    return true;
  } catch (error) {
    reportImportError(error, { fileName: file.name });
    return false;
  }
}
