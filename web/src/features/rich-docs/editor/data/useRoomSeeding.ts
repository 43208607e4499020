// Fills the room of a document that has never been edited from its JSON snapshot, once the room's
// stored state has loaded and only if the room is still empty; the database decides which of
// several editors opening it at once provides the state.
import { blocksToYXmlFragment } from "@blocknote/core/yjs";
import { useEffect, useRef } from "react";
import type * as Y from "yjs";

import type { DocumentEditor } from "../components/documentSchema";
import { readInitialBlocks } from "../model/documentContent";
import { DOCUMENT_FRAGMENT, seedDocumentRoom } from "./seedRoom";

export function useRoomSeeding({
  editor,
  doc,
  documentId,
  initialContent,
  enabled,
  stored,
}: {
  editor: DocumentEditor;
  doc: Y.Doc;
  documentId: string;
  initialContent: unknown;
  enabled: boolean;
  stored: boolean;
}): void {
  const seeded = useRef(false);
  useEffect(() => {
    if (!enabled || !stored || seeded.current) return;
    const blocks = readInitialBlocks(initialContent);
    if (!blocks || doc.getXmlFragment(DOCUMENT_FRAGMENT).length > 0) return;
    seeded.current = true;
    seedDocumentRoom(documentId, doc, (fragment) => {
      // The stored blocks are this schema's; the kit's generic signature cannot say so.
      blocksToYXmlFragment(editor as never, blocks as never, fragment);
    }).catch((error: unknown) => {
      seeded.current = false;
      console.error("Could not seed the document", error);
    });
  }, [editor, doc, documentId, initialContent, enabled, stored]);
}
