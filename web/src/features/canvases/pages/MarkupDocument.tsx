// A script markup in the document host: the markup editor on the document's stored script PDF.
import type { DocumentRendererProps } from "@/features/rich-docs/host/documentRenderers";

import { TldrawMarkupEditor } from "../components/markup/TldrawMarkupEditor";

export default function MarkupDocument({ document, canEdit, guest }: DocumentRendererProps) {
  if (!document.file_path) return <div className="m-auto text-sm text-[var(--text-sec)]">Markup PDF is missing.</div>;
  return (
    <TldrawMarkupEditor document={document} pdfUrl={document.file_path} isReadonly={!canEdit} {...(guest ? { guestConfig: guest } : {})} />
  );
}
