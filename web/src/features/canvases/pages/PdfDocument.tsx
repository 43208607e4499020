// A file document whose file is a PDF, opened for annotation on a live canvas.
import type { DocumentRendererProps } from "@/features/rich-docs/host/documentRenderers";

import { TldrawPdfEditor } from "../components/TldrawPdfEditor";

export default function PdfDocument({ document, canEdit, guest, pdfUrl }: DocumentRendererProps & { pdfUrl: string }) {
  return <TldrawPdfEditor document={document} pdfUrl={pdfUrl} isReadonly={!canEdit} {...(guest ? { guestConfig: guest } : {})} />;
}
