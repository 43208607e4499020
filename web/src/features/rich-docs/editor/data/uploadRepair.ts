// File blocks filled by an upload: when the upload fails, or the editor closes while it runs, the
// block goes back to what it was before the paste or drop (an empty paragraph stays an empty
// paragraph) or, when it was made for the file, goes away.
import { toast } from "sonner";

import type { DocumentEditor } from "../components/documentSchema";

interface Remembered {
  type: string;
  props: Record<string, unknown>;
}

export function createUploadRepair(getEditor: () => DocumentEditor | null) {
  const remembered = new Map<string, Remembered>();
  const inFlight = new Set<string>();

  const repair = (blockId: string) => {
    const editor = getEditor();
    const block = editor?.getBlock(blockId);
    if (!editor || !block) return;
    const before = remembered.get(blockId);
    if (!before) editor.removeBlocks([blockId]);
    else if (before.type !== block.type) editor.updateBlock(blockId, { type: before.type, props: before.props, content: [] } as never);
  };

  return {
    /** Before a paste or drop of files: the empty blocks a file may land in. */
    rememberEmptyBlocks(event: { dataTransfer?: DataTransfer | null; clipboardData?: DataTransfer | null }) {
      const files = (event.dataTransfer ?? event.clipboardData)?.files;
      const editor = getEditor();
      if (!editor || !files || files.length === 0) return;
      const visit = (blocks: typeof editor.document) => {
        for (const block of blocks) {
          if (Array.isArray(block.content) && block.content.length === 0)
            remembered.set(block.id, { type: block.type, props: { ...block.props } });
          visit(block.children);
        }
      };
      visit(editor.document);
    },
    upload(send: (file: File) => Promise<string>) {
      return async (file: File, blockId?: string) => {
        if (blockId) inFlight.add(blockId);
        try {
          return await send(file);
        } catch (error) {
          toast.error(error instanceof Error && error.message ? error.message : "Upload failed");
          if (blockId) repair(blockId);
          throw error;
        } finally {
          if (blockId) inFlight.delete(blockId);
        }
      };
    },
    /** The editor is closing: blocks still waiting for their file are repaired now. */
    dispose() {
      for (const blockId of inFlight) repair(blockId);
      inFlight.clear();
    },
  };
}
