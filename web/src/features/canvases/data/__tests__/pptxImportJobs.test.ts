import JSZip from "jszip";
import { afterEach, describe, expect, it, vi } from "vitest";

const { toast, createDocument, updateDocumentContent } = vi.hoisted(() => ({
  toast: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }),
  createDocument: vi.fn(async () => ({ id: "deck-doc" })),
  updateDocumentContent: vi.fn(async () => ({})),
}));
vi.mock("sonner", () => ({ toast }));
vi.mock("@/features/rich-docs/data/documents", () => ({ createDocument, updateDocumentContent }));
vi.mock("@/lib/canvas/syncAssets", () => ({ uploadSyncAsset: vi.fn() }));

const { attachImportJob, completeImportJob, failImportJob, getImportJob, reportApplyProgress, startPptxImport } =
  await import("../pptxImportJobs");

const NS =
  'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';

// A deck of one empty slide.
async function deckFile(): Promise<File> {
  const zip = new JSZip();
  zip.file("ppt/presentation.xml", `<p:presentation ${NS}><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst></p:presentation>`);
  zip.file(
    "ppt/_rels/presentation.xml.rels",
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide" Target="slides/slide1.xml"/></Relationships>',
  );
  zip.file("ppt/slides/slide1.xml", `<p:sld ${NS}><p:cSld><p:spTree/></p:cSld></p:sld>`);
  return new File([await zip.generateAsync({ type: "arraybuffer" })], "Pitch deck.pptx");
}

async function readyJob(): Promise<string> {
  const created = await startPptxImport(await deckFile(), { projectId: "p1", folderId: null, navigateToDocument: vi.fn() });
  await vi.waitFor(() => expect(getImportJob(created.id)?.phase).toBe("ready"), { timeout: 15_000 });
  return created.id;
}

afterEach(() => {
  vi.useRealTimers();
  vi.clearAllMocks();
});

describe("PowerPoint import jobs", () => {
  it("creates the slides document, stores the deck and waits for the editor", async () => {
    const detach = attachImportJob("deck-doc");
    const id = await readyJob();
    expect(createDocument).toHaveBeenCalledWith("p1", {
      type: "slides",
      title: "Pitch deck",
      folderId: null,
      content: { importStatus: "importing", importFileName: "Pitch deck.pptx" },
    });
    expect(updateDocumentContent).toHaveBeenCalledWith(id, {
      pendingPptxImport: { v: 2, totalShapes: 0, slides: [{ index: 0, shapes: [] }] },
    });
    expect(getImportJob(id)).toMatchObject({ title: "Pitch deck", progress: 85, descriptor: { v: 2 } });
    // The document is open in an editor here: no toast offers to open it.
    expect(toast.success).not.toHaveBeenCalled();
    detach();
  });

  it("moves the progress through laying out and never back, and removes a finished job after five seconds", async () => {
    const id = await readyJob();
    const progress = [
      [5, 10],
      [2, 10],
      [10, 10],
    ].map(([done, total]) => (reportApplyProgress(id, done!, total!), getImportJob(id)!.progress));
    expect(progress).toEqual([92, 92, 99]);
    expect(getImportJob(id)!.phase).toBe("applying");
    vi.useFakeTimers();
    completeImportJob(id);
    expect(getImportJob(id)).toMatchObject({ phase: "success", progress: 100 });
    vi.advanceTimersByTime(4_999);
    expect(getImportJob(id)).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(getImportJob(id)).toBeNull();
  });

  it("reports a failure and keeps the failed job for eight seconds", async () => {
    const id = await readyJob();
    vi.useFakeTimers();
    failImportJob(id, "the room refused the deck");
    expect(toast.error).toHaveBeenCalledWith("Import failed: the room refused the deck");
    expect(getImportJob(id)).toMatchObject({ phase: "error", error: "the room refused the deck" });
    vi.advanceTimersByTime(8_000);
    expect(getImportJob(id)).toBeNull();
  });
});
