// A whiteboard or diagram document in the document host: the canvas editor with what the
// document pages and the share page pass it. Members' boards store their thumbnails on the
// document; a guest's board stores none.
import { useCallback } from "react";

import type { DocumentRendererProps } from "@/features/rich-docs/host/documentRenderers";
import { refreshDocumentThumbnail } from "@/lib/storage/thumbnails/saveThumbnail";

import { TldrawWhiteboardEditor } from "../components/TldrawWhiteboardEditor";

const KNOWN_TYPES = new Set(["whiteboard", "diagram", "beatboard", "file", "richdoc", "slides", "markup", "script"]);

export default function WhiteboardDocument({ document, canEdit, guest }: DocumentRendererProps) {
  const projectId = document.project_id ?? "";
  const onThumbnail = useCallback(
    (blob: Blob) => {
      if (guest) return;
      refreshDocumentThumbnail(document.project_id, document.id, blob).catch(() => undefined);
    },
    [guest, document.project_id, document.id],
  );
  const documentType = guest && !KNOWN_TYPES.has(document.type) ? "unknown" : document.type;
  return (
    <TldrawWhiteboardEditor
      documentId={document.id}
      projectId={projectId}
      mode={document.type === "diagram" ? "diagram" : "whiteboard"}
      documentType={documentType}
      onThumbnail={onThumbnail}
      isReadonly={!canEdit}
      {...(guest ? { guestConfig: guest } : {})}
      documentTitle={document.title}
    />
  );
}
