import { describe, expect, it, vi } from "vitest";

vi.mock("sonner", () => ({ toast: { error: vi.fn() } }));

import { toast } from "sonner";

import type { DocumentEditor } from "../../components/documentSchema";
import { createUploadRepair } from "../uploadRepair";

function fakeEditor(blocks: { id: string; type: string; props: Record<string, unknown>; content: unknown[]; children: [] }[]) {
  return {
    document: blocks,
    getBlock: (id: string) => blocks.find((block) => block.id === id),
    removeBlocks: vi.fn(),
    updateBlock: vi.fn(),
  };
}

const files = { dataTransfer: { files: [new File(["x"], "a.png")] } as unknown as DataTransfer };
const failing = () => Promise.reject(new Error("The bucket is full"));

describe("createUploadRepair", () => {
  it("turns a failed file back into the empty paragraph it was pasted into", async () => {
    const editor = fakeEditor([{ id: "p1", type: "paragraph", props: { textAlignment: "left" }, content: [], children: [] }]);
    const repair = createUploadRepair(() => editor as unknown as DocumentEditor);
    repair.rememberEmptyBlocks(files);
    editor.document[0]!.type = "image";
    await expect(repair.upload(failing)(new File(["x"], "a.png"), "p1")).rejects.toThrow("The bucket is full");
    expect(toast.error).toHaveBeenCalledWith("The bucket is full");
    expect(editor.updateBlock).toHaveBeenCalledWith("p1", { type: "paragraph", props: { textAlignment: "left" }, content: [] });
    expect(editor.removeBlocks).not.toHaveBeenCalled();
  });

  it("removes a block made for a file whose upload failed, and one still waiting when the editor closes", async () => {
    const editor = fakeEditor([
      { id: "new", type: "image", props: {}, content: [], children: [] },
      { id: "slow", type: "file", props: {}, content: [], children: [] },
    ]);
    const repair = createUploadRepair(() => editor as unknown as DocumentEditor);
    await expect(repair.upload(failing)(new File(["x"], "a.png"), "new")).rejects.toThrow();
    expect(editor.removeBlocks).toHaveBeenCalledWith(["new"]);
    void repair.upload(() => new Promise<string>(() => undefined))(new File(["x"], "b.pdf"), "slow");
    repair.dispose();
    expect(editor.removeBlocks).toHaveBeenCalledWith(["slow"]);
  });
});
