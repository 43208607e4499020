// A file document: its image shown whole, a PDF opened for annotation on a live canvas (inside the
// native iOS host, and for any other file, in a frame of its signed address).
import { useEffect, useState } from "react";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { isIosNative } from "@/lib/host/host";
import { getDocumentFileUrl } from "@/lib/storage/documentFiles";

import type { DocumentRendererProps } from "./documentRenderers";

const IMAGE = /\.(png|jpe?g|webp|gif)$/i;
const PDF = /\.pdf$/i;
const URL_LIFETIME_SECONDS = 3600;

type Loaded = { url: string } | { error: string } | null;

const PdfDocument = lazyWithRetry(() => import("@/features/canvases/pages/PdfDocument"));

export default function FileViewer({ document, canEdit, guest }: DocumentRendererProps) {
  const path = document.file_path ?? null;
  const [loaded, setLoaded] = useState<Loaded>(null);
  useEffect(() => {
    if (!path) return;
    let live = true;
    setLoaded(null);
    getDocumentFileUrl(path, URL_LIFETIME_SECONDS).then(
      (url) => live && setLoaded({ url }),
      (error: unknown) => live && setLoaded({ error: (error instanceof Error && error.message) || "Could not load file" }),
    );
    return () => {
      live = false;
    };
  }, [path]);

  if (!path) return <p className="p-8 text-[var(--text-sec)]">No file attached.</p>;
  if (loaded === null) return <p className="p-8 text-[var(--text-sec)]">Loading file…</p>;
  if ("error" in loaded) return <p className="p-8 text-[var(--danger)]">{loaded.error}</p>;
  if (IMAGE.test(path)) {
    return (
      <div className="flex flex-1 items-center justify-center p-4">
        <img src={loaded.url} alt={document.title} className="max-h-full max-w-full object-contain" />
      </div>
    );
  }
  if (PDF.test(path) && !isIosNative()) {
    return <PdfDocument document={document} canEdit={canEdit} pdfUrl={loaded.url} {...(guest ? { guest } : {})} />;
  }
  return <iframe title={document.title} src={loaded.url} className="h-full w-full flex-1 border-0" />;
}
