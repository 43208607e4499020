// The hub's runs over incoming files: imports one after another (a failed file never stops the
// next; a slide deck becomes a slides document whose pictures upload in the background), uploads as file documents with one batch notice. A file document whose upload fails is
// removed again, so no empty document stays behind.
import { toast } from "sonner";

import { uploadDocumentFile } from "@/lib/storage/documentFiles";
import { startPptxImport } from "@/features/canvases/data/pptxImportJobs";

import type { IncomingFilePlan } from "../model/incomingFiles";
import { detectImportableType, titleFromFileName } from "../model/incomingFiles";
import type { RichDocContent } from "../model/documentRecords";
import { createDocument, deleteDocument, updateDocument } from "./documents";
import { importDocumentFile } from "./fileImport";

export interface IncomingTarget {
  projectId: string;
  folderId: string | null;
  reload(): void;
  open(documentId: string): void;
}

const messageOf = (error: unknown) => (error instanceof Error && error.message) || "";

export async function runImports(files: readonly File[], navigateAfterImport: boolean, target: IncomingTarget): Promise<void> {
  for (const file of files) {
    const id = `import:${file.name}:${file.size}:${file.lastModified}`;
    toast.loading(`Importing ${file.name}…`, { id });
    try {
      if (detectImportableType(file) === "pptx") {
        const created = await startPptxImport(file, {
          projectId: target.projectId,
          folderId: target.folderId,
          navigateToDocument: target.open,
        });
        toast.dismiss(id);
        target.reload();
        if (navigateAfterImport) target.open(created.id);
        continue;
      }
      const created = await importDocumentFile(file, { projectId: target.projectId, folderId: target.folderId });
      const blocks = (created.content as RichDocContent | null)?.blocknote.blocks ?? [];
      if (blocks.length === 0) toast.warning(`Imported ${file.name}, but it had no readable content.`, { id });
      else toast.success(`Imported ${file.name}.`, { id });
      target.reload();
      if (navigateAfterImport) target.open(created.id);
    } catch (error) {
      console.error("[Documents.import]", error);
      toast.error(`Could not import ${file.name}: ${messageOf(error) || "unknown error"}`, { id });
    }
  }
}

export async function runUploads(files: readonly File[], target: IncomingTarget): Promise<void> {
  const id = `upload:${files.map((file) => file.name).join("|")}`;
  toast.loading(files.length === 1 ? `Uploading ${files[0]!.name}…` : `Uploading ${files.length} files…`, { id });
  let uploaded = 0;
  let failed = 0;
  try {
    for (const file of files) {
      const created = await createDocument(target.projectId, {
        type: "file",
        title: titleFromFileName(file.name),
        folderId: target.folderId,
      });
      try {
        const path = await uploadDocumentFile(target.projectId, created.id, file);
        await updateDocument(created.id, { filePath: path });
        uploaded += 1;
      } catch (error) {
        failed += 1;
        deleteDocument(created.id).catch((cleanup: unknown) => console.error("[Documents.upload] orphan cleanup failed", cleanup));
        toast.error(messageOf(error) || "Upload failed.");
      }
    }
  } catch (error) {
    toast.error(messageOf(error) || "Upload failed.", { id });
    target.reload();
    return;
  }
  if (uploaded === 0) toast.error("Upload failed.", { id });
  else {
    const base = `Uploaded ${uploaded} ${uploaded === 1 ? "file" : "files"}`;
    toast.success(`${base}${failed > 0 ? ` (${failed} failed)` : ""}.`, { id });
  }
  target.reload();
}

export async function runIncomingPlan(plan: IncomingFilePlan, target: IncomingTarget): Promise<void> {
  if (plan.refusal) toast.error(plan.refusal);
  if (plan.isEmpty) return;
  await Promise.all([
    runImports(plan.importable, plan.navigateAfterImport, target),
    plan.uploadable.length > 0 ? runUploads(plan.uploadable, target) : Promise.resolve(),
  ]);
}
