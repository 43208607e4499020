// PowerPoint imports as jobs of this page: the file is read and its slides document made before
// the call returns; the pictures are then uploaded to the canvas asset store and the deck stored
// as the document's pending import, which the slides editor lays out on the canvas when the
// document is first opened for editing. Another page or device sees only the document's content.
import { useSyncExternalStore } from "react";
import { toast } from "sonner";

import { uploadSyncAsset } from "@/lib/canvas/syncAssets";
import type { DocumentRow } from "@/features/rich-docs/model/documentRecords";
import { titleFromFileName } from "@/features/rich-docs/model/incomingFiles";
import { createDocument, updateDocumentContent } from "@/features/rich-docs/data/documents";
import type { DeckDescriptor, DeckPicture, ParsedDeck, UploadedPicture } from "../model/pptx/deckModel";
import { deckDescriptor, pictureKey } from "../model/pptx/deckModel";

export type ImportPhase = "creating" | "uploading" | "persisting" | "ready" | "applying" | "success" | "error";

export interface ImportJob {
  documentId: string;
  projectId: string;
  fileName: string;
  title: string;
  phase: ImportPhase;
  progress: number;
  error?: string;
  descriptor?: DeckDescriptor;
}

const SUCCESS_JOB_LIFETIME_MS = 5_000;
const FAILED_JOB_LIFETIME_MS = 8_000;
const READY_TOAST_MS = 12_000;

const jobs = new Map<string, ImportJob>();
const listeners = new Set<() => void>();
// Documents open in an editor of this page, counted: two editors of one document may overlap
// while one unmounts and the next mounts.
const attached = new Map<string, number>();

function changed(): void {
  for (const listener of listeners) listener();
}

function removeLater(documentId: string, after: number): void {
  const job = jobs.get(documentId);
  setTimeout(() => {
    if (jobs.get(documentId) !== job) return;
    jobs.delete(documentId);
    changed();
  }, after);
}

export const getImportJob = (documentId: string): ImportJob | null => jobs.get(documentId) ?? null;

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The document's import job, re-read on every change of the store; null when there is none. */
export function useImportJob(documentId: string): ImportJob | null {
  return useSyncExternalStore(subscribe, () => getImportJob(documentId));
}

/** Marks the document as open in an editor of this page until the returned function is called. */
export function attachImportJob(documentId: string): () => void {
  attached.set(documentId, (attached.get(documentId) ?? 0) + 1);
  let released = false;
  return () => {
    if (released) return;
    released = true;
    const count = (attached.get(documentId) ?? 1) - 1;
    if (count > 0) attached.set(documentId, count);
    else attached.delete(documentId);
  };
}

// Merges into the job, never lowering its progress; a job that is gone stays gone.
function updateJob(documentId: string, patch: Partial<ImportJob>): void {
  const job = jobs.get(documentId);
  if (!job) return;
  jobs.set(documentId, { ...job, ...patch, progress: Math.max(job.progress, patch.progress ?? 0) });
  changed();
}

/** The slides editor laying out the deck: 85 rising to 99 as its shapes are placed. */
export function reportApplyProgress(documentId: string, done: number, total: number): void {
  const ratio = total === 0 ? 1 : done / total;
  updateJob(documentId, { phase: "applying", progress: 85 + Math.round(ratio * 14) });
}

export function completeImportJob(documentId: string): void {
  if (!jobs.has(documentId)) return;
  updateJob(documentId, { phase: "success", progress: 100 });
  removeLater(documentId, SUCCESS_JOB_LIFETIME_MS);
}

export function failImportJob(documentId: string, message: string): void {
  if (!jobs.has(documentId)) return;
  updateJob(documentId, { phase: "error", error: message });
  toast.error(`Import failed: ${message}`);
  removeLater(documentId, FAILED_JOB_LIFETIME_MS);
}

// The picture's natural size as the browser decodes it; 0 x 0 when it cannot.
function naturalSize(blob: Blob): Promise<{ width: number; height: number }> {
  return new Promise((resolve) => {
    const url = URL.createObjectURL(blob);
    const image = new Image();
    const done = (width: number, height: number) => {
      URL.revokeObjectURL(url);
      resolve({ width, height });
    };
    image.onload = () => done(image.naturalWidth, image.naturalHeight);
    image.onerror = () => done(0, 0);
    image.src = url;
  });
}

async function uploadPictures(job: ImportJob, pictures: readonly DeckPicture[]): Promise<Map<string, UploadedPicture>> {
  const uploaded = new Map<string, UploadedPicture>();
  let done = 0;
  await Promise.all(
    pictures.map(async (picture) => {
      try {
        const file = new File([picture.blob], picture.filename, { type: picture.contentType });
        const [url, size] = await Promise.all([uploadSyncAsset(job.projectId, job.documentId, file), naturalSize(picture.blob)]);
        uploaded.set(pictureKey(picture.slideIndex, picture.rId), { url, ...size });
      } catch (error) {
        console.warn("[pptxImport] a picture could not be uploaded; it becomes a placeholder", error);
      }
      done += 1;
      updateJob(job.documentId, { progress: 18 + Math.round((done / Math.max(1, pictures.length)) * 52) });
    }),
  );
  return uploaded;
}

async function finishImport(job: ImportJob, deck: ParsedDeck, navigateToDocument: (documentId: string) => void): Promise<void> {
  try {
    updateJob(job.documentId, { phase: "uploading", progress: 18 });
    const uploaded = await uploadPictures(job, deck.images);
    updateJob(job.documentId, { phase: "persisting", progress: 72 });
    const descriptor = deckDescriptor(deck, uploaded);
    await updateDocumentContent(job.documentId, { pendingPptxImport: descriptor });
    updateJob(job.documentId, { phase: "ready", progress: 85, descriptor });
    if (jobs.has(job.documentId) && !attached.has(job.documentId) && !window.location.pathname.includes(job.documentId)) {
      toast.success("Your slides document has been imported.", {
        duration: READY_TOAST_MS,
        action: { label: "Open", onClick: () => navigateToDocument(job.documentId) },
      });
    }
  } catch (error) {
    failImportJob(job.documentId, (error instanceof Error && error.message) || "unknown error");
  }
}

export interface PptxImportTarget {
  projectId: string;
  folderId: string | null;
  navigateToDocument(documentId: string): void;
}

/** Reads the deck and makes its slides document; the pictures and the deck follow in the background. */
export async function startPptxImport(file: File, { projectId, folderId, navigateToDocument }: PptxImportTarget): Promise<DocumentRow> {
  const { parsePptxToDeck } = await import("../model/pptx/parsePptx");
  const deck = await parsePptxToDeck(file);
  const title = titleFromFileName(file.name);
  const created = await createDocument(projectId, {
    type: "slides",
    title,
    folderId,
    content: { importStatus: "importing", importFileName: file.name },
  });
  const job: ImportJob = { documentId: created.id, projectId, fileName: file.name, title, phase: "creating", progress: 14 };
  jobs.set(created.id, job);
  changed();
  void finishImport(job, deck, navigateToDocument);
  return created;
}
