// The frame around one open document: the renderer of its type, loaded on demand behind a
// spinner and inside the editor's error boundary.
import { Suspense } from "react";

import type { DocumentRow } from "../model/documentRecords";
import { EditorErrorBoundary } from "./EditorErrorBoundary";
import { rendererFor, type GuestAccess } from "./documentRenderers";

export function DocumentHost({
  document,
  canEdit,
  guest,
  onBack,
}: {
  document: DocumentRow;
  canEdit: boolean;
  guest?: GuestAccess;
  onBack(): void;
}) {
  const Renderer = rendererFor(document.type);
  return (
    <EditorErrorBoundary onBack={onBack}>
      <Suspense
        fallback={
          <div
            role="status"
            aria-label="Loading editor…"
            className="m-auto h-6 w-6 animate-spin rounded-full border-2 border-[var(--border)] border-t-[var(--accent)]"
          />
        }
      >
        <Renderer key={document.id} document={document} canEdit={canEdit} {...(guest ? { guest } : {})} />
      </Suspense>
    </EditorErrorBoundary>
  );
}
