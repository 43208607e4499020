// A slides document in the document host: the slides editor with what the document pages and
// the share page pass it. Members' documents store their thumbnails; a guest's stores none.
import { useCallback } from "react";

import type { DocumentRendererProps } from "@/features/rich-docs/host/documentRenderers";
import { refreshDocumentThumbnail } from "@/lib/storage/thumbnails/saveThumbnail";

import { asDocumentContent } from "../model/slides/pendingImport";
import { TldrawSlidesEditor } from "../components/slides/TldrawSlidesEditor";

export default function SlidesDocument({ document, canEdit, guest }: DocumentRendererProps) {
  const onThumbnail = useCallback(
    (blob: Blob) => {
      if (guest) return;
      refreshDocumentThumbnail(document.project_id, document.id, blob).catch(() => undefined);
    },
    [guest, document.project_id, document.id],
  );
  return (
    <TldrawSlidesEditor
      documentId={document.id}
      projectId={document.project_id ?? ""}
      documentTitle={document.title}
      initialContent={asDocumentContent(document.content)}
      onThumbnail={onThumbnail}
      isReadonly={!canEdit}
      {...(guest ? { guestConfig: guest } : {})}
    />
  );
}
